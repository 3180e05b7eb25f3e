#include "shell/help_links.h"

#include <fstream>
#include <optional>
#include <regex>
#include <set>
#include <string>
#include <vector>

#include "platform/folders.h"
#include "platform/text_file.h"
#include "tests/shell_services/recording_launcher.h"
#include "tests/support/vellumar_test.h"

namespace {

class HelpLinksTest : public VellumarTest {
 protected:
  // Creates the Help folder and a minimal contents page, so the help file exists.
  void InstallHelpFile() {
    std::filesystem::create_directories(HelpFile().parent_path());
    std::ofstream(HelpFile()) << "<html></html>";
  }
  // The failure must show exactly two ui calls, the error box first and then the status line; the
  // ASSERT stops the test before it indexes a shorter list.
  void ExpectNoHelpReported() {
    ASSERT_EQ(ui.calls.size(), 2u);
    EXPECT_EQ(ui.calls[0].kind, "MessageBox");
    EXPECT_EQ(ui.calls[0].text, "No help for that topic was found.  Contact technical support for information.");
    EXPECT_EQ(ui.calls[0].caption, "Invalid Help");
    EXPECT_EQ(ui.calls[0].flags, platform::MB_OK | platform::MB_ICONERROR);
    EXPECT_EQ(ui.calls[1].kind, "StatusText");
    EXPECT_EQ(ui.calls[1].text, "Non-Terminal Error: No help topic found.");
  }
  // Built from the fixture's ui, the launcher installs itself as the platform launcher and removes
  // itself on destruction.
  RecordingLauncher launcher{ui};
};

TEST_F(HelpLinksTest, HelpCommandsOpenTheirTopicsInTheHelpFile) {
  InstallHelpFile();
  struct Case {
    void (*command)();
    int topic;
  } cases[] = {{CmHelpContents, 600}, {CmHelpIndex, 601}, {CmHelpUsing, 4}};
  for (const auto& c : cases) {
    // Cleared for each command, so each command is checked on its own.
    launcher.opened.clear();
    c.command();
    ASSERT_EQ(launcher.opened.size(), 1u) << c.topic;
    EXPECT_EQ(launcher.opened[0].target, HelpTopicAddress(c.topic));
  }
  EXPECT_TRUE(ui.calls.empty());
  EXPECT_EQ(HelpTopicAddress(4), "file://" + HelpFile().string() + "#topic-4");
}

TEST_F(HelpLinksTest, WithoutAHelpFileNothingStartsAndTheUserIsTold) {
  // No help file was installed, so the command hands nothing to the launcher.
  CmHelpUsing();
  EXPECT_TRUE(launcher.opened.empty());
  ExpectNoHelpReported();
}

TEST_F(HelpLinksTest, AHelpFileNothingCanOpenIsReportedTheSameWay) {
  InstallHelpFile();
  // The help file exists but the launcher reports that nothing can open it; the address is still
  // handed over once, then the failure is shown as for a missing file.
  launcher.result = platform::kOpenNoAssociation;
  ShowHelpTopic(23000);
  ASSERT_EQ(launcher.opened.size(), 1u);
  ExpectNoHelpReported();
}

TEST_F(HelpLinksTest, TheHelpAddressEncodesBlanksAndOtherSigns) {
  auto folder = TempPath("My Programs #1");
  std::filesystem::create_directories(folder);
  platform::SetProgramFolder(folder);
  // The blank becomes %20 and the # becomes %23, so "My Programs #1" gives My%20Programs%20%231;
  // an unencoded # would start the fragment inside the folder name.
  EXPECT_EQ(HelpTopicAddress(600), "file://" + Folder().string() + "/My%20Programs%20%231/Help/VMHelp.html#topic-600");
}

TEST_F(HelpLinksTest, ATopicOpensThePageThatHoldsItsAnchorElseTheContents) {
  std::filesystem::create_directories(HelpFolder());
  std::ofstream(HelpFile()) << "<h1 id=\"topic-600\">Contents</h1>";
  // A single page can hold several anchors, so both 23000 and 107 lead to it.
  std::ofstream(HelpFolder() / "character-window.html") << "<h1 id=\"topic-23000\">Character</h1><p id=\"topic-107\">";
  // Not a page, and a page that only mentions a topic without its anchor.
  std::ofstream(HelpFolder() / "notes.txt") << "id=\"topic-5\"";
  // about.html names topic-1070 only in text, not as id="topic-1070", and the id="topic-107" in
  // character-window.html must not count as a match; so 1070 also falls back to the contents file.
  std::ofstream(HelpFolder() / "about.html") << "see topic-1070";
  struct Case {
    int topic;
    std::filesystem::path page;
  } cases[] = {{23000, HelpFolder() / "character-window.html"},
               {107, HelpFolder() / "character-window.html"},
               {600, HelpFile()},
               {5, HelpFile()},
               {1070, HelpFile()}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.topic);
    EXPECT_EQ(HelpPageOfTopic(c.topic), c.page);
    launcher.opened.clear();
    ShowHelpTopic(c.topic);
    ASSERT_EQ(launcher.opened.size(), 1u);
    // The expected address uses the absolute path of the page that was picked.
    EXPECT_EQ(launcher.opened[0].target,
              "file://" + std::filesystem::absolute(c.page).string() + "#topic-" + std::to_string(c.topic));
  }
  EXPECT_TRUE(ui.calls.empty());
}

