// The domain and deity pages in the character configuration editor, and the
// deity and domain selection a character's domains are chosen in.
#include <QLineEdit>
#include <QListWidget>

#include "character/affect_types.h"
#include "character/bonus_stacks.h"
#include "character/character.h"
#include "controls/buttons.h"
#include "controls/check_list.h"
#include "controls/control_messages.h"
#include "controls/data_edit.h"
#include "controls/drop_down_box.h"
#include "editors/deities.h"
#include "editors/domains.h"
#include "editors/ui/deity_domain_pick.h"
#include "editors/ui/domain_deity_pages.h"
#include "rules/object_data.h"
#include "tests/campaign_ui/window_fixture.h"

namespace {

// Builds a small rule set on top of the campaign window fixture: three alignments, three domains,
// two deities and three objects, two of them weapons. The tests reach the editor pages by clicking
// tree labels and drive them as a user would.
class DomainDeityPagesTest : public CampaignWindowTest {
 protected:
  void SetUp() override {
    CampaignWindowTest::SetUp();
    // The order sets the alignment indices: Lawful Good is 0, Neutral 1 and Chaotic Evil 2.
    for (const char* name : {"Lawful Good", "Neutral", "Chaotic Evil"}) gConfigData->AlignmentNames.Add(name);
    for (const char* name : {"War", "Sun", "Luck"}) gConfigData->Domains.Add(RGDomain(name));
    RGDeity sky("Skyfather");
    sky.DomainsAllowed.AddUnique("Sun");
    // Because no domain has this name, the deity pick lists only Sun for Skyfather.
    sky.DomainsAllowed.AddUnique("Storm");  // no such domain
    sky.AcceptableAlignments.Add("Neutral");
    gConfigData->Deities.Add(sky);
    gConfigData->Deities.Add(RGDeity("Trickster"));
    Obj_Data spear("Spear");
    spear.Kind = kObjectWeapon;
    gConfigData->Objects.push_back(spear);
    gConfigData->Objects.push_back(Obj_Data("Rope"));
    gConfigData->Objects.push_back(Obj_Data("Club"));
    // The push_back stores a copy, so the kind is set on the stored object through back(); Rope
    // keeps its default kind and is left out of the weapon pick.
    gConfigData->Objects.back().Kind = kObjectWeapon;
  }
  template <class Page>
  Page& PageOf(const std::string& label, const char* id) {
    // EXPECT rather than ASSERT, because ASSERT cannot be used in a function that returns a value;
    // a failed click or missing page is reported but the test goes on.
    EXPECT_TRUE(Click(label)) << label;
    auto* page = dynamic_cast<Page*>(window->PageHost()->Page(id));
    EXPECT_NE(page, nullptr);
    return *page;
  }
  static void Tick(controls::RGCheckList* list, const std::string& text) {
    for (int i = 0; i < list->topLevelItemCount(); ++i)
      if (list->GetItem(i)->text == text) {
        // Flips the item's image as a click would, then tells the parent through RGM_CHECKCHANGED.
        // The lParam packs the new image into the high 16 bits and the item index into the low
        // ones: ticking item 2 sends (kTicked << 16) | 2.
        const int image = controls::RGCheckList::IsChecked(*list->GetItem(i)) ? controls::kUnticked : controls::kTicked;
        list->SetItemImage(i, image);
        platform::qt::SendMessage(list->parentWidget(), controls::RGM_CHECKCHANGED, static_cast<controls::WPARAM>(list->Id()),
                                  (image << 16) | i);
        return;
      }
    // Reached only when no item carries the text.
    ADD_FAILURE() << text;
  }
  static void Retype(controls::RGDataEdit* edit, const QString& text) {
    QLineEdit* field = edit->Field();
    field->setFocus();
    field->selectAll();
    // Select-all makes Delete clear the field and makes typed keys replace the old text. Each key
    // is a separate edit the page can react to.
    if (text.isEmpty()) QTest::keyClick(field, Qt::Key_Delete);
    else QTest::keyClicks(field, text);
  }
};

TEST_F(DomainDeityPagesTest, TheDomainPageEditsTheDomainAndRenamesItsItem) {
  Open(1);
  auto& page = PageOf<RGDomainEdit>("War", "DomainEdit");
  RGDomain* war = gConfigData->Domains.Find("War");
  ASSERT_EQ(page.Domain(), war);
  EXPECT_EQ(page.NameEdit()->GetText(), QStringLiteral("War"));
  EXPECT_EQ(page.AlignmentList()->topLevelItemCount(), 3);

  // Cleared so that the later check shows this edit is what set it.
  gConfigData->Changed = false;
  Retype(page.NameEdit(), QStringLiteral("Battle"));
  EXPECT_EQ(war->Name, "Battle");
  EXPECT_EQ(Tree().Selected()->Label(), "Battle");  // on every keystroke
  EXPECT_TRUE(gConfigData->Changed);

  Retype(page.SummaryEdit(), QString());
  // An emptied summary is stored as an empty string, unlike the deity's symbol.
  EXPECT_EQ(war->GrantedPowersSummary, "");

  // Ticking an alignment changes the domain.
  gConfigData->Changed = false;
  Tick(page.AlignmentList(), "Neutral");
  EXPECT_EQ(war->AcceptableAlignments.IndexOf("Neutral"), 0);
  Tick(page.AlignmentList(), "Neutral");
  // The first tick adds Neutral as the only entry at index 0. The second tick takes it out again.
  EXPECT_TRUE(war->AcceptableAlignments.Empty());
  EXPECT_TRUE(gConfigData->Changed);

  // No list has id 999, so the page reports it in a message box.
  platform::qt::SendMessage(&page, controls::RGM_CHECKCHANGED, 999, 0);
  ASSERT_FALSE(ui.CallsOf("MessageBox").empty());
  EXPECT_EQ(ui.CallsOf("MessageBox").back().text, "No valid ID");

  // A null domain leaves the page as it was.
  page.SetItem(nullptr);
  EXPECT_EQ(page.Domain(), war);
}

TEST_F(DomainDeityPagesTest, TheDeityPageEditsTheDeity) {
  Open(1);
  auto& page = PageOf<RGDeityEdit>("Skyfather", "DeityEdit");
  RGDeity* sky = gConfigData->Deities.Find("Skyfather");
  ASSERT_EQ(page.Deity(), sky);
  EXPECT_EQ(page.AlignmentBox()->currentText(), QStringLiteral("Lawful Good"));  // alignment 0
  // Every domain, sorted; ticked where the deity allows it.
  ASSERT_EQ(page.DomainList()->topLevelItemCount(), 3);
  EXPECT_EQ(page.DomainList()->GetItem(0)->text, "Luck");
  // Item 1 is Sun, ticked because Skyfather allows it.
  EXPECT_TRUE(controls::RGCheckList::IsChecked(*page.DomainList()->GetItem(1)));

  Retype(page.SymbolEdit(), QString());
  // An emptied symbol is stored as "None".
  EXPECT_EQ(sky->Symbol, "None");
  // No deity goes without a name: an emptied name field stores nothing.
  Retype(page.NameEdit(), QString());
  EXPECT_EQ(sky->Name, "Skyfather");
  EXPECT_EQ(Tree().Selected()->Label(), "Skyfather");
  Retype(page.NameEdit(), QStringLiteral("Allfather"));

  gConfigData->Changed = false;
  Tick(page.DomainList(), "Luck");
  Tick(page.DomainList(), "Sun");
  EXPECT_NE(sky->DomainsAllowed.Find("Luck"), nullptr);
  // Luck was unticked and is added. Sun was ticked and is removed.
  EXPECT_EQ(sky->DomainsAllowed.Find("Sun"), nullptr);
  Tick(page.AlignmentList(), "Chaotic Evil");
  // Appended after the Neutral set up in SetUp, so it lands at index 1.
  EXPECT_EQ(sky->AcceptableAlignments.IndexOf("Chaotic Evil"), 1);
  EXPECT_TRUE(gConfigData->Changed);

  page.AlignmentBox()->showPopup();
  // The popup is shown and hidden around the change so it passes for a user's choice. Index 0
  // stores alignment -1.
  page.AlignmentBox()->setCurrentIndex(0);
  page.AlignmentBox()->hidePopup();
  EXPECT_EQ(sky->Alignment, -1);
  page.SetItem(gConfigData->Deities.Find("Trickster"));
  page.SetItem(sky);
  // Switching to another deity and back reloads the page from the stored -1, which is shown as
  // None.
  EXPECT_EQ(page.AlignmentBox()->currentText(), QStringLiteral("None"));
}

TEST_F(DomainDeityPagesTest, TheFavouredWeaponIsPickedAmongTheWeapons) {
  Open(1);
  auto& page = PageOf<RGDeityEdit>("Skyfather", "DeityEdit");
  RGDeity* sky = gConfigData->Deities.Find("Skyfather");
  // The first pick is cancelled, so the weapon becomes "None". The second picks index 1 of the
  // offered weapons, Spear and Club, which is Club.
  ui.pickAnswers = {-1, 1};
  page.SelectWeaponButton()->Click();
  EXPECT_EQ(sky->FavoredWeapon, "None");
  page.SelectWeaponButton()->Click();
  EXPECT_EQ(sky->FavoredWeapon, "Club");
  const auto picks = ui.CallsOf("InputBox");
  ASSERT_EQ(picks.size(), 2u);
  EXPECT_EQ(picks[0].items, (std::vector<std::string>{"Spear", "Club"}));
  EXPECT_EQ(picks[0].caption, "Selection");
  EXPECT_TRUE(gConfigData->Changed);
}

class DeityDomainPickTest : public DomainDeityPagesTest {
 protected:
  // A character whose affects allow `allowed` domains.
  static character Allowed(int allowed) {
    // AddUnique keeps the bonus type from being doubled when one test builds two characters.
    RGStack standard;
    standard.Name = "Standard";
    gConfigData->BonusTypes.AddUnique(standard);
    character who("Ann");
    RGAffect pick("None");
    pick.Type = kAffectDomainPick;
    pick.StackAs = "Standard";
    // The pick affect's value is how many domains the character must choose.
    pick.Value = allowed;
    who.GeneralAffects.Add(pick);
    return who;
  }
  static std::vector<std::string> Listed(const RGDeityDomainPick& pick) {
    std::vector<std::string> names;
    for (int i = 0; i < pick.DomainList()->topLevelItemCount(); ++i) names.push_back(pick.DomainList()->GetItem(i)->text);
    return names;
  }
};

TEST_F(DeityDomainPickTest, ADeityOffersItsDomainsAndEarlierPicksStay) {
  character who = Allowed(1);
  RGDeityDomainPick pick(nullptr, who);
  EXPECT_EQ(pick.windowTitle(), QStringLiteral("Deity and Domain Selection"));
  // Row 0 offers every domain, as the next line shows. Rows 1 and 2 are the deities, with
  // Skyfather at row 1.
  EXPECT_EQ(pick.DeityList()->count(), 3);
  EXPECT_EQ(Listed(pick), (std::vector<std::string>{"Luck", "Sun", "War"}));  // "Custom": every domain
  Tick(pick.DomainList(), "War");
  // Choosing a deity sets the character's deity and relists the domains. War, picked earlier,
  // stays among the picks: two picks after Sun is added.
  pick.DeityList()->setCurrentRow(1);
  EXPECT_EQ(who.Deity, gConfigData->Deities.Find("Skyfather"));
  EXPECT_EQ(Listed(pick), std::vector<std::string>{"Sun"});  // "Storm" does not exist
  Tick(pick.DomainList(), "Sun");
  EXPECT_EQ(who.DomainPicks.Count(), 2);

  pick.show();
  pick.CmOk();
  // Two picks with one allowed, so the dialog stays open with result 0.
  EXPECT_EQ(pick.Result(), 0);
  ASSERT_EQ(ui.CallsOf("MessageBox").size(), 1u);
  EXPECT_EQ(ui.CallsOf("MessageBox")[0].text, "You may only select 1 Domain.");
  EXPECT_EQ(ui.CallsOf("MessageBox")[0].caption, "Too many Domains");
  // Unticking Sun leaves only War, so OK now closes the dialog.
  Tick(pick.DomainList(), "Sun");
  pick.CmOk();
  EXPECT_EQ(pick.Result(), platform::IDOK);
  EXPECT_EQ(who.DomainPicks.Find("War")->Name, "War");
}

TEST_F(DeityDomainPickTest, TooFewDomainsAskForMoreAndNoneAllowedClosesAtOnce) {
  character two = Allowed(2);
  RGDeityDomainPick pick(nullptr, two);
  pick.show();
  pick.CmOk();
  // Nothing picked with two required, so the dialog is refused.
  EXPECT_EQ(pick.Result(), 0);
  EXPECT_EQ(ui.CallsOf("MessageBox").back().text, "You need to select 2 Domains.");
  EXPECT_EQ(ui.CallsOf("MessageBox").back().caption, "Not enough Domains");

  character none = Allowed(0);
  RGDeityDomainPick free(nullptr, none);
  free.show();
  free.CmOk();
  // With zero domains allowed, OK is accepted at once.
  EXPECT_EQ(free.Result(), platform::IDOK);
}

}  // namespace
