#include "xmldata/shipped_forms.h"

#include <algorithm>

#include "platform/stable_digest.h"
#include "rules/text_utils.h"
#include "xmldata/xml_attr.h"
#include "xmldata/xml_config.h"
#include "xmldata/xml_file.h"
#include "xmldata/xml_namespace.h"

namespace {

bool OnlyBlanks(const xmlChar* text) {
  for (; text && *text; ++text)
    if (*text != ' ' && *text != '\t' && *text != '\r' && *text != '\n') return false;
  return true;
}

std::string_view Chars(const xmlChar* text) {
  return text ? std::string_view(reinterpret_cast<const char*>(text)) : std::string_view();
}

// Marks between the parts: characters XML text cannot hold, so that no two
// records give one run of bytes.
void AddNode(platform::StableDigest& digest, const xmlNode* node) {
  switch (node->type) {
    case XML_ELEMENT_NODE:
      digest.Add("\x01").Add(Chars(node->name));
      for (const xmlAttr* a = node->properties; a; a = a->next) {
        digest.Add("\x02").Add(Chars(a->name)).Add("\x03");
        for (const xmlNode* v = a->children; v; v = v->next) digest.Add(Chars(v->content));
      }
      digest.Add("\x04");
      for (const xmlNode* child = node->children; child; child = child->next) AddNode(digest, child);
      digest.Add("\x05");
      break;
    case XML_TEXT_NODE:
    case XML_CDATA_SECTION_NODE:
      // Indentation comes and goes with the way a file is written.
      if (!OnlyBlanks(node->content)) digest.Add("\x06").Add(Chars(node->content));
      break;
    case XML_ENTITY_REF_NODE:
      digest.Add("\x07").Add(Chars(node->name));
      break;
    default:
      break;  // comments and processing instructions say nothing of the record
  }
}

}  // namespace

std::uint64_t RecordDigest(const xmlNode* element) {
  platform::StableDigest digest;
  if (element) AddNode(digest, element);
  return digest.Value();
}

void ForEachCreatureRecord(xmlDoc* doc, const std::function<void(xmlNode*, const std::string&)>& visit) {
  xmlNode* root = doc ? xmlDocGetRootElement(doc) : nullptr;
  if (!root || RGXMLConfig::ClassifyDocument(doc) != kXmlCreatures) return;
  const xmlNs* ns = FindSchemaNamespace(doc);
  for (xmlNode* e = root->children; e; e = e->next) {
    if (!IsSchemaElement(e, "Creature", ns)) continue;
    std::string name;
    XmlGetAttr(e, name, "Name");
    visit(e, name);
  }
}

ShippedForms ShippedForms::Read(const std::filesystem::path& file) {
  const std::optional<std::string> text = ReadRegularFile(file);
  return text ? Parse(*text) : ShippedForms();
}

ShippedForms ShippedForms::Parse(std::string_view text) {
  ShippedForms list;
  Forms* forms = nullptr;
  while (!text.empty()) {
    const std::size_t end = std::min(text.find('\n'), text.size());
    std::string_view line = text.substr(0, end);
    text.remove_prefix(std::min(end + 1, text.size()));
    if (!line.empty() && line.back() == '\r') line.remove_suffix(1);
    line = TrimBlanks(line);
    if (line.size() > 2 && line.front() == '[' && line.back() == ']') {
      forms = &list.forms_[std::string(line.substr(1, line.size() - 2))];
      continue;
    }
    const std::size_t blank = line.find(' ');
    if (!forms || blank == std::string_view::npos) continue;
    const std::optional<std::uint64_t> digest = platform::DigestFromText(line.substr(blank + 1));
    if (!digest) continue;
    if (line.substr(0, blank) == "file") forms->files.insert(*digest);
    else if (line.substr(0, blank) == "record") forms->records.insert(*digest);
  }
  return list;
}

std::string ShippedForms::Text() const {
  std::string text =
      "# The earlier shipped forms of the files a first start seeds into the data folder, by digest.\n"
      "# Made by scripts/shipped-forms from the files' history: do not edit.\n";
  for (const auto& [file, forms] : forms_) {
    text += "[" + file + "]\n";
    for (std::uint64_t digest : forms.files) text += "file " + platform::DigestText(digest) + "\n";
    for (std::uint64_t digest : forms.records) text += "record " + platform::DigestText(digest) + "\n";
  }
  return text;
}

void ShippedForms::AddVersion(const std::string& file, std::string_view bytes) {
  Forms& forms = forms_[file];
  forms.files.insert(platform::StableDigestOf(bytes));
  XmlParseResult parsed = ParseXmlMemory(bytes, file);
  if (parsed.recovered) return;
  ForEachCreatureRecord(parsed.doc.get(),
                        [&forms](xmlNode* e, const std::string&) { forms.records.insert(RecordDigest(e)); });
}

const ShippedForms::Forms* ShippedForms::FormsOf(const std::string& file) const {
  auto found = forms_.find(file);
  return found == forms_.end() ? nullptr : &found->second;
}

bool ShippedForms::IsShippedFile(const std::string& file, std::string_view bytes) const {
  const Forms* forms = FormsOf(file);
  return forms && forms->files.count(platform::StableDigestOf(bytes)) > 0;
}

bool ShippedForms::IsShippedRecord(const std::string& file, const xmlNode* record) const {
  const Forms* forms = FormsOf(file);
  return forms && forms->records.count(RecordDigest(record)) > 0;
}
