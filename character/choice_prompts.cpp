/*
 * Shows the pick-list boxes of the rule choices and turns a box's raw result into a list position
 * or one of the kPick answers; the two public askers differ only in the box they show.
 */
#include "character/choice_prompts.h"

#include "platform/case_fold.h"
#include "platform/ui_services.h"

bool IsCancelledChoice(std::string_view answer) { return platform::EqualsNoCase(answer, kCancelledChoice); }

namespace {

int AskPickBox(int box, const std::vector<std::string>& items, const std::string& caption, const std::string& message,
               bool sorted) {
  const int result = platform::Ui().InputBox(box, items, caption, message, sorted);
  // The box answers a chosen item as its position plus 10, so a result of 12 is the third item;
  // anything outside the list is one of the special results.
  const int position = result - 10;
  if (position >= 0 && position < static_cast<int>(items.size())) return position;
  if (result == platform::UiServices::kPickListLater) return kPickLater;
  // A result of 9 is a typed text not among the items; every other result counts as cancelled.
  return result == 9 ? kPickNotListed : kPickCancelled;
}

}  // namespace

int AskPickList(const std::vector<std::string>& items, const std::string& caption, const std::string& message,
                bool sorted) {
  return AskPickBox(1003, items, caption, message, sorted);
}

int AskPickListOrLater(const std::vector<std::string>& items, const std::string& caption, const std::string& message,
                       bool sorted) {
  return AskPickBox(platform::UiServices::kPickListLaterTemplate, items, caption, message, sorted);
}

void ShowNotOptional() {
  platform::Ui().MessageBox("Sorry, this selection is not optional.", "Invalid Selection", platform::MB_OK);
}
