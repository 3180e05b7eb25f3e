// Feeds arbitrary bytes to the XSL transform as a stylesheet applied to a small
// character document, under tight limits of time and memory. Libxml2 and
// libxslt meet refused memory here: a stopped transform must end cleanly, write
// nothing, and never write outside its output file.
#include <chrono>
#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <string>
#include <system_error>

#include "fuzz/disk_file.h"
#include "fuzz/fuzz_session.h"
#include "platform/folders.h"
#include "xmldata/transform_watch.h"
#include "xmldata/xml_config.h"
#include "xmldata/xml_namespace.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  BeginFuzzInput();
  static const std::filesystem::path folder = [] {
    const std::filesystem::path f = FuzzScratchFolder() / "Sheets";
    std::filesystem::create_directories(f);
    platform::SetProgramFolder(f);
    std::ofstream(f / "Hero.xml") << "<vmxml:Character-File xmlns:vmxml=\"" << kSchemaNamespaceUri
                                  << "\"><vmxml:Character Name=\"Aldo\"><vmxml:Ability Name=\"Str\" Value=\"14\"/>"
                                     "</vmxml:Character></vmxml:Character-File>";
    TransformLimits& limits = CurrentTransformLimits();
    limits.time = std::chrono::milliseconds(250);
    limits.bytes = std::size_t{32} << 20;
    return f;
  }();
  if (gXmlConfig.LoadAndClassify((folder / "Hero.xml").string()) != kXmlCharacter) __builtin_trap();
  const std::filesystem::path sheet = WriteFuzzFile("Sheets/Input.xsl", data, size);
  const std::filesystem::path out = folder / "Out.html";
  std::error_code ec;
  std::filesystem::remove(out, ec);
  const bool written = gXmlConfig.TransformToFile(sheet.string(), out.string());
  // A stopped or failed transform leaves no file behind.
  if (written != std::filesystem::exists(out, ec)) __builtin_trap();
  if (written && gXmlConfig.LastTransformStop() != TransformStop::None) __builtin_trap();
  return 0;
}
