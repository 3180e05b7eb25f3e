// Where the keyboard is in a configuration editor: in its tree when it opens and
// while the user moves through the tree, so that typing there never edits the
// page shown beside it; Tab or a click takes the user into the page.
#include <QAction>
#include <QApplication>
#include <QMdiSubWindow>
#include <QTest>

#include "editors/ui/feat_edit.h"
#include "platform/qt/command_actions.h"
#include "resources/command_ids.h"
#include "shell/main_frame.h"
#include "shell/mdi_client.h"
#include "tests/editors_ui/race_feat_skill_fixture.h"
#include "tests/support_ui/shell_fixture.h"

namespace {

class EditorFocusTest : public RaceFeatSkillPagesTest {
 protected:
  FeatData& Feat(int i) { return gConfigData->Feats[static_cast<std::size_t>(i)]; }
  static QWidget* Focus() { return QApplication::focusWidget(); }
};

TEST_F(EditorFocusTest, TheTreeKeepsTheKeysWhileItsItemsAreChosenAndTabGoesIntoThePage) {
  TCampaignMDIChild& w = Open(1);
  ASSERT_TRUE(ClickItem(Item("Alertness")));
  auto& page = ShownPage<RGFeatEdit>("FeatEdit");
  EXPECT_EQ(page.Feat(), &Feat(0));
  EXPECT_EQ(Focus(), w.Tree()) << "a click in the tree moved the focus";

  // Down chooses the next feat; letters typed then search the tree, not the name.
  Key(Qt::Key_Down);
  ASSERT_EQ(Tree().Selected(), Item("Weapon Focus"));
  EXPECT_EQ(page.Feat(), &Feat(1));
  EXPECT_EQ(Focus(), w.Tree());
  QTest::keyClicks(w.Tree(), QStringLiteral("ew"));
  EXPECT_EQ(Feat(0).Name, "Alertness");
  EXPECT_EQ(Feat(1).Name, "Weapon Focus");
  EXPECT_FALSE(gConfigData->Changed);

  // Tab goes to the page's first stop; a click in the tree brings the keys back.
  ASSERT_TRUE(ClickItem(Item("Weapon Focus")));
  Key(Qt::Key_Tab);
  EXPECT_EQ(Focus(), page.NameEdit()->Field());
  ASSERT_TRUE(ClickItem(Item("Alertness")));
  EXPECT_EQ(Focus(), w.Tree());
  EXPECT_EQ(page.Feat(), &Feat(0));
}

class EditorFocusProgramTest : public ShellTest {
 protected:
  void StartActive() {
    Start();
    app->MainWindow()->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(app->MainWindow()));
  }
  static void Key(Qt::Key key) { QTest::keyClick(QApplication::focusWidget(), key); }
  bool FindEnabled() {
    app->MainWindow()->Actions().RefreshAll();
    return ActionOf(resources::CM_EDITFIND)->isEnabled();
  }
};

TEST_F(EditorFocusProgramTest, AnEditorOpensWithTheKeysInItsTreeAndFindStaysAtHand) {
  StartActive();
  Run(resources::CM_EDITCHARACTERCONFIG);
  TCampaignMDIChild* editor = ActiveEditor();
  ASSERT_NE(editor, nullptr);
  EXPECT_EQ(QApplication::focusWidget(), editor->Tree());
  EXPECT_TRUE(FindEnabled());

  // With no page shown, Tab has nowhere to go and the keys stay in the tree.
  Key(Qt::Key_Tab);
  EXPECT_EQ(QApplication::focusWidget(), editor->Tree());

  // Typed letters choose items; a page shown for one leaves the keys, and Find, with the tree.
  QTest::keyClicks(QApplication::focusWidget(), QStringLiteral("Feats"));
  RGEditorTree& tree = editor->Editor().Tree.Tree;
  ASSERT_NE(tree.Selected(), nullptr);
  EXPECT_EQ(tree.Selected()->Label(), "Feats");
  Key(Qt::Key_Right);
  Key(Qt::Key_Down);
  Key(Qt::Key_Right);
  Key(Qt::Key_Down);
  ASSERT_EQ(RGEditorTree::GetNodeKind(tree.Selected()), NK_FEAT) << tree.Selected()->Label();
  const std::string feat = tree.Selected()->Label();
  auto* page = dynamic_cast<RGFeatEdit*>(editor->GetShownPage());
  ASSERT_NE(page, nullptr);
  EXPECT_EQ(QApplication::focusWidget(), editor->Tree());
  EXPECT_TRUE(FindEnabled());
  EXPECT_EQ(page->NameEdit()->Field()->text().toStdString(), feat);
  EXPECT_FALSE(gConfigData->Changed);
}

}  // namespace
