#pragma once
// The skills that work together with a skill: each one in which a character
// has more than 4 ranks gives the skill +2.
#include "editors/ui/pick_list_page.h"

class RGStrings;

class RGSkillSynergies : public RGPickListPage {
 public:
  static constexpr int kPageId = 37070;

  RGSkillSynergies(QWidget* parent, int id);

  // A null list keeps the list bound before.
  void SetItem(RGStrings* synergies);
  RGStrings* Synergies() const { return synergies_; }

  void FillList() override;
  void CmAdd() override;
  void CmRemove() override;

 private:
  RGStrings* synergies_ = nullptr;
};
