// Feeds arbitrary bytes to the configuration reader, and to the reader of rule
// updates, as a main file beside a small set of sub-files (one including the
// main file back, a spells file, a self-including file, and five files each
// naming the next ten times), then builds the expanded form and removes the files.
// A file outside the configuration folder must never be read nor deleted.
#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <string>

#include "fuzz/disk_file.h"
#include "platform/folders.h"
#include "platform/ui_services.h"
#include "rules/config_data.h"
#include "xmldata/load_report.h"
#include "xmldata/rule_updates.h"
#include "xmldata/xml_config.h"
#include "xmldata/xml_file.h"
#include "xmldata/xml_namespace.h"

namespace {

std::string Doc(const std::string& root, const std::string& inner) {
  return "<vmxml:" + root + " xmlns:vmxml=\"" + kSchemaNamespaceUri +
         "\" xmlns:xi=\"http://www.w3.org/2001/XInclude\">" + inner + "</vmxml:" + root + ">";
}

void Put(const std::filesystem::path& file, const std::string& text) {
  std::filesystem::create_directories(file.parent_path());
  std::ofstream(file, std::ios::binary | std::ios::trunc) << text;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  static platform::RecordingUi ui;
  static const std::filesystem::path folder = [] {
    platform::InstallUi(&ui);
    const std::filesystem::path f = FuzzScratchFolder() / "Cfg";
    std::filesystem::create_directories(f);
    platform::SetProgramFolder(f);
    // Outside the sub-folders, so that no removal takes them: written once.
    for (int i = 1; i <= 5; ++i) {
      std::string next;
      for (int n = 0; i < 5 && n < 10; ++n) next += "<xi:include href=\"Fan" + std::to_string(i + 1) + ".xml\"/>";
      Put(f / ("Fan" + std::to_string(i) + ".xml"), Doc("Config", next + "<vmxml:Skill Name=\"Fan\"/>"));
    }
    return f;
  }();
  ui.calls.clear();
  const std::filesystem::path outside = FuzzScratchFolder() / "Outside.xml";
  Put(outside, Doc("Config", "<vmxml:Skill Name=\"Outside\"/>"));
  Put(folder / "Skills" / "SkillFuzzA.xml",
      Doc("Config", "<xi:include href=\"Fuzz.xml\"/><vmxml:Skill Name=\"A\"/>"));
  Put(folder / "Spells" / "SpellChartFuzzB.xml", Doc("Spells", "<vmxml:SpellChart Name=\"B\"/>"));
  Put(folder / "Self.xml", Doc("Config", "<xi:include href=\"Self.xml\"/>"));
  WriteFuzzFile("Cfg/Fuzz.xml", data, size);

  delete gConfigData;
  gConfigData = new TConfigData;
  RGXMLConfig::SetConfigPath((folder / "Fuzz.xml").string());
  int read = 0;
  {
    // Under a report, as at start: what is no number is noted with where it stands.
    const LoadReport report;
    read = gXmlConfig.ReadMainConfig("Fuzz.xml");
  }
  // A main file of the family that is not well formed is never read in part.
  const XmlParseResult parsed = ParseXmlMemory(std::string(reinterpret_cast<const char*>(data), size));
  if (read == 1 && parsed.recovered && FindSchemaNamespace(parsed.doc.get())) __builtin_trap();
  // The same bytes as a file of rule updates, over the rules just read, marked
  // as made from the shipped rules unless the file marked them.
  if (gConfigData->ShippedEdition.empty()) gConfigData->NameShippedRuleSet();
  FillFromRuleUpdates(folder / "Fuzz.xml");
  if (gConfigData->FindSkill("Outside") >= 0) __builtin_trap();
  gXmlConfig.BuildExpanded("Fuzz.xml", "Expanded.xml");

  // Another configuration is open, so the fuzzed file may be removed.
  gConfigData->ConfigName = "Other";
  gXmlConfig.SetFileName("Other.xml");
  gXmlConfig.RemoveFiles("Fuzz.xml");
  if (!std::filesystem::exists(outside)) __builtin_trap();
  gXmlConfig.TakeDocument();
  return 0;
}
