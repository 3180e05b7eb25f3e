#pragma once
// The splash window the shell's long file commands show while they work.
#include "platform/folders.h"
#include "platform/ui_services.h"
#include "rules/config_data.h"

// Opens the splash window for a long operation unless one is shown; closes only its own.
class SplashScope {
 public:
  SplashScope(const char* progress, int kind) : own_(!platform::Ui().SplashOpen()) {
    if (own_) {
      platform::Ui().OpenSplash(platform::ToStoredPath(platform::ProgramFolder() / "splash.bmp"), "Loading...");
      gConfigData->ShowProgress(progress, kind);
    }
  }
  ~SplashScope() {
    if (own_) platform::Ui().CloseSplash();
  }
  SplashScope(const SplashScope&) = delete;
  SplashScope& operator=(const SplashScope&) = delete;

 private:
  bool own_;
};
