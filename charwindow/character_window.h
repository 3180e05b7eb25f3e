#pragma once
// The character window: one character in eight pages lying on top of each
// other, one shown at a time, and a column of nine buttons along the right edge
// that switch between them. The window keeps the character's file, saves it as
// XML, asks to save when it closes with unsaved changes, remembers its size,
// answers the rules model's choice requests for its character and runs the
// statblock and sheet exports.
#include <QPointer>
#include <QWidget>
#include <array>
#include <functional>
#include <initializer_list>
#include <memory>
#include <optional>
#include <string>

#include "charwindow/character_page.h"
#include "controls/key_preprocessing.h"
#include "controls/mdi_frame_placement.h"
#include "platform/known_files.h"
#include "platform/qt/response_table.h"
#include "platform/ui_services.h"

class QMdiSubWindow;
class RGCharMain;
class character;
namespace controls {
class RGButton;
}

class RGCharacterMDIChild : public QWidget, public platform::qt::CommandTarget, public controls::KeyPreProcessor {
 public:
  // The three ways a window is made: a new character (no path, no character), a
  // character file (a path; the window reads it) or a character handed over (with
  // its file's path or none). The window owns its character.
  RGCharacterMDIChild(QWidget* parent, const std::string& title, const std::string& path,
                      std::unique_ptr<character> given);
  ~RGCharacterMDIChild() override;

  character* GetCharacter() const { return character_.get(); }
  RGCharMain* MainPage() const;
  // The page of that id; null for an id the window has no page for.
  RGPage* Page(int id) const;
  int CurrentPage() const { return currentPage_; }
  controls::RGButton* Button(int commandId) const;
  const std::string& FileName() const { return fileData_.fileName; }

  bool Changed() const { return changed_; }
  void SetChanged(bool changed) { changed_ = changed; }
  bool Untitled() const { return untitled_; }
  bool IsNew() const { return isNew_; }
  // Whether the file given to open was refused as damaged (said already): such a window is not shown.
  bool Refused() const { return refused_; }
  bool Ready() const { return ready_; }
  bool HelpMode() const { return helpMode_; }

  // The window's settings of its last closing: its frame size and its state
  // (0 minimised, 1 normal, 2 maximised), or the defaults.
  QSize SavedFrameSize() const { return savedSize_; }
  int SavedState() const { return savedState_; }
  // Follows the frame the client area gave the window, so that the size and
  // state the user left it in are what its closing saves.
  void TrackPlacement(QMdiSubWindow& frame);

  // ---- Set-up and layout ----
  // The tool tips, the tip of the day and the pages' own set-up; runs once, when
  // the window is first shown. Repaints asked for before it are not done.
  void SetupWindow();
  void SetCaption(const std::string& name);
  QSize sizeHint() const override;

  // ---- Pages ----
  void CmNextPage();
  void CmMain();
  void CmSkills();
  void CmFeats();
  void CmSpells();
  void CmGear();
  void CmMisc();
  void CmNotes();
  void CmPrintout();
  // The printed sheet on the printer, and its preview in place of the main window;
  // neither does anything for a character without a class.
  void CmPrint();
  void CmPrintPreview();

  // ---- What the pages call ----
  // Makes the class current; a character without levels takes its first level in it.
  void SelectClass(int classIndex);
  // Runs the steps of a change that asks the rules' choices (a level added): a
  // Cancel in one of them calls the change off, and the character, the window's
  // changed mark and the main page are as they were. True when the change stands.
  bool ChangeUnlessCancelled(std::initializer_list<std::function<void()>> steps);
  void CmWeaponProficiency();
  void ChooseDomains();
  void RefreshMainPage();
  void InvalidateButtons();
  void RepaintSkillPointsLine();
  void RepaintStrengthAreas();

  // ---- Files ----
  // The name field becomes the character's name; a character without a file is
  // saved as the user chooses. True when the character was written.
  bool Save();
  bool SaveAs();
  // A changed character asks to be saved first; false keeps the window open. The
  // window's settings are written when it may close without a save.
  bool CanClose() override;
  // How that question names the window: its character and its file ("not saved
  // yet" without one), with the window's number in the Window menu when another
  // window would read alike.
  std::string QuestionName() const;

  // ---- Rules requests and messages ----
  platform::qt::LRESULT EvCharacterRequest(platform::qt::WPARAM kind, platform::qt::LPARAM object);
  platform::qt::LRESULT EvPagesChanged();
  void CmContextHelp();

  bool PreProcessKey(QKeyEvent& key, bool dryRun) override;

 protected:
  void showEvent(QShowEvent* event) override;
  void resizeEvent(QResizeEvent* event) override;
  void paintEvent(QPaintEvent* event) override;
  void closeEvent(QCloseEvent* event) override;
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  void LoadCharacter(const std::string& path);
  void CreatePages();
  void CreateButtons();
  void RegisterResponses();
  void RegisterPrintResponses();
  void RegisterToolTips();
  void ReadWindowSettings();
  void WriteWindowSettings();
  void LayOut();
  // Hides every page but the target (storing the notes page's note when it is
  // left), shows the target and makes it current.
  void SwitchTo(int pageId, PageEntry how);
  void SetPrintCaption(const QString& caption);
  // Writes the character to the file as the type (a position in
  // CharacterFileTypes()) and makes it the window's file; false (the user told)
  // when it failed, and the window keeps the file it had.
  bool WriteCharacter(const std::string& path, std::size_t type);
  // The type the window's file is written as: the form it was read in or last
  // saved as; a file given with the character is of its extension's type.
  std::size_t FileType() const;
  void EndHelpMode();
  void ExportHtml(int kind);
  void ExportRtfStatblock();
  QMdiSubWindow* SubWindow() const;
  // Registers the window's character for the requests no window answers, while
  // this window is the active one.
  void WatchActivation();

  std::unique_ptr<character> character_;
  std::array<RGPage*, 8> pages_{};
  std::array<controls::RGButton*, 9> buttons_{};
  platform::FileDialogData fileData_;
  // The form the file was read in or last saved as; none for a file given with the character.
  std::optional<std::size_t> fileType_;
  // The character's file as this window last read or saved it: a save asks
  // before it replaces what another program (or another window) saved since.
  platform::KnownFiles files_;
  int currentPage_ = 0;
  bool changed_ = false;
  bool untitled_ = true;
  bool isNew_ = true;
  bool refused_ = false;
  bool helpMode_ = false;
  bool ready_ = false;
  bool painted_ = false;
  QSize savedSize_;
  int savedState_ = 1;
  platform::WindowPlacement placement_;
  std::unique_ptr<controls::MdiFramePlacement> placementTracker_;
};

// The character window a widget lies in; null when it lies in none.
RGCharacterMDIChild* CharacterWindowOf(QWidget* widget);
