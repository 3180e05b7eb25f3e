// In the running program on the shipped rules: a name that another record of
// its kind has, or none, is refused on the pages; the tree's delete of a record
// that others name says where and asks; a renamed record is named by its new
// name wherever it was named; a save with two records of one name is
// refused; and the rules saved after a rename come back whole, each record
// from a file of its own.
#include <filesystem>
#include <fstream>
#include <regex>
#include <set>
#include <sstream>

#include "campaign/tree_menus.h"
#include "editors/record_references.h"
#include "editors/ui/feat_edit.h"
#include "editors/ui/gear_edit.h"
#include "platform/folders.h"
#include "resources/command_ids.h"
#include "tests/editors_ui/configuration_editor_fixture.h"
#include "xmldata/xml_config.h"

using namespace resources;

namespace {

class ConfigurationNamesTest : public ConfigurationEditsTest {
 protected:
  // The texts of the message boxes shown since the calls were last cleared.
  std::vector<std::string> Boxes() const {
    std::vector<std::string> texts;
    for (const platform::UiCall& call : ui.CallsOf("MessageBox")) texts.push_back(call.text);
    return texts;
  }
  // How many records of each kind the rules hold.
  static std::vector<int> Counts() {
    const TConfigData& c = *gConfigData;
    return {c.SkillCount(), c.Feats.Count(), c.ObjectCount(), c.ClassCount(), c.RaceCount(), c.Professions.Count(),
            c.Domains.Count(), c.ListGens.Count(), c.SpellCharts.Count(), c.MagicTables.Count(),
            c.CreatureTypes.Count()};
  }
  // Every include of the main file, as written.
  static std::vector<std::string> Includes() {
    std::ifstream in(platform::ResolvePath(gConfigData->TextConfigPath));
    std::stringstream text;
    text << in.rdbuf();
    const std::string main = text.str();
    std::vector<std::string> hrefs;
    const std::regex href("href=\"([^\"]*)\"");
    for (auto it = std::sregex_iterator(main.begin(), main.end(), href); it != std::sregex_iterator(); ++it)
      hrefs.push_back((*it)[1]);
    return hrefs;
  }
  static bool Requires(const FeatData& feat, const std::string& name) {
    for (const CharacterRequirement& r : feat.Requirements)
      if (r.Name == name) return true;
    return false;
  }
};

}  // namespace

TEST_F(ConfigurationNamesTest, RefusedNamesRefusedSavesAndDeletionsThatAskKeepTheRulesWhole) {
  StartActive();
  std::vector<int> counts = Counts();

  // The feat page: no name, then another feat's name; each is refused naming why.
  auto* featPage = dynamic_cast<RGFeatEdit*>(Show(CM_EDITCHARACTERCONFIG, {"Feats", "Track"}, "FeatEdit"));
  ASSERT_NE(featPage, nullptr);
  ui.calls.clear();
  Retype(*featPage->NameEdit(), QString());
  Retype(*featPage->NameEdit(), QStringLiteral("ENDURANCE"));
  EXPECT_EQ(Boxes(), (std::vector<std::string>{
                         "Every feat needs a name. The name stays \"Track\".",
                         "Another feat is already named \"Endurance\". The name stays \"Track\".",
                     }));
  EXPECT_EQ(featPage->NameEdit()->GetText(), QStringLiteral("Track"));
  EXPECT_NE(gConfigData->Feats.Find("Track", true), nullptr);
  // A free name is taken.
  Retype(*featPage->NameEdit(), QStringLiteral("Trail Sense"));
  EXPECT_NE(gConfigData->Feats.Find("Trail Sense", true), nullptr);
  EXPECT_EQ(gConfigData->Feats.Find("Track", true), nullptr);

  // The gear page stores its name at each keystroke: a taken name is not stored
  // while it is typed, and leaving the field on it brings the old name back.
  auto* gearPage = dynamic_cast<RGGearEdit*>(Show(CM_EDITCHARACTERCONFIG, {"Gear", "Longsword"}, "GearEdit"));
  ASSERT_NE(gearPage, nullptr);
  ui.calls.clear();
  Retype(*gearPage->NameEdit(), QStringLiteral("Dagger"));
  EXPECT_EQ(Boxes(), std::vector<std::string>{
                         "Another object is already named \"Dagger\". The name stays \"Longsword\"."});
  EXPECT_EQ(gearPage->NameEdit()->GetText(), QStringLiteral("Longsword"));
  EXPECT_NE(gConfigData->ObjectByName("Longsword"), nullptr);
  EXPECT_EQ(Window(CM_EDITCHARACTERCONFIG).Editor().Tree.Tree.Selected()->Label(), "Longsword");

  // Deleting a feat that others require says which and asks; No keeps it.
  ui.calls.clear();
  ui.answers = {platform::IDNO};
  TreeCommand(CM_EDITCHARACTERCONFIG, {"Feats", "Power Attack"}, CM_TREEADDITEM);
  ASSERT_EQ(Boxes().size(), 1u);
  const std::string question = Boxes()[0];
  EXPECT_EQ(question.rfind("The feat \"Power Attack\" is named in these places:\n", 0), 0u) << question;
  for (const char* place : {"feat \"Cleave\": prerequisite", "feat \"Improved Bull Rush\": prerequisite",
                            "class \"Fighter\": bonus feat"})
    EXPECT_NE(question.find(place), std::string::npos) << place;
  EXPECT_NE(gConfigData->Feats.Find("Power Attack", true), nullptr);
  // Yes deletes it and takes it out of every place: Cleave can be taken again.
  ui.answers = {platform::IDYES};
  TreeCommand(CM_EDITCHARACTERCONFIG, {"Feats", "Power Attack"}, CM_TREEADDITEM);
  EXPECT_EQ(gConfigData->Feats.Find("Power Attack", true), nullptr);
  EXPECT_FALSE(Requires(Feat("Cleave"), "Power Attack"));
  EXPECT_FALSE(Requires(Feat("Improved Bull Rush"), "Power Attack"));
  EXPECT_LT(Class("Fighter").BonusFeats.IndexOf("Power Attack"), 0);
  --counts[1];

  // Two new feats share their name until one is renamed: the save is refused.
  ui.pickAnswers = {0, 0};
  ui.answers.clear();
  for (int i = 0; i < 2; ++i) TreeCommand(CM_EDITCHARACTERCONFIG, {"Feats"}, CM_TREEADDITEM);
  ui.calls.clear();
  Run(CM_SAVECONFIG);
  EXPECT_EQ(Boxes(), std::vector<std::string>{"The configuration was not saved: Two feats are named \"New Feat\". "
                                              "Give one of them another name and save again."});
  EXPECT_TRUE(gConfigData->Changed);
  // One of them is deleted (nothing names it: no question), the other kept.
  ui.calls.clear();
  TreeCommand(CM_EDITCHARACTERCONFIG, {"Feats", "New Feat"}, CM_TREEADDITEM);
  EXPECT_TRUE(Boxes().empty());
  ++counts[1];

  // Saved at the exit and started again: every record is back, each from its own file.
  ui.calls.clear();
  ui.answers = {platform::IDYES};
  Run(CM_EXIT);
  EXPECT_EQ(Boxes(), std::vector<std::string>{"Do you wish to save the configuration file?"});
  const std::vector<std::string> includes = Includes();
  EXPECT_EQ(std::set<std::string>(includes.begin(), includes.end()).size(), includes.size());
  app.reset();
  ui.Reset();
  Start();
  EXPECT_TRUE(ui.CallsOf("MessageBox").empty());
  EXPECT_EQ(Counts(), counts);
  EXPECT_NE(gConfigData->Feats.Find("Trail Sense", true), nullptr);
  EXPECT_NE(gConfigData->Feats.Find("New Feat", true), nullptr);
  EXPECT_NE(gConfigData->Feats.Find("Endurance", true), nullptr);
  EXPECT_FALSE(Requires(Feat("Cleave"), "Power Attack"));
}

