#pragma once
// The client area of the main frame: every document window of the program is
// one of its children. It opens any file in the window its kind needs, relays
// the program's messages to the children, answers the document, print, colour
// and settings commands and has the first say when the program closes.
#include <QMdiArea>
#include <memory>
#include <string>
#include <vector>

#include "platform/document_save_as.h"

#include "platform/qt/response_table.h"

class RGCharacterMDIChild;
class Campaign;
class RGVellumar;
class TCampaignMDIChild;
class TRichEdFrame;
class character;

// The open-file dialog's filter; the empty entry ends what the dialog offers.
extern const char* const kOpenFileFilter;

// The kind of an old text file by its first line: -1 for no path, 1 an old map
// ("Terrain Map"), 3 an old campaign ("Campaign File"), 2 when the line does not
// begin with a number followed by some text (also an unreadable file), 0 else (a
// character file).
int SniffTextFileKind(const char* path);
// True for a path with the map files' extension ".mpd" in any case, unless the
// file begins as an XML document.
bool IsMapFile(const std::string& path);
// Tells where a rich-text export was written and, when the user wants it, opens
// it in a rich-text window of the running program.
void OfferExportedRtfFile(const std::string& path);

class RGMDIClient : public QMdiArea, public platform::qt::CommandTarget {
  Q_OBJECT
 public:
  explicit RGMDIClient(RGVellumar& app, QWidget* parent = nullptr);

  // Asks to save a changed configuration, writes SysData.dat, then asks each
  // child in turn; false, asking no further, when the user cancelled or a child refused.
  bool CanClose() override;
  // Whether the last CanClose ended on the user's Cancel (or a failed save the
  // user was told of), so that nothing more needs saying.
  bool CloseCancelled() const { return closeCancelled_; }
  // The active child answers commands before the client.
  platform::qt::CommandTarget* RouteClient() override;

  // Sends the message to every child; the answers are not looked at.
  void Broadcast(unsigned message, platform::qt::WPARAM wParam, platform::qt::LPARAM lParam);
  // The active child's answer; 0 without one.
  platform::qt::LRESULT SendToActive(unsigned message, platform::qt::WPARAM wParam, platform::qt::LPARAM lParam);

  // Adds a document window: maximised when the active child is, with its icon.
  QMdiSubWindow* OpenChild(QWidget* window, int iconId);

  // Opens the file by its kind; an empty path opens the file the open dialog
  // chose. Files whose kind the program cannot open are reported, and nothing
  // else changes. A file a window already shows brings that window forward.
  void OpenFile(const std::string& path = {});
  // The window that shows the file (a character, a campaign or a map), whatever
  // the path's spelling; null when none does.
  QMdiSubWindow* WindowOnFile(const std::string& path) const;
  // A map window on the map file; a file that cannot be read is reported.
  void OpenMapFile(const std::string& path);
  // A rich-text window on the file.
  TRichEdFrame* OpenRtfFile(const std::string& path);
  // A character window on a character file; the file joins the recent files.
  RGCharacterMDIChild* OpenCharacterFile(const std::string& path);
  // A character window for a character made elsewhere (ownership passes to the
  // window) and the file it belongs to, which may be empty. When a window
  // already shows that file, it comes forward and the character is dropped.
  RGCharacterMDIChild* OpenCharacter(std::unique_ptr<character> who, const std::string& path);
  // A window with a new character, "New Character 1", 2, ... in the order made.
  RGCharacterMDIChild* CmNewCharacter();
  // A campaign window (mode 0) for the campaign, titled with the file it was
  // read from; the window owns the campaign.
  TCampaignMDIChild* OpenCampaign(std::unique_ptr<Campaign> campaign);
  // A campaign or configuration editor window in the mode (0 to 6); mode 0
  // without a campaign makes a new one.
  TCampaignMDIChild* OpenCampaignWindow(int mode, const std::string& title, std::unique_ptr<Campaign> campaign);
  // New Campaign and the six configuration editors of the Configuration menu.
  void CmNewCampaign();
  void CmEditConfiguration(int mode);
  // A character built by the character wizard, opened unless the wizard was cancelled.
  void CmCharacterWizard();

  void CmFileOpen();
  void CmOpenRtf();
  void CmNewRtf();
  // Closes the active child (it may ask to save first).
  void CmFileClose();
  void CmCloseChildren();
  void CmFilePrint();
  void CmFilePrintSetup();
  void CmFilePrintPreview();
  void CmFontColor();
  void CmInputColor();
  void CmSortCampaignItems();
  void CmAutoImportUpdates();
  void CmDumpStrings();

  int NewCharacterCount() const { return newCharacterCount_; }

 private:
  void RegisterDocumentCommands();
  void RegisterCampaignCommands();
  void RegisterChargenCommands();
  // A campaign file the XML layer holds; an old campaign text file opens a new campaign.
  void OpenCampaignFile(const std::string& path);
  void OpenOldCampaignFile(const std::string& path);
  void OpenTextConfiguration(const std::string& path);
  // Brings the window forward when it shows the file; false when none does.
  bool ShowWindowOnFile(const std::string& path);
  // Adds the window as the character windows open: with the size and state the
  // last one closed with, maximised when the active child is.
  RGCharacterMDIChild* OpenCharacterWindow(RGCharacterMDIChild* window);
  void ChooseDisplayColor(std::uint32_t& color);
  // Every window's file with the document the window saves, for the saves
  // that must not write over another window's file.
  void ListHeldFiles(std::vector<platform::HeldFile>& files) const;
  RGVellumar& app_;
  platform::HeldFileSource heldFiles_;
  int newCharacterCount_ = 0;
  bool closeCancelled_ = false;
  // File > Open has shown its dialog: it starts where the last one ended.
  bool fileOpenShown_ = false;
};
