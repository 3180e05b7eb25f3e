#pragma once
// The one door from the core to the user. The program installs the window
// implementation; by default a recording implementation answers every question
// the way an absent window does, so generation and tests run headless.
#include <array>
#include <cstdint>
#include <deque>
#include <functional>
#include <optional>
#include <string>
#include <vector>

namespace platform {

// Message box flags and results, with the values the stored data and callers know.
enum : unsigned {
  MB_OK = 0x0,
  MB_OKCANCEL = 0x1,
  MB_YESNOCANCEL = 0x3,
  MB_YESNO = 0x4,
  MB_ICONERROR = 0x10,
  MB_ICONQUESTION = 0x20,
  MB_ICONWARNING = 0x30,
  MB_ICONINFORMATION = 0x40,
  MB_DEFBUTTON2 = 0x100,
  MB_DEFBUTTON3 = 0x200,
};
enum : int { IDOK = 1, IDCANCEL = 2, IDYES = 6, IDNO = 7 };

// The message the window layer sends every MDI child when the configuration changed.
constexpr unsigned RGM_CONFIGCHANGED = 0x408;

// What a file dialog shows and what it gives back.
struct FileDialogData {
  // Pairs of description and patterns, "|" between them; an empty entry ends the list.
  std::string filter;
  std::string defaultExt;  // added to a name typed without one
  std::string folder;      // where the dialog starts; after a choice, the chosen file's folder
  std::string fileName;    // the proposed name; after a choice, the chosen file's full path
  std::string title = {};  // the dialog's caption, saying why it opens; empty: the platform's own
  // Whether a save dialog asks itself before it gives back a file that exists;
  // false when the caller checks the file first and asks then.
  bool askReplace = true;
  // The filter chosen, counting from 1 (0: the dialog did not say); given, the one shown first.
  int filterIndex = 0;
};

// What a print dialog shows and what it gives back.
struct PrintDialogData {
  int minPage = 1;
  int maxPage = 1;
  int fromPage = 0;  // 0 for both: every page
  int toPage = 0;
  std::string printerName;  // empty: the default printer
  std::string outputFile;   // non-empty: print into this PDF file
  // The PDF file offered when the user prints into a file: the window's own, never
  // the one another window printed into last.
  std::string defaultOutputFile = {};
  // The dialog itself asked before it gave back a PDF file that exists.
  bool replaceAsked = false;
};

// A font with its effects and colour (0x00BBGGRR), as the font dialog shows it.
struct FontChoice {
  std::string face;
  double pointSize = 10;
  bool bold = false;
  bool italic = false;
  bool underline = false;
  bool strikeout = false;
  std::uint32_t color = 0;
};

class UiServices {
 public:
  virtual ~UiServices() = default;

  // A modal message box; returns one of the ID* results.
  virtual int MessageBox(const std::string& text, const std::string& caption, unsigned flags) = 0;
  virtual void StatusText(const std::string& text) = 0;

  // The splash window shown during long loads.
  virtual bool SplashOpen() const = 0;
  virtual std::string SplashText() const = 0;
  virtual void SetSplashText(const std::string& text) = 0;
  // Opens the splash window (its picture, its caption) for a long load, and closes it.
  virtual void OpenSplash(const std::string& bitmapPath, const std::string& caption);
  virtual void CloseSplash();
  // Progress that goes on under the text already shown: the splash may now
  // paint a text it held back.
  virtual void SplashProgressGoesOn();

  // The changes window listing what an import changed (rich text).
  virtual void ShowChanges(const std::string& rtf) = 0;
  // Tells every open window that the configuration changed.
  virtual void ConfigChanged() = 0;
  // Asks the active character window a rules choice; false when no window answered.
  virtual bool SendCharacterRequest(int kind, void* object) = 0;
  // Runs the command that lets the user open a creature database.
  virtual void OpenCreatureFile() = 0;

  // The modal pick list (dialog resource 1003 and its kin): the user chooses one of
  // `items`, shown sorted when asked. Answers 10 plus the chosen item's position in
  // `items`, 9 when the chosen text is not among them, 2 on Cancel or no choice;
  // the box of kPickListLaterTemplate answers kPickListLater for its "Later" button.
  virtual int InputBox(int resourceId, const std::vector<std::string>& items, const std::string& caption,
                       const std::string& message, bool sorted);
  // The pick list that lets the user put the choice off, and what putting it off answers.
  static constexpr int kPickListLaterTemplate = 1006;
  static constexpr int kPickListLater = 3;

  // The open and save dialogs; true when the user confirmed a file (filled into
  // `data`). Without a window, nothing is chosen.
  virtual bool OpenFileDialog(FileDialogData& data);
  virtual bool SaveFileDialog(FileDialogData& data);
  // The colour dialog starting from `color` (0x00BBGGRR) with the shared custom
  // colours, which it may change; true when a colour was chosen.
  virtual bool ChooseColor(std::uint32_t& color, std::array<std::uint32_t, 16>& customColors);
  // The font dialog with effects and colour; true when a font was chosen.
  virtual bool ChooseFont(FontChoice& font);
  // The print dialog and the printer setup; true when the user confirmed.
  virtual bool PrintDialog(PrintDialogData& data);
  virtual bool PrintSetupDialog(PrintDialogData& data);

