// The check-list pick windows: names chosen from candidates, and masks of flags.
#include <QTest>

#include "controls/buttons.h"
#include "controls/check_list.h"
#include "controls/check_list_picker.h"
#include "tests/controls/list_fixture.h"

using namespace controls;

namespace {

using Names = std::vector<std::string>;

// Helpers that read the list by item text. Tick clicks the centre of the item's picture in the
// viewport, the click that toggles a tick.
class CheckListPickerTest : public ListControlsTest {
 protected:
  static QTreeWidgetItem* Item(RGCheckList* list, const std::string& text) {
    QTreeWidgetItem* node = list->FindItem(text);
    EXPECT_NE(node, nullptr) << text;
    return node;
  }
  static void Tick(RGCheckList* list, const std::string& text) {
    QTreeWidgetItem* node = Item(list, text);
    QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, list->ImageRect(node).center());
  }
  // Only top-level items are read, in display order, by their stored text.
  static Names Ticked(RGCheckList* list) {
    Names out;
    for (int i = 0; i < list->topLevelItemCount(); ++i)
      if (RGCheckList::IsChecked(*list->GetItem(i))) out.push_back(list->GetItem(i)->text);
    return out;
  }
  static Names Shown(RGCheckList* list) {
    Names out;
    for (int i = 0; i < list->topLevelItemCount(); ++i) out.push_back(list->GetItem(i)->text);
    return out;
  }
};

// Each case starts from its own selection and expects what OK writes back. No ticks gives "Any",
// and "Any" is dropped once something is ticked. Names that are not candidates, like "Gnome", are
// kept. Existing entries keep their spelling ("elf"), and new ticks are appended after them.
TEST_F(CheckListPickerTest, ListPickOkAppliesTheTicksAndKeepsAnyForAnEmptySelection) {
  const Names races{"Dwarf", "Elf", "Human"};
  struct Case {
    const char* name;
    Names selection;
    std::function<void(RGListPick&)> work;
    Names expected;
  };
  const Case cases[] = {
      {"tick Elf", {"Any"}, [](RGListPick& w) { Tick(w.CheckList(), "Elf"); }, {"Elf"}},
      {"no tick", {"Any"}, [](RGListPick&) {}, {"Any"}},
      {"select all, untick Human",
       {"Any", "elf"},
       [](RGListPick& w) {
         w.CmSelectAll();
         Tick(w.CheckList(), "Human");
       },
       {"elf", "Dwarf"}},
      {"a deleted race stays", {"Gnome", "Elf"}, [](RGListPick& w) { Tick(w.CheckList(), "Dwarf"); },
       {"Gnome", "Elf", "Dwarf"}},
      {"untick the last", {"Elf"}, [](RGListPick& w) { Tick(w.CheckList(), "Elf"); }, {"Any"}},
  };
  for (const Case& c : cases) {
    // The window rewrites the vector it is given, so each case works on a fresh copy.
    Names selection = c.selection;
    RGListPick window(nullptr, races, selection, QStringLiteral("Races"), false);
    window.show();
    c.work(window);
    QTest::mouseClick(window.OkayButton(), Qt::LeftButton);
    EXPECT_EQ(window.Result(), platform::IDOK) << c.name;
    EXPECT_EQ(selection, c.expected) << c.name;
  }
}

// With sorting on, the candidates show alphabetically, and "HUMAN" ticks Human regardless of case.
// OK keeps the selection's spelling and appends Dwarf.
TEST_F(CheckListPickerTest, ListPickShowsTheCandidatesTickedFromTheSelectionSortedWhenAsked) {
  const Names races{"Human", "Dwarf", "Elf"};
  Names selection{"HUMAN"};
  RGListPick window(nullptr, races, selection, QStringLiteral("Races"), true);
  window.show();
  EXPECT_EQ(window.windowTitle(), QStringLiteral("Races"));
  EXPECT_TRUE(window.isModal());  // the windows behind take no input while it runs
  EXPECT_EQ(Shown(window.CheckList()), (Names{"Dwarf", "Elf", "Human"}));
  EXPECT_EQ(Ticked(window.CheckList()), (Names{"Human"}));
  Tick(window.CheckList(), "Dwarf");
  window.CmOk();
  EXPECT_EQ(selection, (Names{"HUMAN", "Dwarf"}));

  // Deselect All unticks everything; OK then leaves "Any".
  Names other{"Elf"};
  RGListPick second(nullptr, races, other, QStringLiteral("Races"), false);
  second.show();
  QTest::mouseClick(second.DeselectAllButton(), Qt::LeftButton);
  EXPECT_TRUE(Ticked(second.CheckList()).empty());
  QTest::mouseClick(second.SelectAllButton(), Qt::LeftButton);
  EXPECT_EQ(Ticked(second.CheckList()), races);
  QTest::mouseClick(second.DeselectAllButton(), Qt::LeftButton);
  second.CmOk();
  EXPECT_EQ(other, (Names{"Any"}));
}

