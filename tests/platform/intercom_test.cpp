// The mailbox page shared with another program: two mailboxes in one process act
// as the two programs, and the test maps the page itself to play a peer that
// writes whatever it likes.
#include "platform/intercom.h"

#include <fcntl.h>
#include <sys/mman.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cstring>
#include <string>

#include "tests/support/vellumar_test.h"

using namespace platform;

namespace {

// Gives each test its own shared-memory name and socket folder, made unique by the process id and
// a counter, so that tests in one run, or several runs at once, never meet.
class IntercomTest : public VellumarTest {
 protected:
  void SetUp() override {
    VellumarTest::SetUp();
    // The counter is static, so it keeps counting across every test in the process.
    static int counter = 0;
    const std::string id = std::to_string(::getpid()) + "-" + std::to_string(counter++);
    // Socket paths must stay short: the test folder's name may not.
    place.sharedName = "/vellumar-intercom-test-" + id;
    place.socketFolder = "/tmp/vlm-ic-" + id;
  }
  void TearDown() override {
    // Unmaps the test's own view, then unlinks the name and removes the socket folder, so that no
    // page or socket is left for the next test.
    if (raw_) ::munmap(raw_, kIntercomPageSize);
    ::shm_unlink(place.sharedName.c_str());
    std::filesystem::remove_all(place.socketFolder);
    VellumarTest::TearDown();
  }

  // The page as an outside program sees it.
  unsigned char* Raw() {
    if (!raw_) {
      // There is no O_CREAT here, so the page must already exist, made by a mailbox's Open or by
      // PreparePage. The mapping is made once and kept until TearDown, and closing the descriptor
      // does not undo it.
      int fd = ::shm_open(place.sharedName.c_str(), O_RDWR, 0);
      EXPECT_GE(fd, 0);
      void* view = ::mmap(nullptr, kIntercomPageSize, PROT_READ | PROT_WRITE, MAP_SHARED, fd, 0);
      ::close(fd);
      EXPECT_NE(view, MAP_FAILED);
      raw_ = static_cast<unsigned char*>(view);
    }
    return raw_;
  }
  // Reads four bytes as a little-endian unsigned value; the first four bytes of each half hold
  // that half's owner token.
  static std::uint32_t Le32(const unsigned char* p) {
    return std::uint32_t(p[0]) | std::uint32_t(p[1]) << 8 | std::uint32_t(p[2]) << 16 | std::uint32_t(p[3]) << 24;
  }
  // A page made by someone else, full of leftovers.
  void PreparePage(mode_t mode, unsigned char fill) {
    // O_EXCL makes the fixture the page's creator, so the mailbox finds a page whose mode it did
    // not choose.
    int fd = ::shm_open(place.sharedName.c_str(), O_RDWR | O_CREAT | O_EXCL, 0600);
    ASSERT_GE(fd, 0);
    // The mode is set with fchmod because the mode given to shm_open is reduced by the umask.
    ASSERT_EQ(::fchmod(fd, mode), 0);
    ASSERT_EQ(::ftruncate(fd, kIntercomPageSize), 0);
    ::close(fd);
    std::memset(Raw(), fill, kIntercomPageSize);
  }

  IntercomPlace place;

 private:
  unsigned char* raw_ = nullptr;
};

}  // namespace

TEST_F(IntercomTest, FirstOpenerTakesLowerHalfAndSecondLeavesThePageAsItIs) {
  // The first Open creates the page, takes offset 0 and writes its nonzero token into the first
  // four bytes, leaving every other byte zero.
  IntercomMailbox first, second;
  first.Open(place);
  ASSERT_TRUE(first.IsOpen());
  EXPECT_TRUE(first.Created());
  EXPECT_EQ(first.OwnHalfOffset(), 0u);
  unsigned char* page = Raw();
  EXPECT_EQ(Le32(page), first.Token());
  EXPECT_NE(first.Token(), 0u);
  for (std::size_t i = 4; i < kIntercomPageSize; ++i) ASSERT_EQ(page[i], 0) << "byte " << i;

  // These marks, written before the second Open, must survive it, which shows that a second opener
  // does not clear the page.
  page[100] = 'x';
  page[3000] = 'y';
  second.Open(place);
  ASSERT_TRUE(second.IsOpen());
  EXPECT_FALSE(second.Created());
  EXPECT_EQ(second.OwnHalfOffset(), kIntercomHalfSize);
  EXPECT_EQ(Le32(page), first.Token());
  // The second mailbox writes its token at the start of the upper half and leaves the first
  // mailbox's token in place.
  EXPECT_EQ(Le32(page + kIntercomHalfSize), second.Token());
  EXPECT_EQ(page[100], 'x');
  EXPECT_EQ(page[3000], 'y');
}

