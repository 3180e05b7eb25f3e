// Writes arbitrary bytes as SysData.dat in a scratch program folder and reads
// it from disk, then saves what was read and reads that back: the whole-file
// read, the line reader and the settings reader must neither crash nor hang.
#include <cstddef>
#include <cstdint>

#include "fuzz/disk_file.h"
#include "platform/folders.h"
#include "platform/ui_services.h"
#include "rules/config_data.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  static platform::RecordingUi ui;
  static const bool ready = [] {
    platform::InstallUi(&ui);
    platform::SetProgramFolder(FuzzScratchFolder());
    return true;
  }();
  (void)ready;
  ui.Reset();
  WriteFuzzFile("SysData.dat", data, size);
  TConfigData config;
  if (config.ReadSysData()) {
    config.WriteSysData();
    TConfigData again;
    again.ReadSysData();
  }
  return 0;
}
