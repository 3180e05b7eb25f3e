// The features page: a class's features, and the standard features it copies from.
#include "editors/ui/class_edit_features.h"

#include <QLineEdit>

#include "controls/buttons.h"
#include "controls/data_edit.h"
#include "controls/drag_lists.h"
#include "controls/spinners.h"
#include "platform/qt/command_router.h"
#include "tests/editors_ui/class_editor_fixture.h"

namespace {

using Names = std::vector<std::string>;

class ClassEditFeaturesTest : public ClassEditorTest {
 protected:
  // Opens the "Features" tab of the class's "ClassEditFeatures" page through the fixture, so the
  // page is bound to that class's feature list; Fighter is Class(0) and Wizard is Class(1) in
  // these tests.
  RGClassEditFeatures& FeaturesPage(const std::string& className = "Fighter") {
    auto* page = OpenClassPage<RGClassEditFeatures>("ClassEditFeatures", className, "Features");
    EXPECT_NE(page, nullptr);
    return *page;
  }
  // Reads the rows in list order, so comparisons with a Names list check order as well as content.
  static Names Shown(const RGClassEditFeatures& page) {
    Names names;
    for (int i = 0; i < page.List()->count(); ++i) names.push_back(page.List()->item(i)->text().toStdString());
    return names;
  }
  // Reads the names from the class data itself, not from the widgets, so a test can tell what was
  // stored apart from what is shown.
  static Names Stored(const RGClassFeatures& features) {
    Names names;
    for (const RGClassFeature& feature : features) names.push_back(feature.Name);
    return names;
  }
  // Sends the command id straight to the page's response table, without going through a menu or
  // button.
  static void Run(RGClassEditFeatures& page, int id) { page.Responses().RunCommand(id); }
};

// A stored level of 0 is shown as 1 in the spinner, but the data is only rewritten once the
// spinner is used: SetValue(2, true) stores 2 and marks the configuration changed.
TEST_F(ClassEditFeaturesTest, TheFirstFeatureShowsWithALevelOfAtLeastOne) {
  Class(0).Features.Items[0].Level = 0;
  RGClassEditFeatures& page = FeaturesPage();
  EXPECT_EQ(Shown(page), (Names{"Bravery"}));
  EXPECT_EQ(page.NameEdit()->GetText(), QStringLiteral("Bravery"));
  EXPECT_EQ(page.LevelSpinner()->Value(), 1);
  EXPECT_EQ(Class(0).Features.Items[0].Level, 0);  // stored as it was until the spinner is used
  EXPECT_EQ(page.QualityList()->currentText(), QStringLiteral("Special Quality"));
  page.LevelSpinner()->SetValue(2, true);
  EXPECT_EQ(Class(0).Features.Items[0].Level, 2);
  EXPECT_TRUE(gConfigData->Changed);
}

// Add on the Wizard's empty list stores "New Feature" and moves focus to the name field, so the
// user can type the real name at once; leaving the field renames both the stored feature and the
// list row.
TEST_F(ClassEditFeaturesTest, AddNameAndLists) {
  RGClassEditFeatures& page = FeaturesPage("Wizard");
  QTest::mouseClick(page.Button(RGClassEditFeatures::kAddId), Qt::LeftButton);
  ASSERT_EQ(Stored(Class(1).Features), (Names{"New Feature"}));
  EXPECT_TRUE(page.NameEdit()->Field()->hasFocus());
  TypeAndLeave(page.NameEdit()->Field(), QStringLiteral("Familiar"));
  EXPECT_EQ(Stored(Class(1).Features), (Names{"Familiar"}));
  EXPECT_EQ(Shown(page), (Names{"Familiar"}));
  // An arrow key on the closed type list stores the entry it moves to, as
  // choosing in the open list does.
  page.TypeList()->setFocus();
  QTest::keyClick(page.TypeList(), Qt::Key_Down);
  // The stored kind follows the list index: one Down gives 1 here, and choosing entry 2 later
  // gives 2.
  EXPECT_EQ(Class(1).Features.Items[0].AbilityKind, 1);
  ChooseInList(*page.TypeList(), 2);
  ChooseInList(*page.QualityList(), 1);
  EXPECT_EQ(Class(1).Features.Items[0].AbilityKind, 2);
  EXPECT_EQ(Class(1).Features.Items[0].Category, 1);
}

// After the only feature is removed, the name edit still takes text, but there is no feature to
// write it to, so Changed stays false.
TEST_F(ClassEditFeaturesTest, WithNoFeatureShownTypedNamesStoreNothing) {
  RGClassEditFeatures& page = FeaturesPage();
  page.List()->setCurrentRow(0);
  QTest::mouseClick(page.Button(RGClassEditFeatures::kRemoveId), Qt::LeftButton);
  EXPECT_TRUE(Class(0).Features.Empty());
  gConfigData->Changed = false;
  TypeAndLeave(page.NameEdit()->Field(), QStringLiteral("Orphan"));
  EXPECT_EQ(page.NameEdit()->GetText(), QStringLiteral("Orphan"));
  EXPECT_FALSE(gConfigData->Changed);
  // Remove and the other buttons do nothing without a selection.
  QTest::mouseClick(page.Button(RGClassEditFeatures::kRemoveId), Qt::LeftButton);
  QTest::mouseClick(page.Button(RGClassEditFeatures::kAffectsId), Qt::LeftButton);
  // An empty call log shows that neither button opened a question or a window through the ui
  // services.
  EXPECT_TRUE(ui.calls.empty());
}

// Pick with answer 0 takes the first standard feature, Evasion, and copies it over the class's
// feature of the same name: level 2, kind 1 and one affect of value 2 replace what was there, and
// the count stays at 2.
TEST_F(ClassEditFeaturesTest, PickCopiesAStandardFeatureOverOneOfItsName) {
  Class(0).Features.Items[0].Name = "Evasion";
  Class(0).AddFeature("Bonus Feat", 0, 0);
  RGClassEditFeatures& page = FeaturesPage();
  ui.pickAnswers = {0};
  QTest::mouseClick(page.Button(RGClassEditFeatures::kPickId), Qt::LeftButton);
  EXPECT_EQ(ui.calls.back().caption, "Standard Features");
  EXPECT_EQ(ui.calls.back().text, "Choose a Standard Feature:");
  const RGClassFeature& evasion = Class(0).Features.Items[0];
  EXPECT_EQ(evasion.Level, 2);
  EXPECT_EQ(evasion.AbilityKind, 1);
  ASSERT_EQ(evasion.Affects.Items.size(), 1u);
  EXPECT_EQ(evasion.Affects.Items[0].Value, 2);
  EXPECT_EQ(Class(0).Features.Count(), 2);
  // The last entry is selected, which here is another feature.
  EXPECT_EQ(page.List()->currentRow(), 1);
  EXPECT_EQ(page.NameEdit()->GetText(), QStringLiteral("Bonus Feat"));
  // Without a feature of that name one is appended.
  ui.pickAnswers = {0};
  // Rebinding to the Wizard's list, which has no Evasion, makes the same pick append a new
  // feature.
  page.SetItem(&Class(1).Features);
  QTest::mouseClick(page.Button(RGClassEditFeatures::kPickId), Qt::LeftButton);
  EXPECT_EQ(Stored(Class(1).Features), (Names{"Evasion"}));
}

TEST_F(ClassEditFeaturesTest, ClipboardCommands) {
  Class(0).AddFeature("Bonus Feat", 0, 0);
  RGClassEditFeatures& page = FeaturesPage();
  // Copy All followed by two Pastes appends the whole list twice: Bravery, Bonus Feat becomes four
  // rows, and the last pasted row (3) is selected.
  Run(page, RGClassEditFeatures::kCopyAllId);
  EXPECT_EQ(gConfigData->ClipboardKind, CLIP_CLASS_FEATURES);
  RGClassEditFeatures& wizard = FeaturesPage("Wizard");
  Run(wizard, RGClassEditFeatures::kPasteId);
  Run(wizard, RGClassEditFeatures::kPasteId);
  EXPECT_EQ(Stored(Class(1).Features), (Names{"Bravery", "Bonus Feat", "Bravery", "Bonus Feat"}));
  EXPECT_EQ(wizard.List()->currentRow(), 3);
  // Cut with nothing selected leaves the clipboard as it was.
  wizard.List()->setCurrentRow(-1);
  Run(wizard, RGClassEditFeatures::kCutId);
  EXPECT_EQ(gConfigData->ClipboardKind, CLIP_CLASS_FEATURES);
  EXPECT_EQ(Class(1).Features.Count(), 4);
  // Cut of one feature: it leaves the list and is pasted back at the end.
  wizard.List()->setCurrentRow(0);
  // Cutting row 0 puts a single feature on the clipboard and takes it out of the list; Paste
  // appends it at the end: B, BF, B, BF becomes BF, B, BF and then BF, B, BF, B.
  Run(wizard, RGClassEditFeatures::kCutId);
  EXPECT_EQ(gConfigData->ClipboardKind, CLIP_CLASS_FEATURE);
  Run(wizard, RGClassEditFeatures::kPasteId);
  EXPECT_EQ(Stored(Class(1).Features), (Names{"Bonus Feat", "Bravery", "Bonus Feat", "Bravery"}));
  Run(wizard, RGClassEditFeatures::kClearAllId);
  EXPECT_TRUE(Class(1).Features.Empty());
  EXPECT_TRUE(wizard.NameEdit()->GetText().isEmpty());
  // Paste and Clear All change the class.
  EXPECT_TRUE(gConfigData->Changed);
}

// Checks the router's enablers: Copy needs a selection, and Paste needs a class feature on the
// clipboard. An affects clipboard turns Paste off again. With no row selected, Cut, Copy and
// Remove are off, while Clear All stays on.
TEST_F(ClassEditFeaturesTest, TheMenuOffersWhatCanBeDone) {
  RGClassEditFeatures& page = FeaturesPage();
  auto enabled = [&](int id) { return platform::qt::RouteEnabler(page.List(), id).enabled; };
  EXPECT_TRUE(enabled(RGClassEditFeatures::kCopyId));
  EXPECT_FALSE(enabled(RGClassEditFeatures::kPasteId));
  Run(page, RGClassEditFeatures::kCopyId);
  EXPECT_TRUE(enabled(RGClassEditFeatures::kPasteId));
  gConfigData->SetClipboard(CLIP_AFFECTS, std::make_shared<RGAffects>());
  EXPECT_FALSE(enabled(RGClassEditFeatures::kPasteId));
  page.List()->setCurrentRow(-1);
  for (int id : {RGClassEditFeatures::kCutId, RGClassEditFeatures::kCopyId, RGClassEditFeatures::kRemoveId})
    EXPECT_FALSE(enabled(id)) << id;
  EXPECT_TRUE(enabled(RGClassEditFeatures::kClearAllId));
}

// The affects button is only enabled while an affects-window callback is installed; the callback
// receives the Affects list of the selected feature, here row 0.
TEST_F(ClassEditFeaturesTest, AffectsOpenOnTheSelectedFeature) {
  RGClassEditFeatures& page = FeaturesPage();
  // Without an affects window the button is greyed (the program installs one).
  page.SetAffectsWindow(nullptr);
  EXPECT_FALSE(page.Button(RGClassEditFeatures::kAffectsId)->isEnabled());
  EXPECT_FALSE(platform::qt::RouteEnabler(page.List(), RGClassEditFeatures::kAffectsId).enabled);
  RGAffects* opened = nullptr;
  page.SetAffectsWindow([&](QWidget*, RGAffects& affects) { opened = &affects; });
  QTest::mouseClick(page.Button(RGClassEditFeatures::kAffectsId), Qt::LeftButton);
  EXPECT_TRUE(page.Button(RGClassEditFeatures::kAffectsId)->isEnabled());
  EXPECT_EQ(opened, &Class(0).Features.Items[0].Affects);
}

// The "Standard Features" tree item binds the same page to gConfigData->StandardFeatures. Binding
// to null reports the missing data, and an Add afterwards leaves the standard list at its single
// entry.
TEST_F(ClassEditFeaturesTest, StandardFeaturesAndMissingLists) {
  OpenConfigurationWindow();
  ASSERT_TRUE(Click("Standard Features"));
  auto* page = dynamic_cast<RGClassEditFeatures*>(window->PageHost()->Page("ClassEditFeatures"));
  ASSERT_NE(page, nullptr);
  EXPECT_EQ(page->BoundFeatures(), &gConfigData->StandardFeatures);
  EXPECT_EQ(Shown(*page), (Names{"Evasion"}));
  page->SetItem(nullptr);
  EXPECT_EQ(ui.calls.back().text, "Data missing - class features not found.  Please restart Vellumar.");
  Run(*page, RGClassEditFeatures::kAddId);
  EXPECT_EQ(gConfigData->StandardFeatures.Count(), 1);
}

}  // namespace
