#pragma once
// A launcher that records what it was asked to open, and how many ui calls had
// been made by then, and answers with a set result.
#include <string>
#include <vector>

#include "platform/launcher.h"
#include "platform/ui_services.h"

class RecordingLauncher : public platform::Launcher {
 public:
  struct Opened {
    std::string target;
    std::size_t uiCallsBefore;
  };

  explicit RecordingLauncher(const platform::RecordingUi& ui) : ui_(ui) { platform::InstallLauncher(this); }
  ~RecordingLauncher() override { platform::InstallLauncher(nullptr); }

  int Open(const std::string& target) override {
    opened.push_back({target, ui_.calls.size()});
    return result;
  }

  int result = platform::kOpenStarted;
  std::vector<Opened> opened;

 private:
  const platform::RecordingUi& ui_;
};
