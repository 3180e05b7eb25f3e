#include "xmldata/xml_file.h"


#include <algorithm>
#include <cerrno>
#include <climits>
#include <set>
#include <system_error>

#include <libxml/parser.h>

#include "platform/text_file.h"

namespace {

// Files read only by repairing them and not yet copied aside, by normalized path.
std::set<std::string>& AwaitingBackup() {
  static std::set<std::string> paths;
  return paths;
}

std::string PathKey(const std::filesystem::path& path) {
  std::error_code ec;
  std::filesystem::path full = std::filesystem::weakly_canonical(path, ec);
  return ec ? std::filesystem::absolute(path, ec).lexically_normal().string() : full.string();
}

std::filesystem::path FreeBackupName(const std::filesystem::path& path) {
  std::error_code ec;
  std::filesystem::path candidate = path;
  candidate += ".bak";
  for (int n = 1; n < 100 && std::filesystem::exists(candidate, ec); ++n) {
    candidate = path;
    candidate += ".bak" + std::to_string(n);
  }
  return candidate;
}

// Copies the file as it is now beside itself; true when there is nothing to copy.
bool KeepBackup(const std::filesystem::path& path) {
  std::error_code ec;
  if (!std::filesystem::exists(path, ec)) return true;
  auto bytes = ReadRegularFile(path);
  return bytes && platform::SaveFileAtomically(FreeBackupName(path), *bytes);
}

}  // namespace

int SafeXmlParseOptions() {
  // No XML_PARSE_NOENT, XML_PARSE_DTDLOAD, XML_PARSE_DTDATTR or XML_PARSE_DTDVALID:
  // external entities and DTDs are then never fetched, and entities never expanded.
  return XML_PARSE_RECOVER | XML_PARSE_NONET | XML_PARSE_NOERROR | XML_PARSE_NOWARNING;
}

std::optional<std::string> ReadRegularFile(const std::filesystem::path& path, std::size_t limit) {
  return platform::ReadFileBytes(path, nullptr, limit);
}

std::optional<std::string> ReadFilePrefix(const std::filesystem::path& path, std::size_t count) {
  return platform::ReadFilePrefix(path, count);
}

xmlParserCtxt* NewSafeParserContext() {
  xmlParserCtxt* context = xmlNewParserCtxt();
  if (!context) return nullptr;
  // A new context takes the parser's global defaults, and a default that
  // substitutes entities would still let external parameter entities be loaded
  // whatever the options of the parse say.
  context->options &= ~(XML_PARSE_NOENT | XML_PARSE_DTDLOAD | XML_PARSE_DTDATTR | XML_PARSE_DTDVALID);
  context->replaceEntities = 0;
  context->loadsubset = 0;
  context->validate = 0;
  return context;
}

XmlParseResult ParseXmlMemory(std::string_view bytes, const std::string& name) {
  XmlParseResult result;
  if (bytes.empty() || bytes.size() > static_cast<std::size_t>(INT_MAX)) return result;
  xmlParserCtxt* context = NewSafeParserContext();
  if (!context) return result;
  result.doc.reset(xmlCtxtReadMemory(context, bytes.data(), static_cast<int>(bytes.size()), name.c_str(), nullptr,
                                     SafeXmlParseOptions()));
  result.recovered = result.doc && !context->wellFormed;
  xmlFreeParserCtxt(context);
  return result;
}

XmlParseResult ParseXmlFile(const std::filesystem::path& path) {
  auto bytes = ReadRegularFile(path);
  if (!bytes) return {};
  return ParseXmlFileBytes(*bytes, path);
}

XmlParseResult ParseXmlFileBytes(std::string_view bytes, const std::filesystem::path& path) {
  XmlParseResult result = ParseXmlMemory(bytes, path.string());
  if (result.recovered) AwaitingBackup().insert(PathKey(path));
  return result;
}

std::string XmlDocumentText(xmlDoc* doc) {
  if (!doc) return {};
  xmlChar* text = nullptr;
  int size = 0;
  xmlDocDumpFormatMemoryEnc(doc, &text, &size, "UTF-8", 1);
  XmlCharsPtr owned(text);
  if (!owned || size <= 0) return {};
  return std::string(reinterpret_cast<const char*>(owned.get()), static_cast<std::size_t>(size));
}

bool SaveXmlDocument(xmlDoc* doc, const std::filesystem::path& path) {
  if (!doc || path.empty()) return false;
  std::string text = XmlDocumentText(doc);
  if (text.empty()) return false;
  const std::string key = PathKey(path);
  auto waiting = AwaitingBackup().find(key);
  if (waiting != AwaitingBackup().end()) {
    if (!KeepBackup(path)) return false;
    AwaitingBackup().erase(waiting);
  }
  return platform::SaveFileAtomically(path, text);
}

bool IsAwaitingBackup(const std::filesystem::path& path) { return AwaitingBackup().count(PathKey(path)) > 0; }
