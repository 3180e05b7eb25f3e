// The virtual display the screen tests run on: a program that connects just as
// the display's last client leaves is served. Under load two test runs side by
// side delay the server, so both happen in one of its turns; a server that
// starts over when its last client leaves would drop the newcomer with the rest.
#include <gtest/gtest.h>
#include <poll.h>
#include <signal.h>
#include <sys/socket.h>
#include <sys/un.h>
#include <unistd.h>

#include <cstddef>
#include <cstring>
#include <string>

#include "tests/support_ui/xvfb_session.h"

namespace {

// A connection to the display's socket with its setup request sent; -1 when it cannot be made.
int SendDisplaySetup(const std::string& display) {
  const int fd = ::socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0);
  if (fd < 0) return -1;
  sockaddr_un address{};
  address.sun_family = AF_UNIX;
  const std::string name = "/tmp/.X11-unix/X" + display.substr(1);
  std::memcpy(address.sun_path + 1, name.data(), name.size());  // the abstract name: a leading zero byte
  const auto length = static_cast<socklen_t>(offsetof(sockaddr_un, sun_path) + 1 + name.size());
  // Byte order "l", protocol 11.0, no authorization.
  const unsigned char setup[12] = {'l', 0, 11, 0, 0, 0, 0, 0, 0, 0, 0, 0};
  if (::connect(fd, reinterpret_cast<const sockaddr*>(&address), length) != 0 ||
      ::write(fd, setup, sizeof setup) != static_cast<ssize_t>(sizeof setup)) {
    ::close(fd);
    return -1;
  }
  return fd;
}

// Whether the server accepted the connection: the first byte of its answer is 1.
bool SetupAccepted(int fd) {
  pollfd ready{fd, POLLIN, 0};
  unsigned char status = 0;
  return ::poll(&ready, 1, 60000) == 1 && ::read(fd, &status, 1) == 1 && status == 1;
}

}  // namespace

TEST(VirtualDisplay, AProgramConnectingAsTheLastClientLeavesIsServed) {
  XvfbSession screen;
  ASSERT_FALSE(screen.Display().empty()) << "Xvfb could not be started";
  // Each round holds the server still while its only client leaves and another
  // arrives, so that it finds both when it runs again.
  for (int round = 0; round < 40; ++round) {
    const int leaving = SendDisplaySetup(screen.Display());
    ASSERT_TRUE(leaving >= 0 && SetupAccepted(leaving)) << "round " << round;
    ASSERT_EQ(::kill(screen.ServerProcess(), SIGSTOP), 0);
    ::close(leaving);
    const int arriving = SendDisplaySetup(screen.Display());
    ::kill(screen.ServerProcess(), SIGCONT);
    ASSERT_GE(arriving, 0) << "round " << round;
    const bool served = SetupAccepted(arriving);
    ::close(arriving);
    ASSERT_TRUE(served) << "the program arriving in round " << round << " was dropped";
  }
}
