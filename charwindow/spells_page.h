#pragma once
// The spells page of the character window: the spells the character may still
// learn in its current class and the spells it knows there, both filtered by the
// ticked spell levels, with the spells still to learn per level, the total known
// and a button that exports the spell sheet.
#include <QString>
#include <array>
#include <vector>

#include "character/spell_learning.h"
#include "charwindow/character_page.h"

namespace controls {
class RGButton;
class RGCheckBox;
class RGListCharSpells;
class RGListSpells;
}  // namespace controls

class RGCharSpells : public RGPage {
 public:
  // Control and command ids of the page.
  enum : int {
    kKnownList = 291,
    kAvailableList = 296,
    kAddSpell = 214,
    kRemoveSpell = 215,
    kLevelCheck = 216,
    kExportButton = 27703,
  };

  RGCharSpells(RGCharacterMDIChild* window, int id, const QString& title);

  void FillSpellLists();
  void Refresh() { FillSpellLists(); }
  void CmAddSelectedSpell();
  void CmRemoveSelectedSpell();
  void CmExportSpells();
  // The label of spell level n, and the total line, as painted.
  QString LevelLabel(int level) const;
  QString TotalLabel() const;
  // "Spells per day: 4/3+1/2+1" for the current class; empty when it casts none.
  QString PerDayLabel() const;
  // Where the per-day line is drawn: below the level boxes, from the middle of
  // the page to its right edge, on as many lines as the text needs there.
  QRect PerDayRect() const;

  controls::RGListSpells* AvailableSpellsList = nullptr;
  controls::RGListCharSpells* KnownSpellsList = nullptr;
  std::array<controls::RGCheckBox*, 10> SpellLevelChecks{};
  controls::RGButton* SpellsExportButton = nullptr;

  void EnterPage(PageEntry how) override;
  void ConfigurationChanged(bool shown) override;

 protected:
  void PaintPage(QPainter& painter) override;
  void resizeEvent(QResizeEvent* event) override;

 private:
  SpellLevelFilter TickedLevels() const;
  // What the available list offers, by the item data of its entries.
  std::vector<LearnableSpell> offered_;
};
