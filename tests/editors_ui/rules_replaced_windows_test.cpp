// Commands that put other rules in memory while windows show the rules: an
// editor page on a class, a character window and a campaign window. Unsaved
// rules are asked about first, and Cancel leaves the rules and the windows as
// they were; afterwards every window shows the rules then in memory and goes on
// working (the sanitizer build stops a test at any read of a record gone).
#include <QListWidget>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "charwindow/character_window.h"
#include "editors/ui/class_edit_features.h"
#include "platform/ini.h"
#include "platform/text_file.h"
#include "resources/command_ids.h"
#include "tests/editors_ui/configuration_editor_fixture.h"

using namespace resources;
namespace fs = std::filesystem;

namespace {

using Names = std::vector<std::string>;

const std::vector<std::string> kWizard{"Classes", "Wizard"};

class RulesReplacedTest : public ConfigurationEditsTest {
 protected:
  std::string Path(const std::string& name) const { return (Folder() / name).string(); }
  // The features page of the Wizard, shown by its tree item; null when it does not show.
  RGClassEditFeatures* WizardFeatures() {
    return dynamic_cast<RGClassEditFeatures*>(
        Show(CM_EDITCHARACTERCONFIG, {"Classes", "Wizard", "Features"}, "ClassEditFeatures"));
  }
  // The labels down to the item selected in the editor.
  Names SelectedLabels() {
    Names labels;
    for (const RGTreeItem* item = Window(CM_EDITCHARACTERCONFIG).Editor().Tree.Tree.Selected(); item && item->Parent();
         item = item->Parent())
      labels.insert(labels.begin(), item->Label());
    return labels;
  }
  static Names Shown(const RGClassEditFeatures& page) {
    Names names;
    for (int i = 0; i < page.List()->count(); ++i) names.push_back(page.List()->item(i)->text().toStdString());
    return names;
  }
  static Names WizardFeaturesHeld() {
    Names names;
    for (const RGClassFeature& feature : Class("Wizard").Features) names.push_back(feature.Name);
    return names;
  }
  RGCharacterMDIChild& CharacterWindow() {
    if (!character_) {
      Run(CM_NEWCHARACTER);
      character_ = dynamic_cast<RGCharacterMDIChild*>(app->Client()->activeSubWindow()->widget());
      character_->SelectClass(gConfigData->FindClass("Wizard", false));
    }
    return *character_;
  }
  // Every page of the character window in turn, the way its buttons turn them.
  void TurnEveryPage() {
    RGCharacterMDIChild& window = CharacterWindow();
    for (int command : {205, 206, 207, 208, 212, 659, 37108, 205}) {
      window.Button(command)->Click();
      Settle();
    }
  }

