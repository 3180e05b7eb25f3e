// The MDI client's end of the mailbox: a peer program's message reaches every
// document window as 7814.
#include "shell/intercom_relay.h"

#include <sys/mman.h>
#include <unistd.h>

#include <QCoreApplication>
#include <QWidget>
#include <chrono>
#include <vector>

#include "platform/intercom.h"
#include "platform/qt/command_router.h"
#include "platform/qt/intercom_notifier.h"
#include "shell/mdi_client.h"
#include "tests/support_ui/shell_fixture.h"

namespace {

// A document window that keeps what the client hands it.
class MailWindow : public QWidget, public platform::qt::CommandTarget {
 public:
  MailWindow() {
    // Each WM_INTERCOM_MSG's LPARAM is read as a pointer to an RGIntercomMsg; its value and text
    // are copied into `received` at once, and the WPARAM into `wParams`, so the two vectors grow
    // in step, one entry per message.
    Responses().OnMessage(WM_INTERCOM_MSG, [this](platform::qt::WPARAM w, platform::qt::LPARAM l) {
      auto* message = reinterpret_cast<RGIntercomMsg*>(l);
      received.push_back({message->value, message->text});
      wParams.push_back(w);
      return platform::qt::LRESULT{0};
    });
  }
  std::vector<RGIntercomMsg> received;
  std::vector<platform::qt::WPARAM> wParams;
};

class IntercomRelayTest : public ShellTest {
 protected:
  void SetUp() override {
    ShellTest::SetUp();
    // The process id in both names keeps test processes running side by side from sharing one
    // mailbox.
    const std::string id = std::to_string(::getpid());
    // The place in force before is kept so TearDown can put it back.
    before = platform::CurrentIntercomPlace();
    place = {"/vellumar-relay-test-" + id, "/tmp/vlm-relay-" + id};
    platform::SetIntercomPlace(place);
  }
  void TearDown() override {
    // The shell goes down first, giving up its half, and only then are the shared memory name and
    // socket folder removed, so the next test starts with neither.
    ShellTest::TearDown();
    platform::SetIntercomPlace(before);
    ::shm_unlink(place.sharedName.c_str());
    std::filesystem::remove_all(place.socketFolder);
  }

  // Runs the event loop until `done` or ten seconds have passed.
  template <typename Done>
  bool RunUntil(Done done) {
    // Events are waited for in slices of at most 50 ms; `done` is checked once more after the loop
    // so a message that lands at the deadline still counts.
    auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(10);
    while (!done() && std::chrono::steady_clock::now() < deadline)
      QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents, 50);
    return done();
  }

  platform::IntercomPlace place;
  platform::IntercomPlace before;
};

}  // namespace

TEST_F(IntercomRelayTest, PeerMessageReachesEveryDocumentWindow) {
  RGVellumar& vellumar = Start(true);
  auto* first = new MailWindow;
  auto* second = new MailWindow;
  vellumar.Client()->OpenChild(first, 1001);
  vellumar.Client()->OpenChild(second, 1001);
  ASSERT_TRUE(platform::ProcessIntercom().IsOpen());
  // No peer existed yet, so the program's own mailbox is the one that created the page.
  EXPECT_TRUE(platform::ProcessIntercom().Created());

  platform::IntercomMailbox peer;
  peer.Open(place);
  ASSERT_EQ(peer.Send(101, "Encounter Selection"), 0);
  ASSERT_TRUE(RunUntil([&] { return second->received.size() == 1; }));
  for (MailWindow* window : {first, second}) {
    ASSERT_EQ(window->received.size(), 1u);
    EXPECT_EQ(window->received[0].value, 101);
    EXPECT_EQ(window->received[0].text, "Encounter Selection");
    EXPECT_EQ(window->wParams[0], 0u);
  }
  // The client's half is free again for the next message.
  EXPECT_EQ(peer.Send(102, "next"), 0);
  ASSERT_TRUE(RunUntil([&] { return first->received.size() == 2; }));
  EXPECT_EQ(first->received[1].value, 102);

  // The program answers the peer through the same page.
  ASSERT_TRUE((RGIntercomMsg{7, std::string(3000, 'q')}.Send()));
  std::int32_t value = 0;
  std::string text;
  ASSERT_EQ(peer.Receive(value, text), 0);
  EXPECT_EQ(value, 7);
  EXPECT_EQ(text, std::string(1023, 'q'));
}

TEST_F(IntercomRelayTest, WakeUpWithNothingWaitingBroadcastsNothing) {
  RGVellumar& vellumar = Start(true);
  auto* window = new MailWindow;
  vellumar.Client()->OpenChild(window, 1001);
  // A wake-up with no message waiting is still answered nonzero, and no window receives anything.
  EXPECT_NE(platform::qt::SendMessage(vellumar.Client(), platform::qt::WM_INTERCOM), 0);
  EXPECT_TRUE(window->received.empty());
}

TEST_F(IntercomRelayTest, ClientGoingAwayGivesUpItsHalf) {
  Start(true);
  platform::IntercomMailbox peer;
  peer.Open(place);
  // The program already made the page, so this peer only joins it.
  EXPECT_FALSE(peer.Created());
  app.reset();
  EXPECT_FALSE(platform::ProcessIntercom().IsOpen());
  // Once the client is gone, a send is expected to return 2 rather than 0.
  EXPECT_EQ(peer.Send(1, "anyone?"), 2);
}
