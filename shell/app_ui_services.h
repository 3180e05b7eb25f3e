#pragma once
// The ui services of the running program: message boxes, the status bar, the
// splash window, the configuration-changed broadcast and character requests,
// all through the program's windows.
#include <chrono>
#include <memory>
#include <optional>
#include <set>
#include <string>

#include "platform/ui_services.h"

class QWidget;
class RGSplashWindow;
namespace controls {
class RGProgressWindow;
}
class RGVellumar;

class VellumarUi : public platform::UiServices {
 public:
  explicit VellumarUi(RGVellumar& app);
  ~VellumarUi() override;

  int MessageBox(const std::string& text, const std::string& caption, unsigned flags) override;
  void StatusText(const std::string& text) override;
  bool SplashOpen() const override { return splashAsked_.has_value(); }
  std::string SplashText() const override;
  void SetSplashText(const std::string& text) override;
  void SplashProgressGoesOn() override;
  void OpenSplash(const std::string& bitmapPath, const std::string& caption) override;
  void CloseSplash() override;
  void ShowChanges(const std::string& rtf) override;
  void ConfigChanged() override;
  bool SendCharacterRequest(int kind, void* object) override;
  void OpenCreatureFile() override;
  bool OpenFileDialog(platform::FileDialogData& data) override;
  bool SaveFileDialog(platform::FileDialogData& data) override;
  bool ChooseColor(std::uint32_t& color, std::array<std::uint32_t, 16>& customColors) override;
  bool ChooseFont(platform::FontChoice& font) override;
  bool PrintDialog(platform::PrintDialogData& data) override;
  bool PrintSetupDialog(platform::PrintDialogData& data) override;
  // The pick windows and small dialogs of the control set.
  int InputBox(int resourceId, const std::vector<std::string>& items, const std::string& caption,
               const std::string& message, bool sorted) override;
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
  bool ChooseFolder(platform::FileDialogData& data, std::string& folder) override;
  void BeginProgress(const std::string& title, int total) override;
  bool StepProgress(const std::string& text) override;
  void EndProgress() override;
  void WaitUntil(const std::function<bool()>& done) override;
  bool ClosePutOff() const override;
  bool InputText(const std::string& title, const std::string& prompt, std::string& text, int maxLength) override;

  // The Yes/No/Cancel tip dialog 1051.
  int TipQuestion(const std::string& key, const std::string& text, const std::string& caption,
                  unsigned defaultButton) override;
  // The tip of the day (dialog 1047) while the tip settings say to show it:
  // once a run for each key, as a start shows it, not at every window it opens with.
  void TipOfTheDay(const std::string& keyName) override;
  // The OK notice dialog 1049.
  void TipNotice(const std::string& key, const std::string& text, const std::string& caption) override;

  // The splash window of the load under way, shown now if it was not yet.
  RGSplashWindow* Splash();
  // The splash window if it is shown, without showing it.
  RGSplashWindow* ShownSplash() const { return splash_.get(); }
  // How long a load goes on before its splash is shown.
  static void SetSplashDelay(std::chrono::steady_clock::duration delay);
  controls::RGProgressWindow* Progress() const { return progress_.get(); }

 private:
  QWidget* DialogOwner() const;
  // Shows the splash window once the load that asked for it has lasted long
  // enough for a person to wait on it.
  void ShowSplashWhenTheLoadIsLong();
  void ShowSplashWindow();

  RGVellumar& app_;
  // A load asks for the splash at its start; the window is shown only when the
  // load goes on past the splash delay, so a quick load does not flash it.
  std::optional<std::chrono::steady_clock::time_point> splashAsked_;
  std::string splashPicture_;
  std::string splashCaption_;
  std::string splashText_;
  std::unique_ptr<RGSplashWindow> splash_;
  std::unique_ptr<controls::RGProgressWindow> progress_;
  std::set<std::string> tipsOfTheDayShown_;
  std::set<std::string> noticesShown_;  // tip notices, by key: each shows once a run
};