 private:
  RGCharacterMDIChild* character_ = nullptr;
};

TEST_F(RulesReplacedTest, EveryCommandThatReplacesTheRulesAsksFirstAndLeavesEveryWindowOnTheNewRules) {
  Start();
  // Rule sets of the user's own beside the shipped one, naming the same sub-files.
  for (const char* copy : {"default.xml", "modern.xml", "copy35.xml"})
    fs::copy_file(Folder() / "default35.xml", Folder() / copy);
  // A whole configuration of one class, and a part that adds one.
  std::ofstream(Folder() / "small.xml")
      << "<?xml version=\"1.0\"?>\n<vmxml:Main-Config xmlns:vmxml=\"urn:vellumar:vmxml:1\">"
         "<vmxml:Skill Name=\"Zzyzx Lore\"/><vmxml:Class Name=\"Wizard\"/><vmxml:Race Name=\"Zzyzx\"/>"
         "</vmxml:Main-Config>\n";
  std::ofstream(Folder() / "extra.xml")
      << "<?xml version=\"1.0\"?>\n<vmxml:Config xmlns:vmxml=\"urn:vellumar:vmxml:1\">"
         "<vmxml:Class Name=\"Zzyzx Adept\"/></vmxml:Config>\n";
  ASSERT_TRUE(platform::WriteProfileString(platform::VellumarIniFile(), "Tips", "Config Warning", "0"));

  struct Case {
    const char* what;
    int command;
    Names files;  // the answers of its file dialogs
    bool merge;
    bool shippedWizard;  // the new rules' Wizard is the shipped one, with its features
    const char* gone = "";  // a file removed before the command
  };
  const Case cases[] = {
      {"Load 3.5 Rules, the rules loaded again", CM_RULES35, {}, false, true},
      {"Load 3.0 Rules", CM_RULES30, {}, false, true},
      {"Load Modern Rules", CM_RULESMODERN, {}, false, true},
      {"Config > Open", CM_OPENCONFIG, {Path("copy35.xml")}, false, true},
      {"Config > Open of rules of one class", CM_OPENCONFIG, {Path("small.xml")}, false, false},
      {"File > Open", CM_FILEOPEN, {Path("default35.xml")}, false, true},
      {"Config > Import", CM_IMPORTCONFIG, {Path("extra.xml")}, true, true},
      {"Load 3.5 Rules, their file gone: the shipped rules made again", CM_RULES35, {}, false, true, "default35.xml"},
  };
  TCampaignMDIChild& campaign = Window(CM_NEWCAMPAIGN);
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    CharacterWindow();
    ASSERT_TRUE(Select(CM_NEWCAMPAIGN, {"Communities"}));
    // The Wizard stands open in the editor, its own page shown.
    ASSERT_NE(Show(CM_EDITCHARACTERCONFIG, kWizard, "ClassEditMain"), nullptr);
    const auto ruleFileTime = fs::last_write_time(Folder() / "default35.xml");
    if (*c.gone) fs::remove(Folder() / c.gone);

    // An unsaved edit: the command asks first, and Cancel changes nothing.
    gConfigData->MarkChanged("a test's edit");
    const int classes = gConfigData->ClassCount();
    ui.Reset();
    ui.answers = {platform::IDCANCEL};
    ui.fileAnswers.assign(c.files.begin(), c.files.end());
    Run(c.command);
    Settle();
    const auto asked = ui.CallsOf("MessageBox");
    ASSERT_EQ(asked.size(), 1u);
    EXPECT_EQ(asked[0].text, "Do you wish to save the configuration file?");
    EXPECT_EQ(asked[0].caption, "Config Save");
    EXPECT_TRUE(gConfigData->Changed);
    EXPECT_EQ(gConfigData->ClassCount(), classes);
    EXPECT_EQ(SelectedLabels(), kWizard);

    // No: the rules change; a merge is then not saved either, but waits for Save.
    ui.Reset();
    ui.answers = {platform::IDNO};
    ui.fileAnswers.assign(c.files.begin(), c.files.end());
    Run(c.command);
    Settle();
    // Rules of one class lack the feats the character's wizard level gave it: it is told so.
    const auto told = ui.CallsOf("MessageBox");
    ASSERT_EQ(told.size(), c.shippedWizard ? 1u : 2u);
    if (!c.shippedWizard) {
      EXPECT_EQ(told[1].caption, "Missing Records");
    }
    EXPECT_EQ(gConfigData->Changed, c.merge);
    if (c.merge) {
      EXPECT_GE(gConfigData->FindClass("Zzyzx Adept", false), 0);
      EXPECT_EQ(fs::last_write_time(Folder() / "default35.xml"), ruleFileTime);
    }
    // The editor stands where it stood, and its items are the new rules' records.
    EXPECT_EQ(SelectedLabels(), kWizard);
    RGClassEditFeatures* features = WizardFeatures();
    ASSERT_NE(features, nullptr);
    EXPECT_EQ(Shown(*features), WizardFeaturesHeld());
    EXPECT_EQ(Shown(*features).empty(), !c.shippedWizard);
    TurnEveryPage();
    EXPECT_TRUE(Select(CM_NEWCAMPAIGN, {"Demographics"}));
    EXPECT_TRUE(Select(CM_NEWCAMPAIGN, {"Communities"}));
    EXPECT_TRUE(campaign.isVisible());
    gConfigData->ClearChanged();
    // Back on the shipped rules for the next command.
    ui.Reset();
    Run(CM_RULES35);
  }
}

}  // namespace