// The shipped pages: every topic a window asks for has its anchor, and every
// link between the pages reaches a page and an anchor that exist.
TEST_F(HelpLinksTest, TheShippedPagesHoldEveryTopicAndTheirLinksLeadSomewhere) {
  // Copies the shipped help pages, from the source data folder the build points to, into this
  // test's Help folder.
  const std::filesystem::path shipped = std::filesystem::path(VELLUMAR_SOURCE_DATA) / "help";
  std::filesystem::create_directories(HelpFolder());
  for (const auto& entry : std::filesystem::directory_iterator(shipped))
    std::filesystem::copy_file(entry.path(), HelpFolder() / entry.path().filename());
  ASSERT_TRUE(std::filesystem::is_regular_file(HelpFile()));

  // Topic numbers the windows and menus ask for; each one must resolve to a page that holds its
  // literal anchor.
  const int topics[] = {
      600, 601, 4,                                      // the Help menu
      23000, 107, 280, 279, 281, 283, 660, 37100, 282,  // the character window and its pages
      23001,                                            // character generation settings
      257, 260, 262, 27800, 770, 750, 37020, 37040,     // campaign, dungeon and weather pages
      37140, 37147, 961, 890, 919, 957, 962, 37090,     // tables, notes and the rules' pages
      963, 38100, 37000, 37010, 37060, 37065, 37070, 37110, 37253};
  for (int topic : topics) {
    const std::filesystem::path page = HelpPageOfTopic(topic);
    const std::string anchor = "id=\"topic-" + std::to_string(topic) + "\"";
    EXPECT_NE(platform::ReadFileBytes(page)->find(anchor), std::string::npos) << topic << " has no anchor";
  }

  // Group 1 is the page name up to a # or a quote, and group 3 is the optional anchor. For
  // example, href="map-window.html#topic-770" gives map-window.html and topic-770. An href that
  // starts with # does not match, so links within the same page are not followed.
  const std::regex link("href=\"([^\"#]+)(#([^\"]+))?\"");
  for (const auto& entry : std::filesystem::directory_iterator(HelpFolder())) {
    const std::string text = *platform::ReadFileBytes(entry.path());
    for (std::sregex_iterator it(text.begin(), text.end(), link), end; it != end; ++it) {
      const std::string target = (*it)[1];
      SCOPED_TRACE(entry.path().filename().string() + " -> " + it->str());
      const std::optional<std::string> page = platform::ReadFileBytes(HelpFolder() / target);
      ASSERT_TRUE(page.has_value());
      // The anchor is checked only when the link names one.
      if ((*it)[3].matched) {
        EXPECT_NE(page->find("id=\"" + (*it)[3].str() + "\""), std::string::npos);
      }
    }
  }
}