TEST_F(IntercomTest, PageIsTheUsersAloneAndForeignPagesAreRefused) {
  IntercomMailbox box;
  box.Open(place);
  ASSERT_TRUE(box.IsOpen());
  struct stat st {};
  // Shared-memory objects appear under /dev/shm on Linux, so a plain stat can check the page's
  // type, mode, owner and size.
  ASSERT_EQ(::stat(("/dev/shm" + place.sharedName).c_str(), &st), 0);
  EXPECT_TRUE(S_ISREG(st.st_mode));
  EXPECT_EQ(st.st_mode & 07777, 0600u);
  EXPECT_EQ(st.st_uid, ::geteuid());
  EXPECT_EQ(st.st_size, static_cast<off_t>(kIntercomPageSize));
  ASSERT_EQ(::stat(place.socketFolder.c_str(), &st), 0);
  EXPECT_EQ(st.st_mode & 07777, 0700u);
  // Each open mailbox has a socket in the socket folder, named after its token.
  ASSERT_EQ(::stat(IntercomSocketPath(place.socketFolder, box.Token()).c_str(), &st), 0);
  EXPECT_TRUE(S_ISSOCK(st.st_mode));
  box.Close();
  // The last owner out removes the page.
  EXPECT_NE(::stat(("/dev/shm" + place.sharedName).c_str(), &st), 0);
}

TEST_F(IntercomTest, PageOthersMayReadIsNotOpened) {
  PreparePage(0644, 0);
  IntercomMailbox box;
  box.Open(place);
  EXPECT_FALSE(box.IsOpen());
  // A mailbox that failed to open answers Send with 2 and Receive with 1, the same codes as "no
  // peer" and "nothing waiting" in the message tests.
  EXPECT_EQ(box.Send(1, "x"), 2);
  std::int32_t value = 7;
  std::string text = "kept";
  EXPECT_EQ(box.Receive(value, text), 1);
}

TEST_F(IntercomTest, SocketFolderOthersMayEnterIsRefused) {
  std::filesystem::create_directories(place.socketFolder);
  ::chmod(place.socketFolder.c_str(), 0755);
  IntercomMailbox box;
  box.Open(place);
  EXPECT_FALSE(box.IsOpen());
}

TEST_F(IntercomTest, PageLeftByOwnersThatAreGoneIsTakenOverAsNew) {
  // The mode is right, but the page is filled with 0xAB bytes, so both halves hold tokens with no
  // sockets behind them. The opener then counts itself as the creator, writes its own token and
  // zeroes the rest.
  PreparePage(0600, 0xAB);
  IntercomMailbox box;
  box.Open(place);
  ASSERT_TRUE(box.IsOpen());
  EXPECT_TRUE(box.Created());
  EXPECT_EQ(Le32(Raw()), box.Token());
  EXPECT_EQ(Raw()[kIntercomTextOffset], 0);
  EXPECT_EQ(Raw()[kIntercomPageSize - 1], 0);
}

TEST_F(IntercomTest, MessagesTravelBetweenTheHalves) {
  IntercomMailbox first, second;
  first.Open(place);
  // Nobody owns the other half yet.
  EXPECT_EQ(first.Send(5, "nobody"), 2);
  EXPECT_EQ(Raw()[kIntercomHalfSize + kIntercomWaitingOffset], 0);
  second.Open(place);
  EXPECT_EQ(second.TakeNotifications(), 0);

  // A delivered message returns 0 and puts the value at the value offset, the text with a
  // terminating zero at the text offset, and 1 in the waiting flag.
  ASSERT_EQ(first.Send(101, "Encounter Selection"), 0);
  const unsigned char* upper = Raw() + kIntercomHalfSize;
  EXPECT_EQ(Le32(upper + kIntercomValueOffset), 101u);
  EXPECT_STREQ(reinterpret_cast<const char*>(upper + kIntercomTextOffset), "Encounter Selection");
  EXPECT_EQ(upper[kIntercomWaitingOffset], 1);
  // Each delivery counts as one notification; taking them resets the count, which is why the
  // turned-away send below finds 0.
  EXPECT_EQ(second.TakeNotifications(), 1);

  // The earlier message waits: a second one is turned away and writes nothing.
  EXPECT_EQ(first.Send(102, "later"), 1);
  EXPECT_EQ(Le32(upper + kIntercomValueOffset), 101u);
  EXPECT_STREQ(reinterpret_cast<const char*>(upper + kIntercomTextOffset), "Encounter Selection");
  EXPECT_EQ(second.TakeNotifications(), 0);

  std::int32_t value = 0;
  std::string text;
  // Receiving a message copies it out and clears the waiting flag, so the next Receive finds
  // nothing.
  ASSERT_EQ(second.Receive(value, text), 0);
  EXPECT_EQ(value, 101);
  EXPECT_EQ(text, "Encounter Selection");
  EXPECT_EQ(upper[kIntercomWaitingOffset], 0);
  value = -3;
  text = "unchanged";
  // With nothing waiting, Receive returns 1 and leaves both outputs as they were.
  EXPECT_EQ(second.Receive(value, text), 1);
  EXPECT_EQ(value, -3);
  EXPECT_EQ(text, "unchanged");

  // And back the other way, with a negative value.
  ASSERT_EQ(second.Send(-7, "back"), 0);
  EXPECT_EQ(first.TakeNotifications(), 1);
  ASSERT_EQ(first.Receive(value, text), 0);
  EXPECT_EQ(value, -7);
  EXPECT_EQ(text, "back");

  // A busy owner takes nothing; setting it busy drops what waited.
  second.SetBusy(true);
  EXPECT_EQ(first.Send(1, "busy"), 1);
  second.SetBusy(false);
  ASSERT_EQ(first.Send(2, "dropped"), 0);
  second.SetBusy(true);
  EXPECT_EQ(second.Receive(value, text), 1);
  second.SetBusy(false);

  // After the peer closes, sends find nobody.
  second.Close();
  // Close zeroes the token in its own half; that is what makes the next send find nobody.
  EXPECT_EQ(Le32(upper), 0u);
  EXPECT_EQ(first.Send(3, "gone"), 2);
}

