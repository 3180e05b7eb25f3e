#pragma once
// The ui services of the running program: message boxes, the status bar, the
// splash window, the configuration-changed broadcast and character requests,
// all through the program's windows.
#include <memory>
#include <string>

#include "platform/ui_services.h"

class QWidget;
class RGSplashWindow;
class RGVellumar;

class VellumarUi : public platform::UiServices {
 public:
  explicit VellumarUi(RGVellumar& app);
  ~VellumarUi() override;

  int MessageBox(const std::string& text, const std::string& caption, unsigned flags) override;
  void StatusText(const std::string& text) override;
  bool SplashOpen() const override { return splash_ != nullptr; }
  std::string SplashText() const override;
  void SetSplashText(const std::string& text) override;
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
  // The Yes/No/Cancel tip dialog 1051.
  int TipQuestion(const std::string& key, const std::string& text, const std::string& caption) override;

  RGSplashWindow* Splash() const { return splash_.get(); }
  // The last changes text an import produced (its window comes with the pickers).
  const std::string& LastChanges() const { return lastChanges_; }

 private:
  QWidget* DialogOwner() const;
  RGVellumar& app_;
  std::unique_ptr<RGSplashWindow> splash_;
  std::string lastChanges_;
};
