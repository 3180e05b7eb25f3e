#pragma once
// The character wizard: race, class, profession, gender and level chosen from
// lists, and a legal character built from them in one step. It answers the rules
// choices the build asks for the character it builds.
#include <QString>

#include "controls/frame_window.h"

class QListWidget;
class character;
struct CharacterWizardChoices;

namespace controls {
class RGDropDownBox;
}

class RGCharacterWizard : public controls::RGFrameWindow {
 public:
  static constexpr int kClassListId = 101;
  static constexpr int kProfessionListId = 102;
  static constexpr int kRaceListId = 103;
  static constexpr int kGenderBoxId = 104;
  static constexpr int kLevelBoxId = 105;

  RGCharacterWizard(QWidget* parent, character& who, const QString& caption);

  controls::RGDropDownBox* GenderBox() const { return gender_; }
  controls::RGDropDownBox* LevelBox() const { return level_; }
  QListWidget* RaceList() const { return races_; }
  QListWidget* ClassList() const { return classes_; }
  QListWidget* ProfessionList() const { return professions_; }

  // Builds the character from the choices and closes with IDOK; tells the user
  // what is missing and stays open otherwise.
  void CmOk() override;

 private:
  void FillLists();
  CharacterWizardChoices ReadChoices() const;

  character& character_;
  controls::RGDropDownBox* gender_;
  controls::RGDropDownBox* level_;
  QListWidget* races_;
  QListWidget* classes_;
  QListWidget* professions_;
};

// Runs the wizard on the character; IDOK after a build, IDCANCEL after Cancel.
int RunCharacterWizard(QWidget* parent, character& who, const QString& caption);
