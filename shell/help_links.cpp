/*
 * Opens help pages and web addresses through the desktop launcher and tells the user when that
 * fails. A help topic is found by scanning the Help folder's HTML pages for the topic's anchor,
 * then turned into a percent-encoded file address and passed to ShellOpen. Web link commands map
 * to addresses through a fixed table, and the updates address gets the version appended. Launcher
 * results above 32 count as success; ShellOpenOrTell and ShowHelpTopic turn lower ones into a
 * message.
 */
#include "shell/help_links.h"

#include <algorithm>
#include <optional>
#include <vector>

#include "platform/folders.h"
#include "platform/text_file.h"
#include "platform/launcher.h"
#include "platform/ui_services.h"

namespace {

struct WebLink {
  int command;
  const char* address;
};

// Our own pages and the outside pages the menu names, by command.
constexpr WebLink kWebLinks[] = {
    {38000, "https://vellumar.example/?ref=vellumar"},
    {38013, "https://vellumar.example/tutorials"},
    {38002, "https://vellumar.example/links/store-downloads?source=vellumar"},
    {38012, "https://vellumar.example/links/store-expansions"},
    {38003, "https://vellumar.example/links/store"},
    {38006, "https://vellumar.example/links/publisher"},
    {38004, "https://vellumar.example/shop/1?ref=vellumar"},
    {38005, "https://vellumar.example/shop/2?ref=vellumar"},
    {38007, "https://vellumar.example/links/rpg-sites?member=vellumar"},
    {38008, "https://vellumar.example/links/second-publisher"},
};

// A local path as the path part of a file address: every byte outside the
// unreserved set and '/' as %XX.
std::string EncodePath(const std::string& path) {
  static constexpr char kHex[] = "0123456789ABCDEF";
  std::string out;
  for (unsigned char c : path) {
    bool plain = (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') || c == '-' ||
                 c == '.' || c == '_' || c == '~' || c == '/';
    if (plain) {
      out += static_cast<char>(c);
    } else {
      out += '%';
      // High four bits, then low four bits: a space (byte 0x20) becomes "%20", while '/' stays, so
      // the folder separators survive.
      out += kHex[c >> 4];
      out += kHex[c & 15];
    }
  }
  return out;
}

}  // namespace

int ShellOpen(const std::string& target) { return platform::DesktopLauncher().Open(target); }

void TellCannotOpen(const std::string& target, int result) {
  std::string text;
  // Only the not-found and access-denied results get their own wording; every other result of 32
  // or less is taken to mean no program could open the target.
  switch (result) {
    case platform::kOpenFileNotFound: text = "The file " + target + " was not found, so it cannot be opened."; break;
    case platform::kOpenAccessDenied: text = "Vellumar does not open addresses of this kind:\n" + target; break;
    default:
      text = "Nothing on this computer could open\n" + target +
             "\n\nVellumar opens web pages and files with the desktop's opener (xdg-open, of the xdg-utils "
             "package) and the programs it finds for them, such as a web browser. Install them to open this.";
      break;
  }
  platform::Ui().MessageBox(text, "Vellumar", platform::MB_OK | platform::MB_ICONWARNING);
}

void TellOpenerFailed(const std::string& target) {
  platform::Ui().StatusText("Nothing on this computer could open " + target +
                            " (Vellumar opens it with xdg-open and the programs it finds, such as a web browser)");
}

int ShellOpenOrTell(const std::string& target) {
  const int result = ShellOpen(target);
  if (result <= 32) TellCannotOpen(target, result);
  return result;
}

std::filesystem::path HelpFolder() { return platform::ProgramFolder() / "Help"; }

std::filesystem::path HelpFile() { return HelpFolder() / "VMHelp.html"; }

std::filesystem::path HelpPageOfTopic(int topic) {
  std::error_code ec;
  std::vector<std::filesystem::path> pages;
  // A missing or unreadable Help folder sets ec and leaves the list empty, so the contents page is
  // returned.
  for (const auto& entry : std::filesystem::directory_iterator(HelpFolder(), ec))
    if (entry.path().extension() == ".html") pages.push_back(entry.path());
  // Sorting makes the choice repeatable when several pages hold the anchor: the first by name
  // wins.
  std::sort(pages.begin(), pages.end());
  const std::string anchor = "id=\"topic-" + std::to_string(topic) + "\"";
  for (const auto& page : pages) {
    const std::optional<std::string> text = platform::ReadFileBytes(page);
    if (text && text->find(anchor) != std::string::npos) return page;
  }
  return HelpFile();
}

std::string HelpTopicAddress(int topic) {
  // absolute makes the address independent of the working folder; the fragment, such as
  // "#topic-601", points the page at the anchor.
  return "file://" + EncodePath(std::filesystem::absolute(HelpPageOfTopic(topic)).string()) + "#topic-" +
         std::to_string(topic);
}

int RunHelp(int topic) {
  std::error_code ec;
  // This checks the page HelpPageOfTopic returns, which is the contents page when no page holds
  // the anchor; when even that is missing, the result is not-found and no opener is started.
  if (!std::filesystem::is_regular_file(HelpPageOfTopic(topic), ec)) return platform::kOpenFileNotFound;
  return ShellOpen(HelpTopicAddress(topic));
}

void ShowHelpTopic(int topic) {
  // Any result of 32 or less, RunHelp's own not-found included, gets the error box and the status
  // text.
  if (RunHelp(topic) > 32) return;
  platform::Ui().MessageBox("No help for that topic was found.  Contact technical support for information.",
                            "Invalid Help", platform::MB_OK | platform::MB_ICONERROR);
  platform::Ui().StatusText("Non-Terminal Error: No help topic found.");
}

void CmHelpContents() { ShowHelpTopic(600); }
void CmHelpIndex() { ShowHelpTopic(601); }
void CmHelpUsing() { ShowHelpTopic(4); }

std::string WebLinkAddress(int command) {
  // The updates address is not in the table: it is built with kUpdateVersion appended after
  // "Version=x".
  if (command == kCmUpdates) return std::string("https://vellumar.example/updates?Version=x") + kUpdateVersion;
  for (const auto& link : kWebLinks)
    if (link.command == command) return link.address;
  return {};
}

void CmUpdates() {
  platform::Ui().MessageBox(
      "Download the file VMXInstall.exe to update your version of Vellumar.\r\n"
      "Ensure Vellumar is not running during update.",
      "Update Protocol", platform::MB_OK);
  ShellOpenOrTell(WebLinkAddress(kCmUpdates));
}

void CmHomePage() { ShellOpenOrTell(WebLinkAddress(kCmHomePage)); }

void CmWebLink(int command) {
  std::string address = WebLinkAddress(command);
  // A command without an address opens nothing and tells nothing.
  if (!address.empty()) ShellOpenOrTell(address);
}

void OpenWebLink(int command) {
  // Updates goes through CmUpdates, so its instruction box shows before the page opens.
  if (command == kCmUpdates)
    CmUpdates();
  else
    CmWebLink(command);
}