  // ---- Pick windows and small dialogs ----
  // The pick list that lets the user grow the list (resource 1004) or grow and
  // shrink it (27280) while it is open. Answers as InputBox; 27280 answers 10 on OK
  // without a choice. The list changes only when the box ends with OK.
  virtual int EditableInputBox(int resourceId, std::vector<std::string>& items, const std::string& caption,
                               const std::string& message, bool sorted);
  // Ticks names of `items` into `selection` ("Any" standing for none chosen).
  // IDOK, or IDCANCEL leaving the selection as it was.
  virtual int ListPick(const std::vector<std::string>& items, std::vector<std::string>& selection,
                       const std::string& title, bool sorted);
  // Ticks the bits of a mask, bit i named by names[i] (positions past 31 share bits).
  // IDOK, or IDCANCEL leaving the mask as it was.
  virtual int FlagPick(std::uint32_t& mask, const std::vector<std::string>& names);
  // The same over the configuration's alignments.
  virtual int AlignmentPick(std::uint32_t& mask, const std::vector<std::string>& alignmentNames);
  // One of up to ten named choices under a group title; a missing choice has no
  // button. 10 + the chosen slot (1 to 10), 10 when none was chosen, 2 on Cancel.
  virtual int RadioChoice(const std::string& groupTitle, const std::vector<std::optional<std::string>>& choices);
  // One number between minimum and maximum: 10 + the number, 2 on Cancel.
  virtual int SpinNumber(const std::string& message, int initial, int minimum, int maximum);
  // The kind of note to add: 10 Log Entry, 11 Hair, 12 Eyes, 13 Custom, 14 Homeland,
  // 15 Player; 2 for none.
  virtual int NoteType();
  // The form of a character-list export: 10 + its position (0 to 5), 2 for none.
  virtual int ExportType();
  // A folder, browsed to with the file filter of `data` showing the files it is for,
  // starting in data.folder. True with the folder in `folder`; false leaves it.
  virtual bool ChooseFolder(FileDialogData& data, std::string& folder);
  // A window with a bar for long work: `total` steps make the whole (0 or less: the
  // bar only shows that work goes on). StepProgress answers false once the user
  // asked to stop; the caller then ends its work and calls EndProgress.
  virtual void BeginProgress(const std::string& title, int total);
  virtual bool StepProgress(const std::string& text);
  virtual void EndProgress();

  // ---- Text entry ----
  // A one-line text under a title and a prompt, starting from `text`, at most
  // `maxLength` characters; true with the entered text in `text`, false (text
  // unchanged) on Cancel. Without a window, Cancel.
  virtual bool InputText(const std::string& title, const std::string& prompt, std::string& text, int maxLength);

  // ---- Waiting ----
  // Waits until `done` answers true while work goes on on another thread; the
  // windows keep painting and answering meanwhile. Without a window it only waits.
  virtual void WaitUntil(const std::function<bool()>& done);
  // Whether a Quit or a close from outside waits for the questions open now to
  // end: a question then cancelled is no answer and is not asked again. Without
  // a window, never.
  virtual bool ClosePutOff() const { return false; }

