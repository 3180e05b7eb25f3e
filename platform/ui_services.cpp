#include "platform/ui_services.h"

namespace platform {
namespace {

RecordingUi& DefaultUi() {
  static RecordingUi ui;
  return ui;
}

UiServices*& Installed() {
  static UiServices* installed = nullptr;
  return installed;
}

}  // namespace

UiServices& Ui() {
  UiServices* ui = Installed();
  return ui ? *ui : DefaultUi();
}

void InstallUi(UiServices* ui) { Installed() = ui; }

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

void RecordingUi::SetSplashText(const std::string& text) {
  splashText = text;
  calls.push_back({"Splash", text, {}, 0, 0});
}

void UiServices::OpenSplash(const std::string&, const std::string&) {}
void UiServices::CloseSplash() {}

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

bool RecordingUi::SendCharacterRequest(int kind, void* object) {
  const bool answered = characterWindow && characterWindow(kind, object);
  calls.push_back({"CharacterRequest", std::to_string(kind), {}, 0, answered ? 1 : 0});
  return answered;
}

int UiServices::InputBox(int, const std::vector<std::string>&, const std::string&, const std::string&, bool) {
  return 2;
}

int RecordingUi::InputBox(int, const std::vector<std::string>& items, const std::string& caption,
                          const std::string& message, bool sorted) {
  int result = 2;
  if (!pickAnswers.empty()) {
    int chosen = pickAnswers.front();
    pickAnswers.pop_front();
    if (chosen >= 0) result = chosen < static_cast<int>(items.size()) ? 10 + chosen : 9;
  }
  calls.push_back({"InputBox", message, caption, sorted ? 1u : 0u, result, items});
  return result;
}

void RecordingUi::OpenCreatureFile() { calls.push_back({"OpenCreatureFile", {}, {}, 0, 0}); }

std::vector<UiCall> RecordingUi::CallsOf(const std::string& kind) const {
  std::vector<UiCall> out;
  for (const auto& c : calls)
    if (c.kind == kind) out.push_back(c);
  return out;
}

void RecordingUi::Reset() {
  answers.clear();
  pickAnswers.clear();
  characterWindow = nullptr;
  calls.clear();
  splashOpen = false;
  splashText.clear();
  configChangedCount = 0;
}

}  // namespace platform
