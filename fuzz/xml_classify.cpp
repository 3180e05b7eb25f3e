// Feeds arbitrary bytes to the XML file classification: as a document in memory,
// as a file on disk (first-line sniffing, a damaged file refused, root lookup, a
// look at its root from its first bytes, a search of what it includes as a main
// rules file of the data folder), and as a name in an XPath query, which must
// always stay a literal.
#include <unistd.h>

#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <string>

#include "platform/folders.h"
#include "platform/ui_services.h"
#include "rules/config_data.h"
#include "xmldata/data_folder_rules.h"
#include "xmldata/xml_attr.h"
#include "xmldata/xml_config.h"
#include "xmldata/xml_file.h"
#include "xmldata/xml_namespace.h"
#include "xmldata/xml_xpath.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  static platform::RecordingUi ui;
  static const std::filesystem::path folder = [] {
    platform::InstallUi(&ui);
    gConfigData = new TConfigData;
    auto dir = std::filesystem::temp_directory_path() / ("vellumar-fuzz-classify-" + std::to_string(::getpid()));
    std::filesystem::create_directories(dir);
    platform::SetProgramFolder(dir);
    return dir;
  }();
  ui.calls.clear();
  const std::string bytes(reinterpret_cast<const char*>(data), size);

  XmlParseResult parsed = ParseXmlMemory(bytes);
  const int kind = RGXMLConfig::ClassifyDocument(parsed.doc.get());
  if (kind < -1 || kind > 9 || kind == 7 || kind == 8) __builtin_trap();

  // The bytes as a name: a query for it never fails to parse and finds only that name.
  std::string name = bytes.substr(0, 256);
  if (xmlNode* found = XPathFirstNode(parsed.doc.get(), "//*[@Name=" + XPathLiteral(name) + "]")) {
    std::string value;
    XmlGetAttr(found, value, "Name");
    if (value != name) __builtin_trap();
  }

  {
    std::ofstream(folder / "input.xml", std::ios::binary) << bytes;
  }
  const int fileKind = gXmlConfig.LoadAndClassify("input.xml");
  if (fileKind < -3 || fileKind > 9) __builtin_trap();
  // A file of the family that is not well formed is refused whole: never a
  // kind, never a document handed on.
  if (fileKind == kXmlDamaged && gXmlConfig.Document()) __builtin_trap();
  if (parsed.recovered && FindSchemaNamespace(parsed.doc.get()) && fileKind >= 0) __builtin_trap();
  IsOldTextConfig("input.xml");
  gXmlConfig.TakeDocument();

  // A root name seen from the first bytes is a name alone, without its prefix.
  if (LeadingElementName(bytes).find_first_of(" \t\r\n/>:") != std::string::npos) __builtin_trap();
  // The file as a rules set's main file, searched for a sub-file it may name (itself included).
  DataFolderRulesReading(platform::ComparablePath(platform::ToStoredPath(folder / "Creatures" / "Typex.xml")), {});
  DataFolderRulesReading(platform::ComparablePath(platform::ToStoredPath(folder / "input.xml")), {});
  return 0;
}
