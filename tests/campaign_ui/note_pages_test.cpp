// The campaign page and the note editor pages in their window.
#include <QCheckBox>
#include <QLineEdit>

#include "campaign/ui/campaign_edit.h"
#include "campaign/ui/note_edit.h"
#include "controls/data_edit.h"
#include "controls/drop_down_box.h"
#include "controls/rich_display.h"
#include "tests/campaign_ui/window_fixture.h"
#include "tests/support_ui/list_choice.h"

namespace {

class NotePagesTest : public CampaignWindowTest {
 protected:
  // Selects the labelled item and returns the note page that the host has made for it.
  RGNoteEdit& NotePage(const std::string& label) {
    EXPECT_TRUE(Click(label));
    auto* page = dynamic_cast<RGNoteEdit*>(window->PageHost()->Page("NoteEdit"));
    EXPECT_NE(page, nullptr);
    return *page;
  }
};

TEST_F(NotePagesTest, TypingTheCampaignsNameRenamesItAndTheWindowAtOnce) {
  TCampaignMDIChild& w = Open(0, SmallCampaign());
  ASSERT_TRUE(Click("Campaign"));
  auto& page = dynamic_cast<RGCampaignEdit&>(*w.PageHost()->Page("CampaignEdit"));
  QLineEdit* field = page.NameEdit()->Field();
  field->setFocus();
  field->selectAll();
  QTest::keyClicks(field, QStringLiteral("Dark Marches"));
  // Each keystroke is stored into the campaign's name and the window title right away, with no
  // need to leave the field.
  EXPECT_EQ(w.EditedCampaign()->Name, "Dark Marches");
  EXPECT_EQ(w.windowTitle(), QStringLiteral("Dark Marches"));
  // The name belongs to the campaign: closing asks to save the campaign.
  EXPECT_TRUE(w.Editor().IsCampaignChanged());
  // The rename marks only the campaign, not the shared configuration.
  EXPECT_FALSE(gConfigData->Changed);
  EXPECT_EQ(ui.configChangedCount, 12);  // every open window repaints at each keystroke

  QTest::keyClicks(field, QString(60, QChar('x')));
  // "Dark Marches" is 12 characters, so only 38 of the 60 x's fit before the field's limit of 50;
  // the name stored is cut the same way.
  EXPECT_EQ(field->text().size(), 50);
  EXPECT_EQ(w.EditedCampaign()->Name.size(), 50u);
}

TEST_F(NotePagesTest, TheTitleCountsOnceTheFieldIsLeft) {
  TCampaignMDIChild& w = Open(0, SmallCampaign());
  RGNoteEdit& page = NotePage("Lore");
  Campaign& campaign = *w.EditedCampaign();
  ASSERT_EQ(page.EditedNote(), &campaign.Notes[0]);
  EXPECT_FALSE(w.Editor().IsCampaignChanged());  // showing a note changes nothing

  QLineEdit* title = page.NoteTitleEdit()->Field();
  title->setFocus();
  title->selectAll();
  QTest::keyClicks(title, QStringLiteral("Legends"));
  // While the title field has focus the note keeps its old title and the tree keeps its old item.
  EXPECT_EQ(campaign.Notes[0].Title, "Lore");
  EXPECT_NE(Item("Lore"), nullptr);

  page.NoteTextView()->setFocus();  // leaving the field
  EXPECT_EQ(campaign.Notes[0].Title, "Legends");
  EXPECT_EQ(campaign.Notes[2].Parent, "Legends");  // the sub-note follows its parent
  // The item is relabelled and stays selected under its new name.
  EXPECT_EQ(Item("Lore"), nullptr);
  ASSERT_NE(Item("Legends"), nullptr);
  EXPECT_EQ(Tree().Selected(), Item("Legends"));
  EXPECT_TRUE(w.Editor().IsCampaignChanged());
}

TEST_F(NotePagesTest, EveryChangeOfTheTextIsStoredWhole) {
  TCampaignMDIChild& w = Open(0, SmallCampaign());
  Campaign& campaign = *w.EditedCampaign();
  campaign.Notes[1].Text = std::string(25000, 'a') + "\r\nend";
  RGNoteEdit& page = NotePage("Rumours");
  RGRichDisplay* text = page.NoteTextView();
  text->setFocus();
  text->moveCursor(QTextCursor::End);
  QTest::keyClicks(text, QStringLiteral("!"));
  // One keystroke at the end stores all 25,000 characters again, with the "\r\n" kept as it was.
  EXPECT_EQ(campaign.Notes[1].Text, std::string(25000, 'a') + "\r\nend!");
  EXPECT_TRUE(campaign.Changed);
}

TEST_F(NotePagesTest, FlagsAndHeadingStoreIntoTheNote) {
  TCampaignMDIChild& w = Open(0, SmallCampaign());
  Campaign& campaign = *w.EditedCampaign();
  campaign.Notes[0].Boxed = true;
  campaign.Notes[0].Heading = 9;
  RGNoteEdit& page = NotePage("Lore");
  EXPECT_TRUE(page.OpenContentCheck()->isChecked());
  EXPECT_TRUE(page.BoxedTextCheck()->isChecked());
  // The flags set in the record before the page was shown appear on its boxes.
  EXPECT_EQ(page.HeadingStyleBox()->currentIndex(), -1);  // out of range shows no style

  // Ticking either box stores both.
  campaign.Notes[0].Boxed = false;
  QTest::mouseClick(page.OpenContentCheck(), Qt::LeftButton);
  EXPECT_FALSE(campaign.Notes[0].OpenContent);
  EXPECT_TRUE(campaign.Notes[0].Boxed);

  // Closing the list without a choice stores "Normal".
  page.HeadingStyleBox()->showPopup();
  page.HeadingStyleBox()->hidePopup();
  // Closing the list without a choice replaces the out-of-range 9 with 0.
  EXPECT_EQ(campaign.Notes[0].Heading, 0);
  EXPECT_EQ(page.HeadingStyleBox()->currentText(), QStringLiteral("Normal"));
  // A style taken from the open list is stored.
  ChooseInOpenList(*page.HeadingStyleBox(), 2);
  // The stored heading is the list index chosen, so index 2 stores 2.
  EXPECT_EQ(campaign.Notes[0].Heading, 2);
  ASSERT_EQ(page.HeadingStyleBox()->count(), 6);
  EXPECT_EQ(page.HeadingStyleBox()->itemText(4), QStringLiteral("Text Caption"));
}

TEST_F(NotePagesTest, ConfigurationNotesMarkTheConfiguration) {
  gConfigData->Tips.Notes.push_back(Note("Start Here"));
  // Mode 6 edits the configuration's tips, not a campaign, so a change marks gConfigData and the
  // window has no campaign.
  TCampaignMDIChild& w = Open(6);
  RGNoteEdit& page = NotePage("Start Here");
  page.NoteTextView()->setFocus();
  QTest::keyClicks(page.NoteTextView(), QStringLiteral("x"));
  EXPECT_TRUE(gConfigData->Changed);
  EXPECT_EQ(w.EditedCampaign(), nullptr);
}

TEST_F(NotePagesTest, TheCopyCommandCopiesTheNoteShown) {
  TCampaignMDIChild& w = Open(0, SmallCampaign());
  NotePage("Rumours");
  // Command 27601, routed to the tree, copies the note whose page is shown into the shared
  // configuration.
  ASSERT_TRUE(platform::qt::RouteCommand(w.Tree(), 27601));
  ASSERT_NE(gConfigData->CopiedNote, nullptr);
  EXPECT_EQ(gConfigData->CopiedNote->Title, "Rumours");
}

TEST_F(NotePagesTest, ATextPageStoresIntoItsText) {
  TCampaignMDIChild& w = Open(0, SmallCampaign());
  // Obtain makes the page without selecting any item.
  auto* page = dynamic_cast<RGTextEdit*>(w.PageHost()->Obtain("TextEdit"));
  ASSERT_NE(page, nullptr);
  std::string text;
  page->SetText(&text);
  // An empty text is replaced by "None", both in the string and in the view.
  EXPECT_EQ(text, "None");
  EXPECT_EQ(page->NoteTextView()->toPlainText(), QStringLiteral("None"));
  page->NoteTextView()->setPlainText(QStringLiteral("one\ntwo"));
  // A "\n" typed into the view is stored as "\r\n".
  EXPECT_EQ(text, "one\r\ntwo");
}

}  // namespace
