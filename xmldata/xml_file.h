#pragma once
// Reading and saving XML files safely: a parse never touches the network, never
// loads an external DTD and never expands an external entity; a save goes through
// the platform's atomic save and reports failure. A file that could only be read
// by repairing it is copied aside before it is first saved over.
#include <libxml/parser.h>
#include <libxml/tree.h>

#include <cstddef>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/known_files.h"
#include "xmldata/xml_holders.h"

// Files larger than this are not read as XML.
inline constexpr std::size_t kMaxXmlFileBytes = std::size_t{256} << 20;

// The options of every parse: recovery on, errors not printed, no network.
// Errors are kept (XmlParseResult) rather than printed.
int SafeXmlParseOptions();

// The bytes of a regular file of at most `limit` bytes; nothing for a missing
// file, a folder, a pipe or device, or a larger file. Never blocks on a pipe.
// The version read goes to `version` when given.
std::optional<std::string> ReadRegularFile(const std::filesystem::path& path, std::size_t limit = kMaxXmlFileBytes,
                                           platform::FileVersion* version = nullptr);

// At most the first `count` bytes of a regular file; nothing when it is no
// regular file or cannot be read. Never blocks on a pipe.
std::optional<std::string> ReadFilePrefix(const std::filesystem::path& path, std::size_t count);

// The name of the element a text of XML begins with, without its prefix
// ("Main-Config" for "<vmxml:Main-Config ...>"), past a byte order mark, the
// declaration, processing instructions, comments and a document type; empty
// when the text begins with anything else. A look at a file's first bytes for
// its kind, where parsing the whole file would cost too much.
std::string LeadingElementName(std::string_view text);

// A parser context that neither expands nor loads entities or DTDs, whatever
// the parser's global defaults; the caller frees it with xmlFreeParserCtxt.
xmlParserCtxt* NewSafeParserContext();

struct XmlParseResult {
  XmlDocPtr doc;           // null when nothing could be parsed, or a file was not well formed
  // The text was not well formed: a parse of bytes repaired it as far as it
  // could, a parse of a file refused it.
  bool recovered = false;
  // Refused: its entities expand it far past its own size (EntityExpansionLimit).
  bool entitiesTooLarge = false;
  // The first error libxml2 found, where it found it; 0 and empty for none.
  long errorLine = 0;
  std::string errorMessage;
  int errorCode = 0;  // libxml2's code for it
};

// Parses bytes in recovery mode; `name` is the document's URL for relative references.
// Bytes taken as UTF-8 that are not valid UTF-8 read as U+FFFD. A document
// whose entities would expand it past EntityExpansionLimit is refused.
XmlParseResult ParseXmlMemory(std::string_view bytes, const std::string& name = "memory.xml");
// Parses a file. A file that is not well formed is never taken in part: no
// document comes back, it is reported with its line and libxml2's message (to
// the load report collecting, else at once), and it is remembered, so that a
// later save over it keeps a backup copy first. A file refused for its
// entities is reported with its name.
XmlParseResult ParseXmlFile(const std::filesystem::path& path);
// The same for the bytes of the file at `path`, already read by the caller.
XmlParseResult ParseXmlFileBytes(std::string_view bytes, const std::filesystem::path& path);

// The document as indented UTF-8 text; empty when it cannot be serialized.
// Malformed UTF-8 and characters XML refuses in its texts and attribute values
// become U+FFFD first, so that what is written always parses.
std::string XmlDocumentText(xmlDoc* doc);
// Saves the document indented (UTF-8) through the atomic save. A file that was
// refused as not well formed is first copied to "<file>.bak" (or the first free
// "<file>.bakN"); false when that copy or the save fails, and the old file is kept.
bool SaveXmlDocument(xmlDoc* doc, const std::filesystem::path& path);
// The same for the text of a document, written as it is.
bool SaveXmlText(std::string_view text, const std::filesystem::path& path);

// Copies the file as it is to "<file>.bak" (or the first free "<file>.bakN");
// the copy's path, or empty when the file could not be read or the copy saved.
std::filesystem::path KeepBackupCopy(const std::filesystem::path& path);
// Keeps bytes the file held when it was read in the same way, unless one of
// those backups holds exactly them already (kept a moment before by another
// copy of the program): that one's path then. Empty when the copy could not
// be saved (the cause is the last save failure), or when every backup name is
// taken: an earlier copy is never written over.
std::filesystem::path KeepBackupBytes(const std::filesystem::path& path, std::string_view bytes);

// The backup copies KeepBackupBytes has kept of the file, in the order of their names' numbers.
std::vector<std::filesystem::path> BackupCopiesOf(const std::filesystem::path& path);

// Whether the file is waiting for its backup copy (refused as not well formed, not yet saved over).
bool IsAwaitingBackup(const std::filesystem::path& path);
