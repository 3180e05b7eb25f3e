// The campaign window's size and state as the running program keeps them: the
// state a window is closed in (maximised, minimised or normal) is the state the
// next campaign window opens in, new or opened from a file.
#include <QApplication>
#include <QMdiSubWindow>
#include <functional>
#include <string>
#include <vector>

#include "campaign/campaign.h"
#include "campaign/ui/campaign_window.h"
#include "platform/ini.h"
#include "platform/window_settings.h"
#include "resources/command_ids.h"
#include "shell/mdi_client.h"
#include "tests/support_ui/shell_fixture.h"

namespace {

class CampaignWindowPlacementTest : public ShellTest {
 protected:
  QMdiSubWindow* ActiveFrame() const {
    TCampaignMDIChild* window = ActiveEditor();
    return window ? qobject_cast<QMdiSubWindow*>(window->parentWidget()) : nullptr;
  }

  // Closes the active window as its close box does; its settings are written once it is gone.
  void CloseActive() {
    QMdiSubWindow* frame = ActiveFrame();
    ASSERT_NE(frame, nullptr);
    frame->close();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    ASSERT_EQ(ActiveEditor(), nullptr);
  }

  static std::string SavedState() {
    return platform::GetProfileString(platform::VellumarIniFile(), "Campaign Window", "State", "");
  }
};

TEST_F(CampaignWindowPlacementTest, TheNextWindowOpensInTheStateTheLastClosedIn) {
  Start();
  const std::string campaignFile = TempPath("Kept.XML").string();
  {
    Campaign kept(0);
    kept.Name = "Kept";
    ASSERT_TRUE(kept.WriteXmlFile(campaignFile));
  }
  struct Case {
    std::string how;
    std::function<void(QMdiSubWindow&)> leave;
    std::string saved;
  };
  const std::vector<Case> cases = {
      {"maximised", [](QMdiSubWindow& frame) { frame.showMaximized(); }, "2"},
      // Each case starts from the state the case before left.
      {"normal", [](QMdiSubWindow& frame) { frame.showNormal(); }, "1"},
      {"minimised", [](QMdiSubWindow& frame) { frame.showMinimized(); }, "0"},
      {"maximised again", [](QMdiSubWindow& frame) { frame.showMaximized(); }, "2"},
  };
  // Each way a campaign window opens: a new campaign, and a campaign file.
  const std::vector<std::pair<std::string, std::function<void()>>> openings = {
      {"new", [this] { Run(resources::CM_NEWCAMPAIGN); }},
      {"file", [this, campaignFile] { app->Client()->OpenFile(campaignFile); }},
  };
  for (const Case& c : cases) {
    for (const auto& [opening, open] : openings) {
      const std::string what = c.how + ", " + opening;
      Run(resources::CM_NEWCAMPAIGN);
      ASSERT_NE(ActiveFrame(), nullptr) << what;
      c.leave(*ActiveFrame());
      QCoreApplication::processEvents();
      CloseActive();
      EXPECT_EQ(SavedState(), c.saved) << what;

      open();
      QMdiSubWindow* frame = ActiveFrame();
      ASSERT_NE(frame, nullptr) << what;
      EXPECT_EQ(frame->isMaximized(), c.saved == "2") << what;
      EXPECT_EQ(frame->isMinimized(), c.saved == "0") << what;
      // Opened in that state, it is also closed in it.
      CloseActive();
      EXPECT_EQ(SavedState(), c.saved) << what;
    }
  }
}

// The user's way: the campaign window maximised, another window opened over it
// (maximised like it), then Window > Close All. The campaign window was put back
// to normal behind the other one, not by the user: it still opens maximised.
TEST_F(CampaignWindowPlacementTest, AWindowClosedBehindAMaximisedOneOpensMaximised) {
  Start();
  Run(resources::CM_NEWCAMPAIGN);
  ASSERT_NE(ActiveFrame(), nullptr);
  ActiveFrame()->showMaximized();
  Run(resources::CM_NEWCHARACTER);
  ASSERT_EQ(ActiveEditor(), nullptr);  // the character window is in front
  Run(resources::CM_CLOSECHILDREN);
  QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
  ASSERT_TRUE(app->Client()->subWindowList().isEmpty());
  EXPECT_EQ(SavedState(), "2");

  Run(resources::CM_NEWCAMPAIGN);
  ASSERT_NE(ActiveFrame(), nullptr);
  EXPECT_TRUE(ActiveFrame()->isMaximized());
}

TEST_F(CampaignWindowPlacementTest, ACharacterWindowClosedBehindAMaximisedCampaignOpensMaximised) {
  Start();
  Run(resources::CM_NEWCHARACTER);
  QMdiSubWindow* character = app->Client()->activeSubWindow();
  ASSERT_NE(character, nullptr);
  character->showMaximized();
  Run(resources::CM_NEWCAMPAIGN);
  ASSERT_NE(ActiveFrame(), nullptr);
  ActiveFrame()->showMaximized();
  Run(resources::CM_CLOSECHILDREN);
  QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
  ASSERT_TRUE(app->Client()->subWindowList().isEmpty());
  EXPECT_EQ(platform::GetProfileString(platform::VellumarIniFile(), "Chargen Window", "State", ""), "2");

  Run(resources::CM_NEWCHARACTER);
  ASSERT_NE(app->Client()->activeSubWindow(), nullptr);
  EXPECT_TRUE(app->Client()->activeSubWindow()->isMaximized());
}

}  // namespace