TEST_F(ConfigurationNamesTest, ARenamedRecordIsNamedByItsNewNameWhereverItWasNamed) {
  StartActive();
  gConfigData->Changed = false;

  // The feat page takes the name when the field is left: the feats and classes
  // that named the feat name it by its new name, without a question.
  auto* featPage = dynamic_cast<RGFeatEdit*>(Show(CM_EDITCHARACTERCONFIG, {"Feats", "Power Attack"}, "FeatEdit"));
  ASSERT_NE(featPage, nullptr);
  const ReferredRecord powerAttack = ReferredRecordOf(*gConfigData, Feat("Power Attack"));
  const std::vector<std::string> places = FindReferences(*gConfigData, powerAttack);
  ASSERT_FALSE(places.empty());
  ui.calls.clear();
  Retype(*featPage->NameEdit(), QStringLiteral("Mighty Blow"));
  EXPECT_TRUE(Boxes().empty());
  EXPECT_TRUE(Requires(Feat("Cleave"), "Mighty Blow"));
  EXPECT_FALSE(Requires(Feat("Cleave"), "Power Attack"));
  EXPECT_TRUE(Requires(Feat("Improved Bull Rush"), "Mighty Blow"));
  EXPECT_GE(Class("Fighter").BonusFeats.IndexOf("Mighty Blow"), 0);
  EXPECT_EQ(FindReferences(*gConfigData, powerAttack), places);
  const auto status = ui.CallsOf("StatusText");
  ASSERT_FALSE(status.empty());
  EXPECT_EQ(status.back().text,
            std::to_string(places.size()) + " places that named \"Power Attack\" now name \"Mighty Blow\"");
  EXPECT_TRUE(ClosingAsks());

  // The gear page stores its name at each keystroke; the places follow it all the way.
  auto* gearPage = dynamic_cast<RGGearEdit*>(Show(CM_EDITCHARACTERCONFIG, {"Gear", "Longsword"}, "GearEdit"));
  ASSERT_NE(gearPage, nullptr);
  const ReferredRecord longsword = ReferredRecordOf(*gConfigData, Object("Longsword"));
  const std::vector<std::string> swordPlaces = FindReferences(*gConfigData, longsword);
  ASSERT_FALSE(swordPlaces.empty());
  Retype(*gearPage->NameEdit(), QStringLiteral("Long Blade"));
  EXPECT_EQ(gConfigData->ObjectByName("Longsword"), nullptr);
  EXPECT_EQ(FindReferences(*gConfigData, longsword), swordPlaces);
}
