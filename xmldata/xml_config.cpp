/*
 * Classifies files of the XML family by their first line and root element, keeps a loaded document
 * in the gXmlConfig slot, saves documents or text under a remembered file name, and turns user
 * names into file names. LoadAndClassify and LoadAndClassifyFile empty the slot and the held-file
 * record before reading. The held file is noted as soon as the bytes are read, even when the parse
 * then fails. ClassifyXmlFile parses without touching the slot. Both save methods keep a non-empty
 * path as the file name, so a later call with an empty path saves to the same file.
 */
#include "xmldata/xml_config.h"

#include <string>

#include "platform/case_fold.h"
#include "platform/random.h"
#include "platform/text_file.h"
#include "rules/config_data.h"
#include "rules/text_utils.h"
#include "xmldata/config_folder.h"
#include "xmldata/xml_attr.h"
#include "xmldata/xml_document.h"
#include "xmldata/xml_file.h"
#include "xmldata/xml_namespace.h"

RGXMLConfig gXmlConfig;

namespace {

struct RootKind {
  const char* name;
  int kind;
};

constexpr RootKind kRootKinds[] = {
    {"Main-Config", kXmlMainConfig}, {"Encounters", kXmlEncounters}, {"Creatures", kXmlCreatures},
    {"Spells", kXmlSpells},          {"Config", kXmlConfig},         {"Character-File", kXmlCharacter},
    {"Community-File", kXmlCommunity}, {"Campaign-File", kXmlCampaign}, {"Export-File", kXmlExport},
};

// The code of a root by the full table; -1 without root or namespace.
int KindOfRoot(xmlDoc* doc) {
  xmlNode* root = doc ? xmlDocGetRootElement(doc) : nullptr;
  // A parsed document with no root or no schema namespace gives -1, yet LoadAndClassifyFile has
  // already put it in the slot.
  if (!root || !FindSchemaNamespace(doc)) return kXmlNotOfFamily;
  for (const RootKind& entry : kRootKinds)
    if (XmlNameIs(root, entry.name)) return entry.kind;
  return kXmlOtherRoot;
}

}  // namespace

int RGXMLConfig::LoadAndClassify(std::string_view path) {
  EnterConfigFolder();
  document_.reset();
  heldFile_.Clear();
  if (path.empty()) return kXmlNotOfFamily;
  return LoadAndClassifyFile(ResolveXmlPath(path));
}

int RGXMLConfig::LoadAndClassifyFile(const std::filesystem::path& file) {
  EnterConfigFolder();
  document_.reset();
  heldFile_.Clear();
  if (file.empty()) return kXmlNotOfFamily;
  // The file is read once, for its first line and for the parse.
  platform::FileVersion version;
  const auto bytes = ReadRegularFile(file, kMaxXmlFileBytes, &version);
  // When the whole read fails, the path is still tried for the old text first line, which is read
  // on its own.
  if (!bytes) return IsOldTextConfig(file.c_str()) ? kXmlOldTextConfig : kXmlNotOfFamily;
  heldFile_.Note(file, version);
  heldFile_.SetMainFile(file);
  // Tested before parsing, so for -2 the slot stays empty while the held file is already noted.
  if (IsOldTextConfigLine(*bytes)) return kXmlOldTextConfig;
  XmlParseResult parsed = ParseXmlFileBytes(*bytes, file);
  // A file that only the parser's recovery could read counts as damaged, and what was recovered is
  // dropped.
  if (!parsed.doc) return parsed.recovered ? kXmlDamaged : kXmlNotOfFamily;
  document_ = std::move(parsed.doc);
  return KindOfRoot(document_.get());
}

int RGXMLConfig::ClassifyDocument(xmlDoc* doc) {
  int kind = KindOfRoot(doc);
  return kind == kXmlCommunity || kind == kXmlCampaign ? kXmlOtherRoot : kind;
}

int RGXMLConfig::ClassifyXmlFile(std::string_view path) {
  EnterConfigFolder();
  if (path.empty()) return kXmlNotOfFamily;
  const std::string name(path);
  if (IsOldTextConfig(name.c_str())) return kXmlOldTextConfig;
  // Only the file's kind is kept: its contents are no document's.
  const platform::DocumentFiles look(nullptr);
  XmlParseResult parsed = ParseXmlFile(ResolveXmlPath(name));
  if (!parsed.doc) return parsed.recovered ? kXmlDamaged : kXmlNotOfFamily;
  return ClassifyDocument(parsed.doc.get());
}