// Mask 5 is bits 0 and 2, so A and C are ticked. Unticking A leaves 4, and ticking B adds 2 for 6.
// Working holds the edited mask until OK stores it.
TEST_F(CheckListPickerTest, FlagPickTicksTheBitsOfTheMaskAndPositionsPast31ShareThem) {
  const Names abc{"A", "B", "C"};
  std::uint32_t mask = 5;
  RGFlagPick flags(nullptr, &mask, abc);
  flags.show();
  EXPECT_EQ(flags.windowTitle(), QStringLiteral("Flag Selection"));
  EXPECT_EQ(Ticked(flags.CheckList()), (Names{"A", "C"}));
  Tick(flags.CheckList(), "A");
  EXPECT_EQ(flags.Working(), 4u);
  Tick(flags.CheckList(), "B");
  flags.CmOk();
  EXPECT_EQ(mask, 6u);

  // Name 33 sits at position 32 and shares bit 0 with Name 1, so both start ticked and unticking
  // Name 33 leaves 0. Name 32, at position 31, is the top bit 0x80000000.
  Names many;
  for (int i = 1; i <= 33; ++i) many.push_back("Name " + std::to_string(i));
  std::uint32_t wide = 1;
  RGFlagPick window(nullptr, &wide, many);
  window.show();
  EXPECT_EQ(Ticked(window.CheckList()), (Names{"Name 1", "Name 33"}));
  Tick(window.CheckList(), "Name 33");
  EXPECT_EQ(window.Working(), 0u);
  Tick(window.CheckList(), "Name 32");
  window.CmOk();
  EXPECT_EQ(wide, 0x80000000u);
}

// Ticking the third name sets bit 2, giving 4. Only the title differs from the flag pick.
TEST_F(CheckListPickerTest, AlignmentPickEditsAMaskOverTheAlignmentNames) {
  const Names alignments{"Lawful Good", "Neutral Good", "Chaotic Good"};
  std::uint32_t mask = 0;
  RGAlignmentPick window(nullptr, &mask, alignments);
  window.show();
  EXPECT_EQ(window.windowTitle(), QStringLiteral("Alignment Selection"));
  Tick(window.CheckList(), "Chaotic Good");
  window.CmOk();
  EXPECT_EQ(mask, 4u);
}

// In both windows the list keeps its (5,5) corner and grows with the window: 20 less than its
// width and 85 less than its height. The list pick's four 65×28 buttons sit 80 apart on y 375,
// while the flag pick's Okay stays where it was.
TEST_F(CheckListPickerTest, ResizingMovesTheListAndTheButtonsWithTheEdges) {
  const Names races{"Dwarf"};
  Names selection;
  RGListPick window(nullptr, races, selection, QStringLiteral("Races"), false);
  window.show();
  window.resize(500, 450);
  QApplication::processEvents();
  EXPECT_EQ(window.CheckList()->geometry(), QRect(5, 5, 480, 365));
  EXPECT_EQ(window.OkayButton()->geometry(), QRect(5, 375, 65, 28));
  EXPECT_EQ(window.CancelButton()->geometry(), QRect(85, 375, 65, 28));
  EXPECT_EQ(window.SelectAllButton()->geometry(), QRect(165, 375, 65, 28));
  EXPECT_EQ(window.DeselectAllButton()->geometry(), QRect(245, 375, 65, 28));

  std::uint32_t mask = 0;
  RGFlagPick flags(nullptr, &mask, races);
  flags.show();
  QRect okay = flags.OkayButton()->geometry();
  flags.resize(300, 400);
  QApplication::processEvents();
  EXPECT_EQ(flags.CheckList()->geometry(), QRect(5, 5, 280, 315));
  EXPECT_EQ(flags.OkayButton()->geometry(), okay);
}

}  // namespace
