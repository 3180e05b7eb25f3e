/*
 * Builds the fixture for the requirement and item page tests on top of CampaignWindowTest. SetUp
 * fills the shared gConfigData with a small rule set: two abilities, two alignments, a race, a
 * class, a skill, two feats, a weapon, an armour and a profession. The tests change this data
 * further and only then call Open, so the window builds its tree and pages from the final records.
 * The helpers find tree items by label and return a page only while it is shown. They also drive
 * RGListWindow cells by clicking at the centre of a cell's rectangle and read a whole column as
 * text.
 */
#pragma once
// A configuration editor window over a small rule set with a skill, feats, a
// class, a profession, weapons, armour, coin types and a magic item table, and
// the clicks the requirement and item page tests use.
#include <QMouseEvent>

#include "campaign/ui/page_host.h"
#include "controls/list_window.h"
#include "editors/professions.h"
#include "tests/campaign_ui/window_fixture.h"

class RequirementItemPagesTest : public CampaignWindowTest {
 protected:
  // The base SetUp runs first so that gConfigData exists before it is filled.
  void SetUp() override {
    CampaignWindowTest::SetUp();
    TConfigData& c = *gConfigData;
    c.StatNames = {"Strength", "Dexterity"};
    c.AlignmentNames = {"Lawful Good", "Neutral Good"};
    c.AlignmentAbbrevs = {"LG", "NG"};
    c.Races.emplace_back("Human");
    c.Classes.emplace_back("Fighter", "Ftr");
    c.Skills.emplace_back("Climb");
    c.Feats.Add(FeatData("Alertness"));
    FeatData focus("Weapon Focus");
    // Gives Weapon Focus a weapon sub-choice; the requirement tests rely on it when a cancelled
    // weapon question leaves the row "Weapon Focus (Any)".
    focus.SubFeatKind = kSubFeatProficientWeapon;
    c.Feats.Add(focus);
    c.ObjectCategories = {"Weapons", "Armor"};
    Obj_Data sword("Longsword");
    sword.Kind = kObjectWeapon;
    sword.Category = "Weapons";
    sword.ValueCount = kWeaponValueCount;
    sword.Values = {1, 8, 2, 0, kDamageSlashing, 3, 0, 1, 0, 1};
    sword.Cost = 1500;
    sword.Weight = 40;
    c.Objects.push_back(sword);
    Obj_Data mail("Chain Mail");
    mail.Kind = kObjectArmor;
    mail.Category = "Armor";
    mail.ValueCount = kArmorValueCount;
    mail.Values = {5, 2, -5, 30, 20, 0, 0, 1};
    c.Objects.push_back(mail);
    // The profession is named before it is added, so the tree shows it as "Smith" under
    // "Professions".
    Profession smith;
    smith.SetName("Smith");
    c.Professions.Add(smith);
  }

  // The child of the item labelled `parent` that is labelled `child`.
  RGTreeItem* ChildItem(const std::string& parent, const std::string& child) {
    RGTreeItem* found = nullptr;
    RGTreeItem* top = Item(parent);
    // Gives nullptr when either label is missing, so callers can assert on the result instead of
    // dereferencing a dangling item.
    return top && Tree().SearchSubtree(top, found, &child, nullptr) ? found : nullptr;
  }
  template <class Page>
  Page* ShownPage(const char* id) {
    // A page of another type under the same id, or one the last tree click left hidden, also
    // yields nullptr.
    auto* page = dynamic_cast<Page*>(window->PageHost()->Page(id));
    return page && page->isVisible() ? page : nullptr;
  }

  static QPoint CellPoint(controls::RGListWindow& list, int row, int column) {
    // The point is in viewport coordinates; drag tests map it to global coordinates themselves
    // where a drop needs them.
    return list.CellRect(row, column).center();
  }
  static void ClickCell(controls::RGListWindow& list, int row, int column) {
    QTest::mouseClick(list.viewport(), Qt::LeftButton, {}, CellPoint(list, row, column));
  }
  static void DoubleClickCell(controls::RGListWindow& list, int row, int column) {
    // Press and release first so the list handles an ordinary click. The double-click event is
    // then sent directly, followed by a second release, which is the order Qt delivers for a real
    // double click.
    const QPoint point = CellPoint(list, row, column);
    QTest::mousePress(list.viewport(), Qt::LeftButton, {}, point);
    QTest::mouseRelease(list.viewport(), Qt::LeftButton, {}, point);
    QMouseEvent twice(QEvent::MouseButtonDblClick, point, list.viewport()->mapToGlobal(point), Qt::LeftButton,
                      Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(list.viewport(), &twice);
    QTest::mouseRelease(list.viewport(), Qt::LeftButton, {}, point);
  }
  static std::vector<std::string> Column(controls::RGListWindow& list, int column) {
    std::vector<std::string> cells;
    for (int row = 0; row < list.RowCount(); ++row) cells.push_back(list.GetCellText(row, column));
    return cells;
  }
  // processEvents runs queued events. Deferred deletes are flushed separately because
  // processEvents alone leaves objects scheduled with deleteLater alive.
  static void Settle() {
    QCoreApplication::processEvents();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
  }
};
