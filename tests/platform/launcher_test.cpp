/*
 * Tests the desktop opener and the choice of launcher. OpenerArgument decides which targets are
 * passed on to the opener program, and how: web and file addresses stay as they are, existing
 * paths become absolute, and anything else is refused. Open reports refusals and failures as codes
 * of 32 or below and a started opener as a code above 32. A reporting script and a FIFO show that
 * the target arrives as exactly one argument, and an opener's exit status of 3 reaches the failure
 * sink. An installed Launcher replaces the desktop one until nullptr is installed.
 */
#include "platform/launcher.h"

#include <sys/stat.h>

#include <chrono>
#include <fstream>
#include <future>
#include <sstream>

#include "platform/folders.h"
#include "tests/support/vellumar_test.h"

namespace {

using platform::DesktopOpener;

class LauncherTest : public VellumarTest {
 protected:
  // An opener that writes its argument count and first argument into a pipe,
  // so that the test waits for it by reading instead of sleeping.
  std::filesystem::path MakeReportingOpener() {
    pipe_ = TempPath("report");
    EXPECT_EQ(::mkfifo(pipe_.c_str(), 0600), 0);
    auto script = TempPath("opener.sh");
    // The script writes "$#|$1" into the pipe. Opening the pipe for writing blocks until
    // ReadReport opens it for reading, and the single quotes keep the path as one word.
    std::ofstream(script) << "#!/bin/sh\nprintf '%s|%s' \"$#\" \"$1\" > '" << pipe_.string() << "'\n";
    std::filesystem::permissions(script, std::filesystem::perms::owner_all);
    return script;
  }
  std::string ReadReport() {
    // Opening the FIFO blocks until the script opens it, and reading rdbuf returns once the script
    // closes it.
    std::ifstream in(pipe_);
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
  }

 private:
  std::filesystem::path pipe_;
};

TEST_F(LauncherTest, OnlyWebAndFileAddressesAndExistingPathsAreOpened) {
  std::ofstream(TempPath("sheet one.html")) << "x";
  const std::string absolute = TempPath("sheet one.html").string();
  struct Case {
    std::string target;
    std::string argument;  // empty: refused
  } cases[] = {
      {"https://vellumar.example/a b?q=\"x\"", "https://vellumar.example/a b?q=\"x\""},
      {"HTTP://vellumar.example/", "HTTP://vellumar.example/"},
      {"file:///tmp/VMHelp.html#topic-4", "file:///tmp/VMHelp.html#topic-4"},
      {"sheet one.html", absolute},  // relative to the current folder
      {absolute, absolute},
      {"mailto:someone@vellumar.example", ""},
      {"javascript:alert(1)", ""},
      {"ftp://vellumar.example/", ""},
      {"https://", ""},
      {"missing.html", ""},
      {"--help", ""},
      {"", ""},
  };
  // http and https in any case and file addresses pass unchanged, and an existing relative path is
  // made absolute. Other schemes, a scheme with no host, missing files, option-like text and the
  // empty string all give an empty result.
  for (const auto& c : cases) EXPECT_EQ(DesktopOpener::OpenerArgument(c.target), c.argument) << c.target;
}

TEST_F(LauncherTest, RefusedTargetsAndAMissingOpenerFail) {
  DesktopOpener opener(MakeReportingOpener().string());
  // A refused scheme and a missing file give different codes.
  EXPECT_EQ(opener.Open("mailto:someone@vellumar.example"), platform::kOpenAccessDenied);
  EXPECT_EQ(opener.Open("no such file.html"), platform::kOpenFileNotFound);
  DesktopOpener missing("vellumar-no-such-opener");
  // An opener program that cannot be found gives a result of 32 or below.
  EXPECT_LE(missing.Open("https://vellumar.example/"), 32);
}

TEST_F(LauncherTest, TheTargetReachesTheOpenerAsOneArgument) {
  DesktopOpener opener(MakeReportingOpener().string());
  // The spaces, quotes, semicolon and $HOME would split or expand if they passed through a shell;
  // a report of "1|" plus the whole target shows that they arrived as a single argument.
  const std::string target = "https://vellumar.example/a b?x=\"1 2\";rm -rf $HOME";
  ASSERT_GT(opener.Open(target), 32);
  EXPECT_EQ(ReadReport(), "1|" + target);
}

// xdg-open ends with status 3 when it finds no program to open the target with.
TEST_F(LauncherTest, AnOpenerThatFindsNothingToOpenWithIsReported) {
  const auto script = TempPath("nothing.sh");
  std::ofstream(script) << "#!/bin/sh\nexit 3\n";
  std::filesystem::permissions(script, std::filesystem::perms::owner_all);
  std::promise<std::string> reported;
  std::future<std::string> told = reported.get_future();
  // The promise lets the test wait up to a minute for the report, instead of assuming it arrives
  // before Open returns.
  platform::SetOpenFailureSink([&reported](const std::string& target) { reported.set_value(target); });
  DesktopOpener opener(script.string());
  // The opener still starts, so Open reports success; its exit status of 3 is what reaches the
  // sink.
  ASSERT_GT(opener.Open("https://vellumar.example/page"), 32);
  ASSERT_EQ(told.wait_for(std::chrono::minutes(1)), std::future_status::ready);
  EXPECT_EQ(told.get(), "https://vellumar.example/page");
  // Clears the sink so that the lambda, which holds a reference to the local promise, is not
  // called after the test ends.
  platform::SetOpenFailureSink(nullptr);
}

TEST_F(LauncherTest, AnInstalledLauncherStandsInUntilRemoved) {
  struct Fake : platform::Launcher {
    int Open(const std::string&) override { return 99; }
  } fake;
  platform::InstallLauncher(&fake);
  EXPECT_EQ(platform::DesktopLauncher().Open("x"), 99);
  platform::InstallLauncher(nullptr);
  // Once nullptr is installed, DesktopLauncher no longer returns the fake.
  EXPECT_NE(&platform::DesktopLauncher(), static_cast<platform::Launcher*>(&fake));
}

}  // namespace
