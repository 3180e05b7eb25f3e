/*
 * Routes every dialog and notice through one UiServices object: the one given to InstallUi, or
 * else a static RecordingUi. The UiServices bodies here show nothing and give a fixed answer:
 * false, IDCANCEL or 2, or a plain MessageBox for tips. RecordingUi overrides most of them. It
 * answers each kind of request from the front of that kind's queue, or with a default when the
 * queue is empty, and appends a UiCall holding the request's text and the answer to `calls`. Tests
 * read these records with CallsOf and clear everything with Reset.
 */
#include "platform/ui_services.h"

#include <chrono>
#include <thread>

namespace platform {
namespace {

// Built on first use and kept for the program's life, so the reference Ui returns stays valid; its
// queues and records persist from one use to the next until Reset.
RecordingUi& DefaultUi() {
  static RecordingUi ui;
  return ui;
}

// A reference to a function-local static, so InstallUi can replace the pointer; null means nothing
// is installed. Nothing here deletes what is installed.
UiServices*& Installed() {
  static UiServices* installed = nullptr;
  return installed;
}

}  // namespace

// Falls back to the recording default whenever nothing is installed, including after
// InstallUi(nullptr).
UiServices& Ui() {
  UiServices* ui = Installed();
  return ui ? *ui : DefaultUi();
}

void InstallUi(UiServices* ui) { Installed() = ui; }

// Answers as if the default button were pressed: the low four bits pick the button set and the
// DEFBUTTON flags pick the default. Example: MB_YESNOCANCEL with MB_DEFBUTTON2 gives defButton 1
// and so IDNO, and MB_DEFBUTTON3 on MB_YESNO gives IDNO. Any other button set answers IDOK.
int RecordingUi::DefaultAnswer(unsigned flags) {
  unsigned buttons = flags & 0xF;
  int defButton = (flags & MB_DEFBUTTON3) ? 2 : (flags & MB_DEFBUTTON2) ? 1 : 0;
  switch (buttons) {
    case MB_OKCANCEL:
      return defButton == 0 ? IDOK : IDCANCEL;
    case MB_YESNOCANCEL:
      return defButton == 0 ? IDYES : defButton == 1 ? IDNO : IDCANCEL;
    case MB_YESNO:
      return defButton == 0 ? IDYES : IDNO;
    default:
      return IDOK;
  }
}

// Queued answers are used in order whatever the flags; only when none remain does the default
// button answer.
int RecordingUi::MessageBox(const std::string& text, const std::string& caption, unsigned flags) {
  int result;
  if (!answers.empty()) {
    result = answers.front();
    answers.pop_front();
  } else {
    result = DefaultAnswer(flags);
  }
  calls.push_back({"MessageBox", text, caption, flags, result});
  return result;
}

void RecordingUi::StatusText(const std::string& text) { calls.push_back({"StatusText", text, {}, 0, 0}); }

// splashText keeps only the latest text, and OpenSplash clears it.
void RecordingUi::SetSplashText(const std::string& text) {
  splashText = text;
  calls.push_back({"Splash", text, {}, 0, 0});
}

void UiServices::OpenSplash(const std::string&, const std::string&) {}
void UiServices::CloseSplash() {}
void UiServices::SplashProgressGoesOn() {}

void RecordingUi::OpenSplash(const std::string& bitmapPath, const std::string& caption) {
  splashOpen = true;
  splashText.clear();
  calls.push_back({"OpenSplash", bitmapPath, caption, 0, 0});
}

void RecordingUi::CloseSplash() {
  splashOpen = false;
  calls.push_back({"CloseSplash", {}, {}, 0, 0});
}

void RecordingUi::ShowChanges(const std::string& rtf) { calls.push_back({"ShowChanges", rtf, {}, 0, 0}); }

void RecordingUi::ConfigChanged() {
  ++configChangedCount;
  calls.push_back({"ConfigChanged", {}, {}, 0, 0});
}

// Answered only when a characterWindow handler is set and returns true; the record holds the kind
// as text and the answer as 1 or 0.
bool RecordingUi::SendCharacterRequest(int kind, void* object) {
  const bool answered = characterWindow && characterWindow(kind, object);
  calls.push_back({"CharacterRequest", std::to_string(kind), {}, 0, answered ? 1 : 0});
  return answered;
}

// Answers 2 whatever the items, as RecordingUi does when no answer is queued.
int UiServices::InputBox(int, const std::vector<std::string>&, const std::string&, const std::string&, bool) {
  return 2;
}

int RecordingUi::InputBox(int, const std::vector<std::string>& items, const std::string& caption,
                          const std::string& message, bool sorted) {
  int result = 2;
  if (!pickAnswers.empty()) {
    int chosen = pickAnswers.front();
    pickAnswers.pop_front();
    // A queued index of 0 or more becomes 10 plus the index when it lies within the items, else 9.
    // With three items, index 1 gives 11 and index 5 gives 9. A negative index keeps 2, unless it
    // equals kAnswerLater, which gives kPickListLater.
    if (chosen >= 0) result = chosen < static_cast<int>(items.size()) ? 10 + chosen : 9;
    if (chosen == kAnswerLater) result = kPickListLater;
  }
  calls.push_back({"InputBox", message, caption, sorted ? 1u : 0u, result, items});
  return result;
}

bool UiServices::OpenFileDialog(FileDialogData&) { return false; }
bool UiServices::SaveFileDialog(FileDialogData&) { return false; }
bool UiServices::ChooseColor(std::uint32_t&, std::array<std::uint32_t, 16>&) { return false; }
bool UiServices::ChooseFont(FontChoice&) { return false; }
bool UiServices::PrintDialog(PrintDialogData&) { return false; }
bool UiServices::PrintSetupDialog(PrintDialogData&) { return false; }

namespace {

// Takes out the front answer, or gives nullopt when the queue is empty, so each queued answer
// serves exactly one request.
template <class T>
std::optional<T> TakeAnswer(std::deque<T>& queue) {
  if (queue.empty()) return std::nullopt;
  T value = std::move(queue.front());
  queue.pop_front();
  return value;
}

// The data is recorded as passed in, before it changes. An empty path, whether queued or from an
// empty queue, cancels and leaves data untouched. Otherwise fileName is set and the folder becomes
// everything before the last slash: "a/b/c.txt" gives "a/b". A path without a slash keeps the old
// folder.
bool AnswerFileDialog(RecordingUi& ui, const char* kind, FileDialogData& data) {
  ui.fileDialogs.push_back(data);
  std::string chosen = TakeAnswer(ui.fileAnswers).value_or(std::string());
  ui.calls.push_back({kind, data.filter, data.folder, 0, chosen.empty() ? IDCANCEL : IDOK});
  if (chosen.empty()) return false;
  data.fileName = chosen;
  auto slash = chosen.find_last_of('/');
  if (slash != std::string::npos) data.folder = chosen.substr(0, slash);
  return true;
}

}  // namespace

bool RecordingUi::OpenFileDialog(FileDialogData& data) { return AnswerFileDialog(*this, "OpenFileDialog", data); }
bool RecordingUi::SaveFileDialog(FileDialogData& data) { return AnswerFileDialog(*this, "SaveFileDialog", data); }

bool RecordingUi::ChooseColor(std::uint32_t& color, std::array<std::uint32_t, 16>&) {
  // The queue holds optionals, so a queued nullopt cancels one request, as an empty queue does;
  // the record shows the color as passed in.
  std::optional<std::uint32_t> chosen = TakeAnswer(colorAnswers).value_or(std::nullopt);
  calls.push_back({"ChooseColor", std::to_string(color), {}, 0, chosen ? IDOK : IDCANCEL});
  if (!chosen) return false;
  color = *chosen;
  return true;
}

bool RecordingUi::ChooseFont(FontChoice& font) {
  std::optional<FontChoice> chosen = TakeAnswer(fontAnswers).value_or(std::nullopt);
  calls.push_back({"ChooseFont", font.face, {}, 0, chosen ? IDOK : IDCANCEL});
  if (!chosen) return false;
  font = *chosen;
  return true;
}

bool RecordingUi::PrintDialog(PrintDialogData& data) {
  std::string file = TakeAnswer(printAnswers).value_or(std::string());
  calls.push_back({"PrintDialog", file, data.defaultOutputFile, 0, file.empty() ? IDCANCEL : IDOK});
  if (file.empty()) return false;
  data.outputFile = file;
  return true;
}

// Always cancels and takes no queued answer.
bool RecordingUi::PrintSetupDialog(PrintDialogData& data) {
  calls.push_back({"PrintSetupDialog", data.printerName, {}, 0, IDCANCEL});
  return false;
}

int UiServices::EditableInputBox(int, std::vector<std::string>&, const std::string&, const std::string&, bool) {
  return 2;
}
int UiServices::ListPick(const std::vector<std::string>&, std::vector<std::string>&, const std::string&, bool) {
  return IDCANCEL;
}
int UiServices::FlagPick(std::uint32_t&, const std::vector<std::string>&) { return IDCANCEL; }
int UiServices::AlignmentPick(std::uint32_t&, const std::vector<std::string>&) { return IDCANCEL; }
int UiServices::RadioChoice(const std::string&, const std::vector<std::optional<std::string>>&) { return 2; }
int UiServices::SpinNumber(const std::string&, int, int, int) { return 2; }
int UiServices::NoteType() { return 2; }
int UiServices::ExportType() { return 2; }
bool UiServices::ChooseFolder(FileDialogData&, std::string&) { return false; }
void UiServices::BeginProgress(const std::string&, int) {}
bool UiServices::StepProgress(const std::string&) { return true; }
void UiServices::EndProgress() {}

// Uses InputBox's queue and answer, then relabels the record InputBox just pushed and stores the
// resource id in its flags in place of the sorted flag.
int RecordingUi::EditableInputBox(int resourceId, std::vector<std::string>& items, const std::string& caption,
                                  const std::string& message, bool sorted) {
  int result = InputBox(resourceId, items, caption, message, sorted);
  calls.back().kind = "EditableInputBox";
  calls.back().flags = static_cast<unsigned>(resourceId);
  return result;
}

int RecordingUi::ListPick(const std::vector<std::string>& items, std::vector<std::string>& selection,
                          const std::string& title, bool sorted) {
  std::optional<std::vector<std::string>> chosen = TakeAnswer(selectionAnswers).value_or(std::nullopt);
  calls.push_back({"ListPick", title, {}, sorted ? 1u : 0u, chosen ? IDOK : IDCANCEL, items});
  if (!chosen) return IDCANCEL;
  selection = *chosen;
  return IDOK;
}

namespace {

// FlagPick and AlignmentPick share the maskAnswers queue, so a queued mask is taken by whichever
// of them is asked first; the record shows the mask as passed in.
int AnswerMask(RecordingUi& ui, const char* kind, std::uint32_t& mask, const std::vector<std::string>& names) {
  std::optional<std::uint32_t> chosen = TakeAnswer(ui.maskAnswers).value_or(std::nullopt);
  ui.calls.push_back({kind, std::to_string(mask), {}, 0, chosen ? IDOK : IDCANCEL, names});
  if (!chosen) return IDCANCEL;
  mask = *chosen;
  return IDOK;
}

// RadioChoice, SpinNumber, NoteType and ExportType share choiceAnswers, and each answers 2 when
// none is queued.
int AnswerChoice(RecordingUi& ui, const char* kind, const std::string& text, std::vector<std::string> items = {}) {
  int result = TakeAnswer(ui.choiceAnswers).value_or(2);
  ui.calls.push_back({kind, text, {}, 0, result, std::move(items)});
  return result;
}

}  // namespace

int RecordingUi::FlagPick(std::uint32_t& mask, const std::vector<std::string>& names) {
  return AnswerMask(*this, "FlagPick", mask, names);
}

int RecordingUi::AlignmentPick(std::uint32_t& mask, const std::vector<std::string>& alignmentNames) {
  return AnswerMask(*this, "AlignmentPick", mask, alignmentNames);
}

int RecordingUi::RadioChoice(const std::string& groupTitle, const std::vector<std::optional<std::string>>& choices) {
  std::vector<std::string> shown;
  // A choice without text is recorded as an empty string, so the record keeps one entry per
  // choice.
  for (const auto& c : choices) shown.push_back(c.value_or(std::string()));
  return AnswerChoice(*this, "RadioChoice", groupTitle, std::move(shown));
}

int RecordingUi::SpinNumber(const std::string& message, int initial, int minimum, int maximum) {
  return AnswerChoice(*this, "SpinNumber", message,
                      {std::to_string(initial), std::to_string(minimum), std::to_string(maximum)});
}

int RecordingUi::NoteType() { return AnswerChoice(*this, "NoteType", {}); }
int RecordingUi::ExportType() { return AnswerChoice(*this, "ExportType", {}); }

// Shares fileAnswers with the open and save dialogs, so queued paths are taken in the order the
// requests come, whichever kind asks.
bool RecordingUi::ChooseFolder(FileDialogData& data, std::string& folder) {
  fileDialogs.push_back(data);
  std::string chosen = TakeAnswer(fileAnswers).value_or(std::string());
  calls.push_back({"ChooseFolder", data.filter, data.folder, 0, chosen.empty() ? IDCANCEL : IDOK});
  if (chosen.empty()) return false;
  folder = chosen;
  return true;
}

void RecordingUi::BeginProgress(const std::string& title, int total) {
  progressSteps = 0;
  calls.push_back({"BeginProgress", title, {}, 0, total});
}

// A progressStopsAfter below 0 never stops. Otherwise the step with that number and every later
// step report stop: with 3, the first two steps go on and the third returns false.
bool RecordingUi::StepProgress(const std::string& text) {
  ++progressSteps;
  const bool goOn = progressStopsAfter < 0 || progressSteps < progressStopsAfter;
  calls.push_back({"StepProgress", text, {}, 0, goOn ? 1 : 0});
  return goOn;
}

// Records how many steps were taken since BeginProgress.
void RecordingUi::EndProgress() { calls.push_back({"EndProgress", {}, {}, 0, progressSteps}); }

void RecordingUi::OpenCreatureFile() { calls.push_back({"OpenCreatureFile", {}, {}, 0, 0}); }

void RecordingUi::TipNotice(const std::string& key, const std::string& text, const std::string& caption) {
  calls.push_back({"TipNotice", text, caption, 0, platform::IDOK, {key}});
}

std::vector<UiCall> RecordingUi::CallsOf(const std::string& kind) const {
  std::vector<UiCall> out;
  for (const auto& c : calls)
    if (c.kind == kind) out.push_back(c);
  return out;
}

// Empties every queue and record and drops both handlers; progressStopsAfter goes back to -1, so
// progress never stops.
void RecordingUi::Reset() {
  answers.clear();
  pickAnswers.clear();
  fileAnswers.clear();
  colorAnswers.clear();
  fontAnswers.clear();
  printAnswers.clear();
  selectionAnswers.clear();
  maskAnswers.clear();
  choiceAnswers.clear();
  textAnswers.clear();
  progressStopsAfter = -1;
  progressSteps = 0;
  fileDialogs.clear();
  characterWindow = nullptr;
  whileWaiting = nullptr;
  calls.clear();
  splashOpen = false;
  splashText.clear();
  configChangedCount = 0;
  textAnswers.clear();
}

// ---- Tip questions ----
int UiServices::TipQuestion(const std::string& /*key*/, const std::string& text, const std::string& caption,
                            unsigned defaultButton) {
  // Keeps only the DEFBUTTON2 and DEFBUTTON3 bits of defaultButton, so a caller cannot change the
  // Yes/No/Cancel button set; the key plays no part here.
  return MessageBox(text, caption, MB_YESNOCANCEL | (defaultButton & (MB_DEFBUTTON2 | MB_DEFBUTTON3)));
}

void UiServices::TipNotice(const std::string& /*key*/, const std::string& text, const std::string& caption) {
  MessageBox(text, caption, MB_OK);
}

bool UiServices::InputText(const std::string&, const std::string&, std::string&, int) { return false; }

void UiServices::TipOfTheDay(const std::string&) {}

void RecordingUi::TipOfTheDay(const std::string& keyName) { calls.push_back({"TipOfTheDay", keyName, {}, 0, 0}); }

bool RecordingUi::InputText(const std::string& title, const std::string& prompt, std::string& text, int maxLength) {
  std::optional<std::string> entered = TakeAnswer(textAnswers).value_or(std::nullopt);
  // The record keeps maxLength in its flags and the text as passed in among its items, before a
  // queued answer replaces it.
  calls.push_back({"InputText", prompt, title, static_cast<unsigned>(maxLength), entered ? IDOK : IDCANCEL, {text}});
  if (!entered) return false;
  text = *entered;
  return true;
}

// ---- Waiting ----
void UiServices::WaitUntil(const std::function<bool()>& done) {
  while (!done()) std::this_thread::sleep_for(std::chrono::milliseconds(2));
}

// Records the wait and runs whileWaiting once before polling, so a test can make done true. If
// done never becomes true, the base loop never ends, since it polls every 2 ms.
void RecordingUi::WaitUntil(const std::function<bool()>& done) {
  calls.push_back({"Wait", "", "", 0, 0});
  if (whileWaiting) whileWaiting();
  UiServices::WaitUntil(done);
}

}  // namespace platform