  // ---- Tip questions ----
  // A Yes/No/Cancel question with a "show this message again" box whose state the
  // window keeps under `key` in the ini file's "Tips" section; callers ask only
  // while that key is on. Answers IDYES, IDNO or IDCANCEL; `defaultButton` is 0
  // (Yes), MB_DEFBUTTON2 (No) or MB_DEFBUTTON3 (Cancel), the answer Enter gives.
  // Without a window it is the plain message box.
  virtual int TipQuestion(const std::string& key, const std::string& text, const std::string& caption,
                          unsigned defaultButton);
  // The tip of the day of a window (dialog 1047) whose key names the window's tips;
  // shown only while the tip settings say so. Without a window nothing shows.
  virtual void TipOfTheDay(const std::string& keyName);
  // An OK notice with a "show this message again" box kept the same way under
  // `key`; shown only while that key is on. Without a window it is the plain
  // message box.
  virtual void TipNotice(const std::string& key, const std::string& text, const std::string& caption);
};

UiServices& Ui();
// Installs an implementation (not owned); nullptr restores the recording default.
void InstallUi(UiServices* ui);

// One call the recording implementation saw.
struct UiCall {
  std::string kind;  // "MessageBox", "StatusText", "Splash", "ShowChanges", ...
  std::string text;
  std::string caption;
  unsigned flags = 0;
  int result = 0;
  std::vector<std::string> items{};  // the choices of a pick list
};

// Records every call; message boxes are answered from a queue a test fills, and
// when it is empty with the box's default button.
class RecordingUi : public UiServices {
 public:
  int MessageBox(const std::string& text, const std::string& caption, unsigned flags) override;
  void StatusText(const std::string& text) override;
  bool SplashOpen() const override { return splashOpen; }
  std::string SplashText() const override { return splashText; }
  void SetSplashText(const std::string& text) override;
  void OpenSplash(const std::string& bitmapPath, const std::string& caption) override;
  void CloseSplash() override;
  void ShowChanges(const std::string& rtf) override;
  void ConfigChanged() override;
  bool SendCharacterRequest(int kind, void* object) override;
  void OpenCreatureFile() override;
  // Answers from `pickAnswers` (the position chosen in the unsorted items, -1 for
  // Cancel, kAnswerLater for the "Later" button); with none left, Cancel.
  int InputBox(int resourceId, const std::vector<std::string>& items, const std::string& caption,
               const std::string& message, bool sorted) override;
  // File dialogs answer from `fileAnswers` (a path; empty for Cancel); with none left, Cancel.
  bool OpenFileDialog(FileDialogData& data) override;
  bool SaveFileDialog(FileDialogData& data) override;
  // Answers from `colorAnswers` (nullopt for Cancel); with none left, Cancel.
  bool ChooseColor(std::uint32_t& color, std::array<std::uint32_t, 16>& customColors) override;
  // Answers from `fontAnswers` (nullopt for Cancel); with none left, Cancel.
  bool ChooseFont(FontChoice& font) override;
  // Answers from `printAnswers` (the PDF file to print into; empty for Cancel);
  // with none left, Cancel. The call's caption is the PDF file offered.
  bool PrintDialog(PrintDialogData& data) override;
  bool PrintSetupDialog(PrintDialogData& data) override;
  // EditableInputBox answers from `pickAnswers` as InputBox does and adds nothing.
  // ListPick answers with the next of `selectionAnswers`, the masks with the next of
  // `maskAnswers`, ChooseFolder with the next of `fileAnswers` (nullopt or an empty
  // path: Cancel); the choice dialogs return the next of `choiceAnswers` as their
  // result. With none left, Cancel.
  int EditableInputBox(int resourceId, std::vector<std::string>& items, const std::string& caption,
                       const std::string& message, bool sorted) override;
  int ListPick(const std::vector<std::string>& items, std::vector<std::string>& selection, const std::string& title,
               bool sorted) override;
  int FlagPick(std::uint32_t& mask, const std::vector<std::string>& names) override;
  int AlignmentPick(std::uint32_t& mask, const std::vector<std::string>& alignmentNames) override;
  int RadioChoice(const std::string& groupTitle, const std::vector<std::optional<std::string>>& choices) override;
  int SpinNumber(const std::string& message, int initial, int minimum, int maximum) override;
  int NoteType() override;
  int ExportType() override;
  bool ChooseFolder(FileDialogData& data, std::string& folder) override;
  void BeginProgress(const std::string& title, int total) override;
  bool StepProgress(const std::string& text) override;
  void EndProgress() override;
  // Answers with the next of `textAnswers` (nullopt for Cancel); with none left, Cancel.
  bool InputText(const std::string& title, const std::string& prompt, std::string& text, int maxLength) override;
  // Recorded; nothing shows.
  void TipOfTheDay(const std::string& keyName) override;
  // Records a "Wait" call, runs `whileWaiting` (when set) once, then waits.
  void WaitUntil(const std::function<bool()>& done) override;
  // Recorded with the key in `items`; it takes no answer from the queues.
  void TipNotice(const std::string& key, const std::string& text, const std::string& caption) override;

  // The default answer of a box: its default button.
  static int DefaultAnswer(unsigned flags);

  std::deque<int> answers;        // next message box results
  std::deque<int> pickAnswers;    // next pick list choices (positions, -1 Cancel)
  static constexpr int kAnswerLater = -3;
  std::deque<std::string> fileAnswers;
  std::deque<std::optional<std::uint32_t>> colorAnswers;
  std::deque<std::optional<FontChoice>> fontAnswers;
  std::deque<std::string> printAnswers;
  std::deque<std::optional<std::vector<std::string>>> selectionAnswers;
  std::deque<std::optional<std::uint32_t>> maskAnswers;
  std::deque<int> choiceAnswers;
  std::deque<std::optional<std::string>> textAnswers;
  int progressStopsAfter = -1;  // StepProgress answers false from this step on (-1: never)
  int progressSteps = 0;        // steps since BeginProgress
  std::vector<FileDialogData> fileDialogs;  // what each file dialog was shown
  // Stands for an open character window: it gets each request and says whether it
  // answered. Without one, no window answers.
  std::function<bool(int kind, void* object)> characterWindow;
  // What a test does while the program waits for work on another thread.
  std::function<void()> whileWaiting;
  std::vector<UiCall> calls;      // everything seen, in order
  bool splashOpen = false;
  std::string splashText;
  int configChangedCount = 0;

  // Calls of one kind.
  std::vector<UiCall> CallsOf(const std::string& kind) const;
  void Reset();
};

}  // namespace platform