int RGXMLConfig::SetConfigPath(std::string_view path) {
  // A null gConfigData also gives 0 and changes nothing.
  if (path.empty() || !gConfigData) return 0;
  gConfigData->SetConfigName(path);
  gConfigData->SetConfigFolder(path);
  return 1;
}

int RGXMLConfig::CountChildren(const char* name, const xmlNs* ns, const xmlNode* parent) {
  return RGXMLClass::CountChildren(name, ns, parent);
}

bool RGXMLConfig::FileExists(std::string_view path) { return RGXMLClass::FileExists(path); }

bool RGXMLConfig::SaveDocument(xmlDoc* doc, std::string_view path) {
  EnterConfigFolder();
  // An empty path keeps the previous name, "Test.xml" until one is set.
  if (!path.empty()) fileName_.assign(path);
  if (!doc || fileName_.empty()) return false;
  return SaveXmlDocument(doc, ResolveXmlPath(fileName_));
}

bool RGXMLConfig::SaveText(std::string_view text, std::string_view path) {
  EnterConfigFolder();
  if (!path.empty()) fileName_.assign(path);
  if (text.empty() || fileName_.empty()) return false;
  return platform::SaveFileAtomically(ResolveXmlPath(fileName_), text);
}

bool IsOldTextConfig(const char* path) {
  if (!path) return true;
  if (!*path) return false;
  constexpr std::size_t kFirstLine = 99;
  auto head = ReadFilePrefix(ResolveXmlPath(path), kFirstLine);
  return head && IsOldTextConfigLine(*head);
}

bool IsOldTextConfigLine(std::string_view text) {
  constexpr std::size_t kFirstLine = 99;
  std::string_view line = text.substr(0, kFirstLine);
  // The line ends at the first CR or LF; with neither, find_first_of gives npos and the whole
  // prefix is kept.
  line = line.substr(0, line.find_first_of("\r\n"));
  return platform::EqualsNoCase(line, "<config>") || platform::EqualsNoCase(line, "<import config>");
}

void MakeSafeFileName(std::string& text) {
  static constexpr std::string_view kTypographicApostrophe = "\xE2\x80\x99";
  std::string out;
  out.reserve(text.size());
  for (std::size_t i = 0; i < text.size(); ++i) {
    char c = text[i];
    // The three-byte apostrophe is matched before single characters, and i skips its two remaining
    // bytes, so "It’s" becomes "It_s" rather than three mangled bytes.
    if (std::string_view(text).substr(i, kTypographicApostrophe.size()) == kTypographicApostrophe) {
      out += '_';
      i += kTypographicApostrophe.size() - 1;
    } else if (c == '.' || c == '/' || c == ':' || c == ' ' || c == '\\' || c == '\'') {
      out += '_';
    } else {
      out += c;
    }
  }
  text = std::move(out);
}

std::string SafeOutputStem(std::string_view name, std::string_view fallback) {
  constexpr std::size_t kMostStemBytes = 200;
  std::string stem(name);
  MakeSafeFileName(stem);
  for (char& c : stem)
    if (static_cast<unsigned char>(c) < 0x20 || c == 0x7F) c = '_';
  if (stem.size() > kMostStemBytes) {
    std::size_t end = kMostStemBytes;
    // Back over continuation bytes so that no character is cut in two.
    while (end > 0 && (static_cast<unsigned char>(stem[end]) & 0xC0) == 0x80) --end;
    stem.resize(end);
  }
  return stem.empty() ? std::string(fallback) : stem;
}

std::string UniqueOutputFileName(std::string_view name, std::string_view extension) {
  // The name is shortened so that the token always fits the stem.
  return SafeOutputStem(CutToField(name, 40) + " " + platform::UniqueToken(), "") + "." + std::string(extension);
}

bool IsSafeOutputFileName(std::string_view fileName, std::string_view extension) {
  const std::string tail = "." + std::string(extension);
  // The stem must be non-empty. It passes only when SafeOutputStem leaves it unchanged, so
  // "a.b.mpd" fails because "a.b" becomes "a_b", and any stem over 200 bytes fails because it gets
  // cut.
  if (fileName.size() <= tail.size() || !fileName.ends_with(tail)) return false;
  const std::string_view stem = fileName.substr(0, fileName.size() - tail.size());
  return SafeOutputStem(stem, "") == stem;
}
