// The shipped rule updates at the start and when rules are loaded by command:
// rules made from the shipped rules take each update once, say what it added
// and are marked changed; what the user removed or renamed after an update came
// stays as they left it; rules of the user's own take none.
#include <algorithm>
#include <filesystem>
#include <string>
#include <vector>

#include "platform/folders.h"
#include "platform/ini.h"
#include "resources/command_ids.h"
#include "rules/config_data.h"
#include "tests/support/shipped_rules.h"
#include "tests/support_ui/shell_fixture.h"

using namespace resources;
namespace fs = std::filesystem;

namespace {

using Texts = std::vector<std::string>;

const Texts kSpecialistsGivingUpTwo = {"Abjurer",   "Conjurer",    "Enchanter",  "Evoker",
                                       "Illusionist", "Necromancer", "Transmuter"};

class ShippedRuleUpdatesStartTest : public ShellTest {
 protected:
  Texts Boxes() const {
    Texts texts;
    for (const auto& call : ui.CallsOf("MessageBox")) texts.push_back(call.text);
    return texts;
  }
  // The program ended and started again, its window shown, as a user starts it.
  void Restart() {
    app.reset();
    ui.Reset();
    Start();
  }
  static bool HasFeature(const char* cls, const char* feature) {
    return gConfigData->ClassByName(cls, false)->Features.FindByName(feature) >= 0;
  }
  static void RemoveProfession(const char* name) {
    RGProfessions& professions = gConfigData->Professions;
    professions.RemoveAt(static_cast<int>(professions.Find(name) - professions.Items.data()));
  }
  static int FeatureCount(const char* cls, const char* feature) {
    const RGClassFeatures& features = gConfigData->ClassByName(cls, false)->Features;
    return static_cast<int>(std::count_if(features.begin(), features.end(),
                                          [&](const RGClassFeature& f) { return f.Name == feature; }));
  }
  // The schools each specialist who gives up two may give up, per list.
  static Texts BarredLists() {
    Texts lists;
    for (const std::string& name : kSpecialistsGivingUpTwo)
      for (const RGAffect& choice : gConfigData->Feats.Find(name, true)->AffectChoices) {
        std::string joined;
        choice.PickList.Join(joined, "/");
        lists.push_back(name + ": " + joined);
      }
    return lists;
  }
};

// Deleted, renamed and set to none by the user and saved, the records stay so
// through two starts, with a save between: the updates that brought them came
// once, and nothing is added, said or marked changed.
TEST_F(ShippedRuleUpdatesStartTest, WhatTheUserRemovedOrRenamedStaysSo) {
  Start(true);
  TConfigData& c = *gConfigData;
  RemoveProfession("Rogue (burglar)");
  c.Deities.RemoveAt(c.Deities.IndexOf(c.Deities.Find("Veyla")));
  c.Feats.Find("Evoker", true)->Name = "Battle Mage";
  class_data& wizard = *c.ClassByName("Wizard", false);
  wizard.Features.Items[static_cast<std::size_t>(wizard.Features.FindByName("School Specialization"))].Name =
      "Arcane School";
  c.RaceByName("Dwarf")->Names.MaleNameFile = "None";
  c.ClassByName("Bard", false)->SetSpellsKnown(0, 0, 9);
  ASSERT_TRUE(app->CmSaveConfig());

  for (int start = 1; start <= 2; ++start) {
    SCOPED_TRACE("start " + std::to_string(start));
    Restart();
    EXPECT_TRUE(Boxes().empty()) << Boxes().front();
    EXPECT_FALSE(gConfigData->Changed);
    EXPECT_EQ(gConfigData->Professions.Find("Rogue (burglar)"), nullptr);
    EXPECT_EQ(gConfigData->Deities.Find("Veyla"), nullptr);
    EXPECT_EQ(gConfigData->Feats.Find("Evoker", true), nullptr);
    EXPECT_NE(gConfigData->Feats.Find("Battle Mage", true), nullptr);
    EXPECT_EQ(FeatureCount("Wizard", "School Specialization"), 0);
    EXPECT_EQ(FeatureCount("Wizard", "Arcane School"), 1);
    EXPECT_EQ(gConfigData->RaceByName("Dwarf")->Names.MaleNameFile, "None");
    EXPECT_EQ(gConfigData->ClassByName("Bard", false)->SpellsKnown(0, 0), 9);
    ASSERT_TRUE(app->CmSaveConfig());
  }
}

// The user's own rules (here converted from a text file of their own) carry no
// mark: neither the start nor loading them by command adds the shipped records
// they lack, though their classes and races have the shipped rules' names.
TEST_F(ShippedRuleUpdatesStartTest, RulesOfTheUsersOwnTakeNoUpdate) {
  Start(true);
  fs::copy_file(fs::path(VELLUMAR_SOURCE_DATA) / "default.vmc", TempPath("Mine.vmc"));
  ui.fileAnswers = {TempPath("Mine.vmc").string()};
  Run(CM_OPENCONFIG);
  ASSERT_EQ(gConfigData->ConfigName, "Mine");
  class_data& wizard = *gConfigData->ClassByName("Wizard", false);
  wizard.Features.Items.erase(wizard.Features.Items.begin() + wizard.Features.FindByName("School Specialization"));
  ASSERT_TRUE(app->CmSaveConfig());
  // The text form has no place for spells known nor the races' rule files.
  const std::string dwarfFile = gConfigData->RaceByName("Dwarf")->Names.MaleNameFile;
  ASSERT_NE(dwarfFile, "Dwarf Male.rul");
  auto untouched = [&dwarfFile] {
    EXPECT_TRUE(gConfigData->ShippedEdition.empty());
    EXPECT_FALSE(gConfigData->ClassByName("Bard", false)->HasSpellsKnownTable());
    EXPECT_EQ(gConfigData->RaceByName("Dwarf")->Names.MaleNameFile, dwarfFile);
    EXPECT_FALSE(HasFeature("Wizard", "School Specialization"));
    EXPECT_FALSE(gConfigData->Changed);
  };

  Restart();
  ASSERT_EQ(gConfigData->ConfigName, "Mine");
  EXPECT_TRUE(Boxes().empty()) << Boxes().front();
  untouched();
  ui.fileAnswers = {TempPath("Mine.xml").string()};
  Run(CM_OPENCONFIG);
  EXPECT_TRUE(Boxes().empty()) << Boxes().front();
  untouched();
}

// The user's own rules in the shipped rules' file, in the program folder, are
// marked as their own: the start that loads them does not take them for the
// shipped rules by the file's name. Config > Save As does not put them there
// (the shipped rules are not the rules loaded); copied there by hand, they are
// still the user's.
TEST_F(ShippedRuleUpdatesStartTest, RulesOfTheUsersOwnInTheShippedFileStayTheirOwn) {
  Start(true);
  fs::copy_file(fs::path(VELLUMAR_SOURCE_DATA) / "default.vmc", TempPath("Mine.vmc"));
  ui.fileAnswers = {TempPath("Mine.vmc").string()};
  Run(CM_OPENCONFIG);
  ASSERT_TRUE(gConfigData->ShippedEdition.empty());
  const std::string shipped = (platform::ProgramFolder() / "default35.xml").string();
  ui.Reset();
  ui.fileAnswers = {shipped};
  ui.answers = {platform::IDYES, platform::IDYES, platform::IDYES};
  EXPECT_FALSE(app->CmSaveConfigAs());
  ASSERT_EQ(Boxes().size(), 1u);
  EXPECT_EQ(Boxes()[0].rfind("Already open: " + shipped, 0), 0u) << Boxes()[0];
  const std::string mine = (platform::ProgramFolder() / "Mine.xml").string();
  ui.Reset();
  ui.fileAnswers = {mine};
  ASSERT_TRUE(app->CmSaveConfigAs());
  fs::copy_file(mine, shipped, fs::copy_options::overwrite_existing);
  ASSERT_TRUE(platform::WriteProfileString(platform::VellumarIniFile(), "Config Information", "File", shipped));

  Restart();
  EXPECT_TRUE(Boxes().empty()) << Boxes().front();
  EXPECT_EQ(gConfigData->ConfigName, "default35");
  EXPECT_TRUE(gConfigData->ShippedEdition.empty());
  EXPECT_FALSE(gConfigData->ClassByName("Bard", false)->HasSpellsKnownTable());
  EXPECT_FALSE(gConfigData->Changed);
}

// An update the rules have not had is applied at the start, said, and marks the
// rules changed; loading them by command does the same. Unsaved, it comes again
// at the next start; saved, never again.
TEST_F(ShippedRuleUpdatesStartTest, AnUpdateNotYetHadIsSaidAndMarksTheRulesChanged) {
  Start(true);
  TConfigData& c = *gConfigData;
  // Rules saved before the core classes' professions and their deity were shipped.
  std::erase(c.AppliedRuleUpdates, "core-professions");
  RemoveProfession("Rogue (burglar)");
  c.Deities.RemoveAt(c.Deities.IndexOf(c.Deities.Find("Veyla")));
  ASSERT_TRUE(app->CmSaveConfig());
  auto said = [this] {
    const Texts boxes = Boxes();
    ASSERT_EQ(boxes.size(), 1u);
    EXPECT_EQ(boxes[0].rfind("Vellumar's updates to its shipped rules were added to the configuration:\n"
                             "- the profession \"Rogue (burglar)\"\n- the deity \"Veyla\"\n\n",
                             0),
              0u)
        << boxes[0];
    EXPECT_TRUE(gConfigData->Changed);
    EXPECT_EQ(gConfigData->ChangedParts, Texts{"shipped rule updates"});
    EXPECT_NE(gConfigData->Professions.Find("Rogue (burglar)"), nullptr);
    EXPECT_NE(gConfigData->Deities.Find("Veyla"), nullptr);
  };

  ui.Reset();
  Run(CM_RULES35);
  said();
  Restart();
  said();
  ASSERT_TRUE(app->CmSaveConfig());
  Restart();
  EXPECT_TRUE(Boxes().empty()) << Boxes().front();
  EXPECT_FALSE(gConfigData->Changed);
  EXPECT_NE(gConfigData->Professions.Find("Rogue (burglar)"), nullptr);
}

// Rules an earlier version converted carry no mark, but they are the program's
// own file of the shipped rules: they take the updates once, among them the
// correction that no specialist gives up divination, and a specialist the user
// lets give it up again afterwards keeps it.
TEST_F(ShippedRuleUpdatesStartTest, RulesAnEarlierVersionConvertedAreCorrectedOnce) {
  Start(true);
  const Texts corrected = BarredLists();
  TConfigData& c = *gConfigData;
  c.ShippedEdition.clear();
  c.AppliedRuleUpdates.clear();
  Texts named;
  for (const std::string& name : kSpecialistsGivingUpTwo) {
    for (RGAffect& choice : c.Feats.Find(name, true)->AffectChoices) {
      auto& items = choice.PickList.Items;
      items.insert(std::upper_bound(items.begin(), items.end(), std::string("Divination")), "Divination");
    }
    named.push_back("- the feat \"" + name + "\": Divination is no longer offered (School: Barred)");
  }
  ASSERT_TRUE(app->CmSaveConfig());
  ASSERT_TRUE(DropOwnRulesMark(platform::ProgramFolder() / "default35.xml"));

  Restart();
  const Texts boxes = Boxes();
  ASSERT_EQ(boxes.size(), 1u);
  for (const std::string& line : named) EXPECT_NE(boxes[0].find(line + "\n"), std::string::npos) << line;
  EXPECT_EQ(BarredLists(), corrected);
  EXPECT_EQ(gConfigData->ShippedEdition, "3.5");
  EXPECT_TRUE(gConfigData->Changed);
  ASSERT_TRUE(app->CmSaveConfig());

  // The user's own choice, made after the correction came, is theirs.
  gConfigData->Feats.Find("Abjurer", true)->AffectChoices[0].PickList.Add("Divination");
  ASSERT_TRUE(app->CmSaveConfig());
  Restart();
  EXPECT_TRUE(Boxes().empty()) << Boxes().front();
  EXPECT_FALSE(gConfigData->Changed);
  const RGStrings& own = gConfigData->Feats.Find("Abjurer", true)->AffectChoices[0].PickList;
  EXPECT_NE(own.Find("Divination"), nullptr);
}

}  // namespace
