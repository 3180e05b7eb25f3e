#include "xmldata/xml_file.h"


#include <algorithm>
#include <cerrno>
#include <climits>
#include <set>
#include <system_error>

#include <libxml/encoding.h>
#include <libxml/parser.h>

#include "platform/case_fold.h"
#include "platform/text_codec.h"
#include "platform/text_file.h"
#include "rules/messages.h"
#include "xmldata/xml_entities.h"
#include "xmldata/xml_indented_text.h"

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

// Whether libxml2 takes the bytes as UTF-8: no UTF-16 or UTF-32 start, and no
// declared encoding that it can convert from.
bool ReadAsUtf8(std::string_view bytes) {
  if (bytes.size() >= 2) {
    const auto b0 = static_cast<unsigned char>(bytes[0]);
    const auto b1 = static_cast<unsigned char>(bytes[1]);
    if (b0 == 0 || b1 == 0 || (b0 == 0xFE && b1 == 0xFF) || (b0 == 0xFF && b1 == 0xFE)) return false;
  }
  if (bytes.substr(0, 3) == "\xEF\xBB\xBF") return true;
  if (bytes.substr(0, 5) != "<?xml") return true;
  const std::string_view declaration = bytes.substr(0, std::min<std::size_t>(bytes.find("?>"), 200));
  const std::size_t key = declaration.find("encoding");
  if (key == std::string_view::npos) return true;
  const std::size_t open = declaration.find_first_of("\"'", key);
  if (open == std::string_view::npos) return true;
  const std::size_t close = declaration.find(declaration[open], open + 1);
  if (close == std::string_view::npos) return true;
  const std::string name(declaration.substr(open + 1, close - open - 1));
  if (platform::EqualsNoCase(name, "UTF-8") || platform::EqualsNoCase(name, "UTF8")) return true;
  // An encoding libxml2 cannot convert from leaves the bytes as they are.
  xmlCharEncodingHandler* handler = xmlFindCharEncodingHandler(name.c_str());
  if (!handler) return true;
  xmlCharEncCloseFunc(handler);
  return false;
}

// Repairs the text and attribute values of the tree in place.
void MakeTreeXmlText(xmlNode* node) {
  while (node) {
    if (node->type == XML_TEXT_NODE || node->type == XML_CDATA_SECTION_NODE || node->type == XML_COMMENT_NODE) {
      const char* content = reinterpret_cast<const char*>(node->content);
      if (content && !platform::IsXmlText(content))
        xmlNodeSetContent(node, reinterpret_cast<const xmlChar*>(platform::MakeXmlText(content).c_str()));
    } else if (node->type == XML_ELEMENT_NODE) {
      for (xmlAttr* a = node->properties; a; a = a->next) MakeTreeXmlText(a->children);
      if (node->children) {
        node = node->children;
        continue;
      }
    }
    while (node && !node->next) {
      node = node->parent;
      if (!node || node->type == XML_DOCUMENT_NODE || node->type == XML_ATTRIBUTE_NODE) return;
    }
    if (node) node = node->next;
  }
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
  // Malformed UTF-8 would be kept byte for byte and written back into files
  // declared UTF-8; each such byte reads as U+FFFD instead.
  std::string repaired;
  if (ReadAsUtf8(bytes) && !platform::IsValidUtf8(bytes)) {
    repaired = platform::MakeValidUtf8(bytes);
    if (repaired.size() > static_cast<std::size_t>(INT_MAX)) return result;
    bytes = repaired;
  }
  xmlParserCtxt* context = NewSafeParserContext();
  if (!context) return result;
  result.doc.reset(xmlCtxtReadMemory(context, bytes.data(), static_cast<int>(bytes.size()), name.c_str(), nullptr,
                                     SafeXmlParseOptions()));
  result.recovered = result.doc && !context->wellFormed;
  xmlFreeParserCtxt(context);
  // The parser keeps a global copy of its last message, which nothing here
  // reads; dropping it keeps a parse from holding memory past its end.
  xmlResetLastError();
  if (result.doc && !EntityExpansionWithin(result.doc.get(), EntityExpansionLimit(bytes.size()))) {
    result.doc.reset();
    result.recovered = false;
    result.entitiesTooLarge = true;
  }
  return result;
}

XmlParseResult ParseXmlFile(const std::filesystem::path& path) {
  auto bytes = ReadRegularFile(path);
  if (!bytes) return {};
  return ParseXmlFileBytes(*bytes, path);
}

XmlParseResult ParseXmlFileBytes(std::string_view bytes, const std::filesystem::path& path) {
  XmlParseResult result = ParseXmlMemory(bytes, path.string());
  if (result.entitiesTooLarge)
    ErrorMessage("The entities of %s expand far past the size of the file; it was not read.", path.string().c_str());
  if (result.recovered) AwaitingBackup().insert(PathKey(path));
  return result;
}

std::string XmlDocumentText(xmlDoc* doc) {
  if (!doc) return {};
  // Whatever a text came from, the file written must parse again.
  MakeTreeXmlText(doc->children);
  if (std::optional<std::string> text = IndentedXmlText(doc)) return std::move(*text);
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
  // Only a file read by repairing it waits for its backup; a save of new files
  // (hundreds at a time) need not work out the path's full form to know that.
  if (!AwaitingBackup().empty()) {
    auto waiting = AwaitingBackup().find(PathKey(path));
    if (waiting != AwaitingBackup().end()) {
      if (!KeepBackup(path)) return false;
      AwaitingBackup().erase(waiting);
    }
  }
  return platform::SaveFileAtomically(path, text);
}

bool IsAwaitingBackup(const std::filesystem::path& path) { return AwaitingBackup().count(PathKey(path)) > 0; }
