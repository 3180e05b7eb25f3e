// Two editor windows show the same records of the rules: when one adds to a
// list, so that every record of it moves, the other shows the records where
// they are now and edits those.
#include <functional>

#include "creatures/encounter_tables.h"
#include "generators/communities.h"
#include "generators/demographics.h"
#include "tests/campaign_ui/window_fixture.h"

namespace {

struct SharedListCase {
  const char* what;
  int mode;
  const char* branch;  // the list's item, where Add puts a new record
  const char* record;  // the first record's item
  const char* away;    // another item of the mode
  std::function<void(TConfigData&)> seed;
  std::function<const void*(TConfigData&)> first;  // where the first record is now
};

const SharedListCase kSharedLists[] = {
    {"community", 0, "Communities", "Old Keep", "Campaign",
     [](TConfigData& c) {
       RGPopulation keep;
       keep.Name = "Old Keep";
       c.Populations.Communities.push_back(keep);
     },
     [](TConfigData& c) -> const void* { return &c.Populations.Communities.front(); }},
    {"demographics table", 0, "Demographics", "Town Races", "Campaign",
     [](TConfigData& c) {
       RGDemographics races;
       races.Name = "Town Races";
       races.Type = 2;
       c.Demographics.Tables.push_back(races);
     },
     [](TConfigData& c) -> const void* { return &c.Demographics.Tables.front(); }},
    {"encounter table", 2, "Encounter Tables", "Bog", "Creature Types",
     [](TConfigData& c) {
       RGEncounterTable bog;
       bog.name = "Bog";
       c.EncounterTables.push_back(bog);
     },
     [](TConfigData& c) -> const void* { return &c.EncounterTables.front(); }},
};

class OtherEditorWindowsTest : public CampaignWindowTest {
 protected:
  void TearDown() override {
    other.reset();
    CampaignWindowTest::TearDown();
  }

  // A second window of the mode beside the fixture's; it adds to the branch's list.
  void AddInOtherWindow(int mode, const std::string& branch, int times) {
    other = std::make_unique<TCampaignMDIChild>(nullptr, mode, "Other", mode == 0 ? SmallCampaign() : nullptr);
    other->resize(760, 480);
    other->SetupWindow();
    other->show();
    RGEditorTree& tree = other->Editor().Tree.Tree;
    for (int i = 0; i < times; ++i) {
      RGTreeItem* item = nullptr;
      ASSERT_TRUE(tree.SearchSubtree(tree.Root(), item, &branch, nullptr)) << branch;
      tree.Select(item);
      platform::qt::RouteCommand(other->Tree(), CM_TREEADDITEM);
    }
  }

  const void* SelectedRecord() {
    const RGNodeData* data = RGEditorTree::GetNodeData(Tree().Selected());
    return data ? data->object : nullptr;
  }

  std::unique_ptr<TCampaignMDIChild> other;
};

}  // namespace

TEST_F(OtherEditorWindowsTest, RecordsMovedByAnotherWindowAreShownWhereTheyAreNow) {
  for (const SharedListCase& c : kSharedLists) {
    SCOPED_TRACE(c.what);
    c.seed(*gConfigData);
    Open(c.mode, c.mode == 0 ? SmallCampaign() : nullptr);
    ASSERT_TRUE(Click(c.record));
    ASSERT_NE(window->GetShownPage(), nullptr);

    // Enough new records that the list moves to memory of its own.
    AddInOtherWindow(c.mode, c.branch, 8);
    const void* first = c.first(*gConfigData);
    EXPECT_EQ(SelectedRecord(), first) << "the item kept the record's old place";
    EXPECT_NE(window->GetShownPage(), nullptr) << "the record's page went";

    // The page is shown again for the record as it is now.
    ASSERT_TRUE(Click(c.away));
    ASSERT_TRUE(Click(c.record));
    EXPECT_EQ(SelectedRecord(), first);
    ASSERT_NE(window->GetShownPage(), nullptr);

    other.reset();
    window.reset();
  }
}
