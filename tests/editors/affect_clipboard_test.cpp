/*
 * Checks the affect clipboard, which lives in the shared configuration's ClipboardKind and
 * ClipboardItem. Copying selected affects sets CLIP_AFFECTS, cutting one sets CLIP_AFFECT, and
 * pasting appends the held affects to a target list. The tests show the clipboard keeps its own
 * copies: the source list can be destroyed, pick lists travel with each affect, and the clipboard
 * stays filled after a paste, so pasting twice works. The VellumarTest fixture supplies
 * gConfigData, which config() dereferences.
 */
#include "editors/affect_clipboard.h"

#include <gtest/gtest.h>

#include <memory>

#include "character/affects.h"
#include "rules/config_data.h"
#include "tests/support/vellumar_test.h"

namespace {

// Builds a named affect with a value and an optional pick list, so tests can check that pick lists
// survive the clipboard.
RGAffect Affect(const std::string& name, int value, std::vector<std::string> picks = {}) {
  RGAffect affect(name);
  affect.Value = value;
  affect.PickList.Items = std::move(picks);
  return affect;
}

// Reduces a list to its affect names in order, for comparing the result of a paste.
std::vector<std::string> Names(const RGAffects& list) {
  std::vector<std::string> names;
  for (const RGAffect& affect : list) names.push_back(affect.Name);
  return names;
}

class AffectClipboardTest : public VellumarTest {
 protected:
  TConfigData& config() { return *gConfigData; }
};

}  // namespace

TEST_F(AffectClipboardTest, CopiedAffectsOutliveTheirListAndPasteWithTheirPickLists) {
  auto source = std::make_unique<RGAffects>();
  source->Add(Affect("Climb", 2, {"Any"}));
  source->Add(Affect("Jump", 3));
  source->Add(Affect("Swim", 4, {"Lake", "Sea"}));
  // Only the first and third affects are copied, passed by pointer. The copy has to be taken here
  // because source is destroyed on the next line.
  CopyAffectsToClipboard(config(), {&(*source)[0], &(*source)[2]});
  source.reset();  // the feat that held them is gone

  RGAffects target;
  target.Add(Affect("Hide", 1));
  ASSERT_TRUE(PasteAffectsFromClipboard(config(), target));
  // Pasted affects go after the existing ones, in the order they were copied.
  EXPECT_EQ(Names(target), (std::vector<std::string>{"Hide", "Climb", "Swim"}));
  EXPECT_EQ(target[2].PickList.Items, (std::vector<std::string>{"Lake", "Sea"}));
  // The clipboard keeps its own copy: pasting again gives the same affects again.
  ASSERT_TRUE(PasteAffectsFromClipboard(config(), target));
  EXPECT_EQ(target.Count(), 5);
  EXPECT_EQ(config().ClipboardKind, CLIP_AFFECTS);
}

TEST_F(AffectClipboardTest, CutTakesOneAffectOutOfItsList) {
  RGAffects list;
  list.Add(Affect("Climb", 2, {"Rope"}));
  list.Add(Affect("Jump", 3));
  // Index 2 is past the end of the two-entry list, so the cut fails and the clipboard kind stays
  // CLIP_NOTHING.
  EXPECT_FALSE(CutAffectToClipboard(config(), list, 2));
  EXPECT_EQ(config().ClipboardKind, CLIP_NOTHING);
  ASSERT_TRUE(CutAffectToClipboard(config(), list, 0));
  EXPECT_EQ(Names(list), std::vector<std::string>{"Jump"});
  EXPECT_EQ(config().ClipboardKind, CLIP_AFFECT);
  ASSERT_TRUE(PasteAffectsFromClipboard(config(), list));
  EXPECT_EQ(Names(list), (std::vector<std::string>{"Jump", "Climb"}));
  EXPECT_EQ(list[1].PickList.Items, std::vector<std::string>{"Rope"});
}

TEST_F(AffectClipboardTest, AListPastedIntoItselfDoublesOnce) {
  RGAffects list;
  list.Add(Affect("Climb", 2));
  list.Add(Affect("Jump", 3));
  CopyAllAffectsToClipboard(config(), list);
  ASSERT_TRUE(PasteAffectsFromClipboard(config(), list));
  // Copy-all takes a snapshot, so pasting into the same list adds the two affects exactly once
  // instead of reading the list as it grows.
  EXPECT_EQ(Names(list), (std::vector<std::string>{"Climb", "Jump", "Climb", "Jump"}));
}

TEST_F(AffectClipboardTest, PasteNeedsAffectsInTheClipboard) {
  RGAffects list;
  EXPECT_FALSE(ClipboardHoldsAffects(config()));
  EXPECT_FALSE(PasteAffectsFromClipboard(config(), list));
  for (int kind : {CLIP_CLASS_FEATURE, CLIP_DEMOGRAPHICS_ROW}) {
    // A clipboard holding any other kind, whatever its payload, is neither reported as affects nor
    // pasted.
    config().SetClipboard(kind, std::make_shared<int>(1));
    EXPECT_FALSE(ClipboardHoldsAffects(config())) << kind;
    EXPECT_FALSE(PasteAffectsFromClipboard(config(), list)) << kind;
  }
  EXPECT_TRUE(list.Empty());
}

TEST_F(AffectClipboardTest, ACopyReleasesWhatTheClipboardHeldBefore) {
  RGAffects list;
  list.Add(Affect("Climb", 2));
  CopyAllAffectsToClipboard(config(), list);
  // A weak pointer watches the first payload; once the next copy replaces it, nothing else owns it
  // and it expires.
  std::weak_ptr<void> first = config().ClipboardItem;
  CopyAffectsToClipboard(config(), {&list[0]});
  EXPECT_TRUE(first.expired());
}