TEST_F(IntercomTest, OwnerThatIsGoneCountsAsNoOwner) {
  IntercomMailbox first;
  first.Open(place);
  // A token with no socket behind it: a crashed peer, or one never there.
  unsigned char* upper = Raw() + kIntercomHalfSize;
  // Any nonzero token with no socket behind it counts as an owner that is gone.
  upper[0] = 0x78;
  upper[1] = 0x56;
  upper[2] = 0x34;
  upper[3] = 0x12;
  EXPECT_EQ(first.Send(1, "anyone?"), 2);
  EXPECT_EQ(upper[kIntercomWaitingOffset], 0);
}

TEST_F(IntercomTest, PeerTextWithoutTerminatorIsReadBoundedInEitherHalf) {
  IntercomMailbox first, second;
  first.Open(place);
  second.Open(place);
  for (IntercomMailbox* box : {&first, &second}) {
    unsigned char* own = Raw() + box->OwnHalfOffset();
    // Fills the whole text field with no terminator, as a careless peer might. Receive must stop
    // at the field's end, giving exactly kIntercomTextField characters.
    std::memset(own + kIntercomTextOffset, 'A', kIntercomTextField);
    // Only the low byte is set; the value's other three bytes are still zero from when the page
    // was created, so the value reads as 9.
    own[kIntercomValueOffset] = 9;
    own[kIntercomWaitingOffset] = 1;
    std::int32_t value = 0;
    std::string text;
    ASSERT_EQ(box->Receive(value, text), 0);
    EXPECT_EQ(value, 9);
    EXPECT_EQ(text, std::string(kIntercomTextField, 'A'));
  }
}

TEST_F(IntercomTest, TextsAreCutToTheFieldAndTravelAsWindows1252) {
  IntercomMailbox first, second;
  first.Open(place);
  second.Open(place);
  const unsigned char* upper = Raw() + kIntercomHalfSize;
  std::int32_t value = 0;
  std::string text;

  // A 5000-character text is cut to kIntercomMaxText characters, and the byte just after them is
  // the terminator.
  ASSERT_EQ(first.Send(1, std::string(5000, 'z')), 0);
  EXPECT_EQ(upper[kIntercomTextOffset + kIntercomMaxText], 0);
  ASSERT_EQ(second.Receive(value, text), 0);
  EXPECT_EQ(text, std::string(kIntercomMaxText, 'z'));

  // The UTF-8 text is stored as Windows-1252: É becomes the single byte 0xC9. The euro sign
  // survives the round trip, while the last character, which Windows-1252 lacks, comes back as
  // '?'.
  ASSERT_EQ(first.Send(2, "Élan \xE2\x82\xAC \xE4\xB8\xAD"), 0);
  EXPECT_EQ(upper[kIntercomTextOffset], 0xC9);
  ASSERT_EQ(second.Receive(value, text), 0);
  EXPECT_EQ(text, "Élan \xE2\x82\xAC ?");

  // A peer that writes UTF-8 is read as UTF-8.
  std::string utf8 = "Ça va";
  // Sending an empty text sets the waiting flag; the peer's UTF-8 bytes are then written straight
  // into the field, and the text received equals them unchanged.
  ASSERT_EQ(first.Send(3, ""), 0);
  std::memcpy(Raw() + kIntercomHalfSize + kIntercomTextOffset, utf8.c_str(), utf8.size() + 1);
  ASSERT_EQ(second.Receive(value, text), 0);
  EXPECT_EQ(text, utf8);
}
