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
#include "xmldata/load_report.h"
#include "xmldata/xml_entities.h"
#include "xmldata/xml_indented_text.h"
#include "xmldata/xml_namespace.h"

namespace {

// Files refused as not well formed and not yet copied aside, by normalized path.
std::set<std::string>& AwaitingBackup() {
  static std::set<std::string> paths;
  return paths;
}

std::string PathKey(const std::filesystem::path& path) {
  std::error_code ec;
  std::filesystem::path full = std::filesystem::weakly_canonical(path, ec);
  return ec ? std::filesystem::absolute(path, ec).lexically_normal().string() : full.string();
}

// Copies the file as it is now beside itself; true when there is nothing to copy.
bool KeepBackup(const std::filesystem::path& path) {
  std::error_code ec;
  return !std::filesystem::exists(path, ec) || !KeepBackupCopy(path).empty();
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

// The first error of a parse: the first fatal one (what makes a text not well
// formed), else the first of any other kind.
struct FirstError {
  long line = 0;
  std::string message;
  int code = 0;
  bool fatal = false;
};

void KeepFirstError(void* /*data*/, xmlError* error) {
  if (!error || error->level < XML_ERR_ERROR) return;
  auto* context = static_cast<xmlParserCtxt*>(error->ctxt);
  auto* first = context ? static_cast<FirstError*>(context->_private) : nullptr;
  if (!first || first->fatal || (!first->message.empty() && error->level != XML_ERR_FATAL)) return;
  first->line = error->line;
  first->message = error->message ? error->message : "";
  while (!first->message.empty() && (first->message.back() == '\n' || first->message.back() == '\r'))
    first->message.pop_back();
  first->code = error->code;
  first->fatal = error->level == XML_ERR_FATAL;
}

// Whether a text that is not well formed is a damaged file of the program's
// family rather than a file of another kind: one whose root sees the program's
// namespace, that shows the program's prefix (cut before the root declared
// it), or that was cut inside its root's start tag. Text files that begin with
// anything but markup (old characters, maps, rich text) and markup of others
// are other kinds; markup with no element at all is an empty document.
bool IsDamagedOfFamily(std::string_view bytes, xmlDoc* doc, int firstError) {
  if (FindSchemaNamespace(doc)) return true;
  if (bytes.find(std::string("<") + kSchemaPrefix + ":") != std::string_view::npos) return true;
  if (xmlDocGetRootElement(doc) || firstError == XML_ERR_DOCUMENT_EMPTY) return false;
  if (bytes.substr(0, 3) == "\xEF\xBB\xBF") bytes.remove_prefix(3);
  const std::size_t start = bytes.find_first_not_of(" \t\r\n");
  return start != std::string_view::npos && bytes[start] == '<';
}

}  // namespace

int SafeXmlParseOptions() {
  // No XML_PARSE_NOENT, XML_PARSE_DTDLOAD, XML_PARSE_DTDATTR or XML_PARSE_DTDVALID:
  // external entities and DTDs are then never fetched, and entities never expanded.
  // Line numbers past 65535 are kept, for the messages that name a line.
  return XML_PARSE_RECOVER | XML_PARSE_NONET | XML_PARSE_NOERROR | XML_PARSE_NOWARNING | XML_PARSE_BIG_LINES;
}

std::optional<std::string> ReadRegularFile(const std::filesystem::path& path, std::size_t limit,
                                           platform::FileVersion* version) {
  return platform::ReadFileBytes(path, nullptr, limit, version);
}

std::optional<std::string> ReadFilePrefix(const std::filesystem::path& path, std::size_t count) {
  return platform::ReadFilePrefix(path, count);
}

std::string LeadingElementName(std::string_view text) {
  if (text.starts_with("\xEF\xBB\xBF")) text.remove_prefix(3);
  const auto skipBlanks = [&text] {
    while (!text.empty() && (text[0] == ' ' || text[0] == '\t' || text[0] == '\r' || text[0] == '\n'))
      text.remove_prefix(1);
  };
  for (skipBlanks(); text.starts_with("<?") || text.starts_with("<!"); skipBlanks()) {
    // A comment may hold '>', a document type its bracketed internal subset.
    const std::string_view end = text.starts_with("<!--") ? "-->" : text.starts_with("<?") ? "?>" : ">";
    std::size_t at = text.find(end);
    if (end == ">") {
      const std::size_t subset = text.find('[');
      if (subset != std::string_view::npos && subset < at) {
        const std::size_t closed = text.find(']', subset);
        at = closed == std::string_view::npos ? closed : text.find('>', closed);
      }
    }
    if (at == std::string_view::npos) return {};
    text.remove_prefix(at + end.size());
  }
  if (!text.starts_with('<')) return {};
  text.remove_prefix(1);
  const std::size_t end = text.find_first_of(" \t\r\n/>");
  std::string_view name = text.substr(0, end);
  if (end == std::string_view::npos || name.empty()) return {};
  if (const std::size_t colon = name.rfind(':'); colon != std::string_view::npos) name.remove_prefix(colon + 1);
  return std::string(name);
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
  FirstError first;
  context->_private = &first;
  context->sax->serror = KeepFirstError;
  result.doc.reset(xmlCtxtReadMemory(context, bytes.data(), static_cast<int>(bytes.size()), name.c_str(), nullptr,
                                     SafeXmlParseOptions()));
  result.recovered = result.doc && !context->wellFormed;
  result.errorLine = first.line;
  result.errorMessage = std::move(first.message);
  result.errorCode = first.code;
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
  if (result.recovered && IsDamagedOfFamily(bytes, result.doc.get(), result.errorCode)) {
    // What the repair kept is not the file: taken as whole, the parts it lost
    // would be gone at the next save without a word.
    result.doc.reset();
    AwaitingBackup().insert(PathKey(path));
    LoadReport::NoteDamaged(path.string(), result.errorLine, result.errorMessage);
  }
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
  return SaveXmlText(XmlDocumentText(doc), path);
}

bool SaveXmlText(std::string_view text, const std::filesystem::path& path) {
  if (text.empty() || path.empty()) return false;
  // Only a file refused as not well formed waits for its backup; a save of new files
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

std::filesystem::path KeepBackupCopy(const std::filesystem::path& path) {
  // The copy is no document's file, nor is the reading of it.
  const platform::DocumentFiles copy(nullptr);
  auto bytes = ReadRegularFile(path);
  if (!bytes) return {};
  return KeepBackupBytes(path, *bytes);
}

namespace {

// How many backup copies a file may have: ".bak", then ".bak1" to ".bak99".
constexpr std::size_t kMostBackups = 100;

std::filesystem::path BackupName(const std::filesystem::path& path, int n) {
  std::filesystem::path backup = path;
  backup += n == 0 ? std::string(".bak") : ".bak" + std::to_string(n);
  return backup;
}

}  // namespace

std::filesystem::path KeepBackupBytes(const std::filesystem::path& path, std::string_view bytes) {
  const platform::DocumentFiles copy(nullptr);
  const std::vector<std::filesystem::path> copies = BackupCopiesOf(path);
  for (const std::filesystem::path& backup : copies)
    if (platform::FileHoldsBytes(backup, bytes)) return backup;
  // Every name taken: no earlier copy is written over.
  if (copies.size() >= kMostBackups) return {};
  const std::filesystem::path backup = BackupName(path, static_cast<int>(copies.size()));
  return platform::SaveFileAtomically(backup, bytes) ? backup : std::filesystem::path();
}

std::vector<std::filesystem::path> BackupCopiesOf(const std::filesystem::path& path) {
  std::vector<std::filesystem::path> copies;
  std::error_code ec;
  for (std::size_t n = 0; n < kMostBackups; ++n) {
    std::filesystem::path backup = BackupName(path, static_cast<int>(n));
    if (!std::filesystem::exists(backup, ec)) break;
    copies.push_back(std::move(backup));
  }
  return copies;
}

bool IsAwaitingBackup(const std::filesystem::path& path) { return AwaitingBackup().count(PathKey(path)) > 0; }
