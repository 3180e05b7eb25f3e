#pragma once
// What every fuzz input starts from: once per process the recording ui and an
// empty configuration (filled by `fill`); before each input no recorded calls
// and the same dice, so a finding replays alike.
#include "platform/random.h"
#include "platform/ui_services.h"
#include "rules/config_data.h"

inline platform::RecordingUi& BeginFuzzInput(void (*fill)(TConfigData&) = nullptr) {
  static platform::RecordingUi ui;
  static const bool ready = [fill] {
    platform::InstallUi(&ui);
    gConfigData = new TConfigData;
    if (fill) fill(*gConfigData);
    return true;
  }();
  (void)ready;
  ui.calls.clear();
  platform::SeedRandom(1);
  return ui;
}