TEST_F(HelpLinksTest, UpdatesShowsItsBoxBeforeOpeningTheVersionedPageAlsoWhenThatFails) {
  launcher.result = platform::kOpenNoAssociation;
  // The launcher fails, but the updates command must still show its box first.
  OpenWebLink(kCmUpdates);
  // The box first; then the page, whose failure is said too.
  ASSERT_EQ(ui.calls.size(), 2u);
  // rfind at position 0 tests that the text starts with the given words.
  EXPECT_EQ(ui.calls[1].text.rfind("Nothing on this computer could open\n" + WebLinkAddress(kCmUpdates), 0), 0u);
  EXPECT_EQ(ui.calls[0].text,
            "Download the file VMXInstall.exe to update your version of Vellumar.\r\n"
            "Ensure Vellumar is not running during update.");
  EXPECT_EQ(ui.calls[0].caption, "Update Protocol");
  EXPECT_EQ(ui.calls[0].flags, platform::MB_OK);
  ASSERT_EQ(launcher.opened.size(), 1u);
  // One ui call had been recorded when the page was opened, so the box came first.
  EXPECT_EQ(launcher.opened[0].uiCallsBefore, 1u);
  // The page address carries the program's version as a query.
  EXPECT_NE(launcher.opened[0].target.find("?Version=x12.13.5"), std::string::npos);
}

TEST_F(HelpLinksTest, EveryWebLinkCommandOpensItsOwnAddressAndOthersNothing) {
  // Every command that has a web link; each must open exactly its own https address.
  const int linked[] = {38000, 38002, 38003, 38004, 38005, 38006, 38007, 38008, 38012, 38013};
  std::set<std::string> addresses;
  for (int command : linked) {
    launcher.opened.clear();
    OpenWebLink(command);
    ASSERT_EQ(launcher.opened.size(), 1u) << command;
    EXPECT_EQ(launcher.opened[0].target, WebLinkAddress(command));
    EXPECT_EQ(launcher.opened[0].target.rfind("https://", 0), 0u) << command;
    addresses.insert(launcher.opened[0].target);
  }
  // The set is as large as the list, so no two commands share an address.
  EXPECT_EQ(addresses.size(), std::size(linked));
  EXPECT_TRUE(ui.calls.empty());

  launcher.opened.clear();
  // Neighbouring numbers without a link, including 37999 and 38014 just outside the range, have an
  // empty address and open nothing.
  for (int command : {38009, 38010, 38011, 37999, 38014, 602}) {
    EXPECT_EQ(WebLinkAddress(command), "") << command;
    OpenWebLink(command);
  }
  EXPECT_TRUE(launcher.opened.empty());
}

TEST_F(HelpLinksTest, AWebLinkThatCannotBeOpenedSaysWhy) {
  struct Case {
    int result;
    std::string start;
  } cases[] = {
      {platform::kOpenNoAssociation, "Nothing on this computer could open\n" + WebLinkAddress(38003)},
      {platform::kOpenAccessDenied, "Vellumar does not open addresses of this kind:\n" + WebLinkAddress(38003)},
      {platform::kOpenFileNotFound, "The file " + WebLinkAddress(38003) + " was not found"},
  };
  for (const auto& c : cases) {
    // The ui is reset for each case, so each result must yield exactly one box.
    ui.Reset();
    launcher.result = c.result;
    CmWebLink(38003);
    ASSERT_EQ(ui.calls.size(), 1u) << c.result;
    EXPECT_EQ(ui.calls[0].text.rfind(c.start, 0), 0u) << ui.calls[0].text;
    EXPECT_EQ(ui.calls[0].flags, platform::MB_OK | platform::MB_ICONWARNING);
  }
  // Opened: nothing is said.
  ui.Reset();
  // A started open shows nothing.
  launcher.result = platform::kOpenStarted;
  CmWebLink(38003);
  EXPECT_TRUE(ui.calls.empty());
}

TEST_F(HelpLinksTest, ShellOpenHandsTheTargetOverWholeAndReturnsTheLaunchersResult) {
  // Targets with blanks, quotes, an apostrophe, a semicolon and an ampersand must reach the
  // launcher as one unchanged string.
  const std::string targets[] = {"/home/a user/My \"Hero\".html", "https://vellumar.example/a b?c=\"d e\"&f",
                                 "Exports/x' ; y.html"};
  for (const auto& target : targets) {
    launcher.opened.clear();
    EXPECT_EQ(ShellOpen(target), platform::kOpenStarted);
    ASSERT_EQ(launcher.opened.size(), 1u);
    EXPECT_EQ(launcher.opened[0].target, target);
  }
  launcher.result = platform::kOpenFileNotFound;
  // ShellOpen passes the launcher's result through unchanged.
  EXPECT_EQ(ShellOpen("x"), platform::kOpenFileNotFound);
}

}  // namespace
