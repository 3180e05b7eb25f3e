// Writes arbitrary bytes as the mark of the seeded files a program folder
// followed (versions, and renewals a start began) and renews a small creature
// file and sheet by it, as a start does: neither crash nor hang, whatever the
// mark names, and the user's file is never lost.
#include <cstddef>
#include <cstdint>

#include "fuzz/disk_file.h"
#include "platform/folders.h"
#include "platform/text_file.h"
#include "platform/ui_services.h"
#include "shell/seeded_files.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  static platform::RecordingUi ui;
  static const std::filesystem::path installed = [] {
    platform::InstallUi(&ui);
    const std::filesystem::path folder = FuzzScratchFolder() / "installed";
    std::filesystem::create_directories(folder / "Stylesheets");
    platform::SaveFileAtomically(folder / "Creatures.xml",
                                 "<Creatures xmlns=\"urn:vellumar:vmxml:1\"><Creature Name=\"Owl\"/></Creatures>\n");
    platform::SaveFileAtomically(folder / "Stylesheets/Room.XSL", "<xsl:stylesheet/>\n");
    platform::SetProgramFolder(FuzzScratchFolder() / "program");
    return folder;
  }();
  ui.Reset();
  const std::filesystem::path program = platform::ProgramFolder();
  std::filesystem::create_directories(program / "Creatures");
  std::filesystem::create_directories(program / "Stylesheets");
  platform::SaveFileAtomically(program / "Creatures/Creatures.xml",
                               "<Creatures xmlns=\"urn:vellumar:vmxml:1\"><Creature Name=\"Bat\"/></Creatures>\n");
  platform::SaveFileAtomically(program / "Stylesheets/Room.XSL", "<xsl:stylesheet><!-- mine --></xsl:stylesheet>\n");
  WriteFuzzFile("program/SeededFiles.ini", data, size);
  const SeededFilesRenewal renewal = RenewSeededFiles(installed, size % 2 == 1);
  SeededFilesMessage(renewal, installed);
  return 0;
}
