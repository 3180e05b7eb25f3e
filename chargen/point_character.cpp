/*
 * Registers a point and kind of work on the character for a guard's lifetime, and refuses a
 * second, nested registration.
 */
#include "chargen/point_character.h"

#include <algorithm>

#include "platform/case_fold.h"

PointCharacter::PointGuard::PointGuard(PointCharacter& character, PointWork work, std::string_view point)
    : character_(character) {
  const char* prefix = work == PointWork::Rolling ? "r:" : work == PointWork::Totalling ? "t:" : "e:";
  key_ = prefix + platform::FoldCase(point);
  auto& inWork = character_.pointsInWork_;
  // Already held: Entered stays false, so the destructor removes nothing the outer guard owns.
  if (std::find(inWork.begin(), inWork.end(), key_) != inWork.end()) return;
  inWork.push_back(key_);
  entered_ = true;
}

PointCharacter::PointGuard::~PointGuard() {
  if (!entered_) return;
  auto& inWork = character_.pointsInWork_;
  auto it = std::find(inWork.begin(), inWork.end(), key_);
  if (it != inWork.end()) inWork.erase(it);
}
