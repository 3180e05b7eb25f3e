#pragma once
// The profession wizard: applies a profession to a character for a number of
// levels, optionally first throwing away its gear or keeping its profession
// name. The character window's rules choices go on answering the build.
#include <QPointer>
#include <QString>

#include "controls/frame_window.h"

class QListWidget;
class character;

namespace controls {
class RGCheckBox;
class RGDropDownBox;
}  // namespace controls

class RGProfessionWizard : public controls::RGFrameWindow {
 public:
  static constexpr int kProfessionListId = 102;
  static constexpr int kLevelBoxId = 105;
  static constexpr int kOnlyAddGearId = 106;
  static constexpr int kRemoveGearId = 107;

  RGProfessionWizard(QWidget* parent, character& who, const QString& caption);

  controls::RGDropDownBox* LevelBox() const { return level_; }
  QListWidget* ProfessionList() const { return professions_; }
  controls::RGCheckBox* OnlyAddGearBox() const { return onlyAddGear_; }
  controls::RGCheckBox* RemoveGearBox() const { return removeGear_; }

  void CmOk() override;

 private:
  QPointer<QWidget> parent_;  // answers the build's rules choices
  character& character_;
  controls::RGDropDownBox* level_;
  QListWidget* professions_;
  controls::RGCheckBox* onlyAddGear_;
  controls::RGCheckBox* removeGear_;
};

// Runs the wizard ("Character Wizard") on the character of the parent window.
int RunProfessionWizard(QWidget* parent, character& who);
