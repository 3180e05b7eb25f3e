#pragma once
// Help topics and web links: both opened through the launcher, never through a
// command line built from text.
#include <filesystem>
#include <string>

// Help and web link commands.
enum : int {
  kCmHelpContents = 600,
  kCmHelpIndex = 601,
  kCmHelpUsing = 602,
  kCmHomePage = 38000,
  kCmUpdates = 38001,
  kCmTutorials = 38013,
};

// The program version the update page is asked about.
constexpr const char* kUpdateVersion = "12.13.5";

// Opens a file or address in the program the desktop has for it; greater than
// 32 on success. The target travels as one argument whatever it holds.
int ShellOpen(const std::string& target);
// Tells the user that the target could not be opened, in words fitting the
// launcher's result (`result` 32 or less).
void TellCannotOpen(const std::string& target, int result);
// A started opener that found nothing to open the target with after all: said
// in the status bar, since it comes after the command, without a box.
void TellOpenerFailed(const std::string& target);
// ShellOpen, telling the user when nothing could open the target.
int ShellOpenOrTell(const std::string& target);

// The help pages: the folder "Help" of the program folder, one page per window;
// a page holds the anchor "topic-<n>" of each topic it explains.
std::filesystem::path HelpFolder();
// The help's contents page, "VMHelp.html".
std::filesystem::path HelpFile();
// The page holding the topic's anchor (pages in name order); the contents page
// when no page holds it.
std::filesystem::path HelpPageOfTopic(int topic);
// "file://<page of the topic>#topic-<n>".
std::string HelpTopicAddress(int topic);
// Opens the topic's page at the topic; 2 when there is no such page, otherwise
// the launcher's result.
int RunHelp(int topic);
// Opens the topic, or tells the user that there is no help for it.
void ShowHelpTopic(int topic);

void CmHelpContents();  // topic 600
void CmHelpIndex();     // topic 601
void CmHelpUsing();     // topic 4

// The address of a web link command (38000 to 38008, 38012, 38013); empty for
// any other command.
std::string WebLinkAddress(int command);
// The Updates box, then the update page.
void CmUpdates();
void CmHomePage();
void CmWebLink(int command);
// Any web link command: Updates as CmUpdates, the others open their address;
// commands without an address do nothing.
void OpenWebLink(int command);
