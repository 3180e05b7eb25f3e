#include "xmldata/xml_indented_text.h"

#include <libxml/parserInternals.h>

#include <algorithm>
#include <string_view>

namespace {

// libxml2 indents two blanks a level and stops deepening past thirty levels.
constexpr std::size_t kIndentWidth = 2;
constexpr int kDeepestIndent = 30;

std::string_view Text(const xmlChar* text) {
  return text ? std::string_view(reinterpret_cast<const char*>(text)) : std::string_view();
}

class IndentedWriter {
 public:
  explicit IndentedWriter(std::string& out) : out_(out) {}

  // The declaration, the root element and the line end after it.
  bool Document(const xmlChar* version, const xmlNode* root) {
    out_.append("<?xml version=");
    if (version)
      QuotedName(Text(version));
    else
      out_.append("\"1.0\"");
    out_.append(" encoding=\"UTF-8\"?>\n");
    if (!Element(root, 0, true)) return false;
    out_ += '\n';
    return true;
  }

 private:
  bool Element(const xmlNode* element, int level, bool indented);
  void Indent(int level) {
    out_.append(static_cast<std::size_t>(std::min(level, kDeepestIndent)) * kIndentWidth, ' ');
  }
  void QualifiedName(const xmlNs* ns, const xmlChar* name) {
    if (ns && ns->prefix) {
      out_.append(Text(ns->prefix));
      out_ += ':';
    }
    out_.append(Text(name));
  }
  void NamespaceDeclarations(const xmlNs* ns);
  bool Attributes(const xmlAttr* attribute);
  // Text content escapes markup and carriage returns only; attribute values
  // also quotes and the blanks a parser would normalise away.
  void EscapedText(std::string_view text, bool attribute);
  // A quoted name (a namespace's, the version): double quotes unless it holds
  // one, then single quotes unless it holds one of those too, then double with &quot;.
  void QuotedName(std::string_view text);

  std::string& out_;
};

void IndentedWriter::EscapedText(std::string_view text, bool attribute) {
  std::size_t start = 0;
  for (std::size_t i = 0; i < text.size(); ++i) {
    const char* escaped = nullptr;
    switch (text[i]) {
      case '<': escaped = "&lt;"; break;
      case '>': escaped = "&gt;"; break;
      case '&': escaped = "&amp;"; break;
      case '\r': escaped = "&#13;"; break;
      case '"': escaped = attribute ? "&quot;" : nullptr; break;
      case '\n': escaped = attribute ? "&#10;" : nullptr; break;
      case '\t': escaped = attribute ? "&#9;" : nullptr; break;
      default: break;
    }
    if (!escaped) continue;
    out_.append(text.substr(start, i - start));
    out_.append(escaped);
    start = i + 1;
  }
  out_.append(text.substr(start));
}

void IndentedWriter::QuotedName(std::string_view text) {
  if (text.find('"') == std::string_view::npos) {
    out_ += '"';
    out_.append(text);
    out_ += '"';
  } else if (text.find('\'') == std::string_view::npos) {
    out_ += '\'';
    out_.append(text);
    out_ += '\'';
  } else {
    out_ += '"';
    std::size_t start = 0;
    for (std::size_t quote = text.find('"'); quote != std::string_view::npos; quote = text.find('"', start)) {
      out_.append(text.substr(start, quote - start));
      out_.append("&quot;");
      start = quote + 1;
    }
    out_.append(text.substr(start));
    out_ += '"';
  }
}

void IndentedWriter::NamespaceDeclarations(const xmlNs* ns) {
  for (; ns; ns = ns->next) {
    if (ns->type != XML_LOCAL_NAMESPACE || !ns->href) continue;
    if (ns->prefix && Text(ns->prefix) == "xml") continue;
    out_.append(ns->prefix ? " xmlns:" : " xmlns");
    if (ns->prefix) out_.append(Text(ns->prefix));
    out_ += '=';
    QuotedName(Text(ns->href));
  }
}

bool IndentedWriter::Attributes(const xmlAttr* attribute) {
  for (; attribute; attribute = attribute->next) {
    if (attribute->type != XML_ATTRIBUTE_NODE) return false;
    out_ += ' ';
    QualifiedName(attribute->ns, attribute->name);
    out_.append("=\"");
    for (const xmlNode* part = attribute->children; part; part = part->next) {
      if (part->type != XML_TEXT_NODE) return false;
      EscapedText(Text(part->content), true);
    }
    out_ += '"';
  }
  return true;
}

bool IndentedWriter::Element(const xmlNode* element, int level, bool indented) {
  // Text anywhere among the children keeps the whole content as it is, unindented.
  bool indentChildren = indented;
  for (const xmlNode* child = element->children; child && indentChildren; child = child->next)
    if (child->type == XML_TEXT_NODE) indentChildren = false;

  out_ += '<';
  QualifiedName(element->ns, element->name);
  NamespaceDeclarations(element->nsDef);
  if (!Attributes(element->properties)) return false;
  if (!element->children) {
    out_.append("/>");
    return true;
  }
  out_ += '>';
  if (indentChildren) out_ += '\n';
  for (const xmlNode* child = element->children; child; child = child->next) {
    if (child->type == XML_ELEMENT_NODE) {
      if (indentChildren) Indent(level + 1);
      if (!Element(child, level + 1, indentChildren)) return false;
    } else if (child->type == XML_TEXT_NODE) {
      // Text the writer must not escape (as a stylesheet may ask) is left to libxml2.
      if (child->name == xmlStringTextNoenc) return false;
      EscapedText(Text(child->content), false);
    } else {
      return false;
    }
    if (indentChildren) out_ += '\n';
  }
  if (indentChildren) Indent(level);
  out_.append("</");
  QualifiedName(element->ns, element->name);
  out_ += '>';
  return true;
}

}  // namespace

std::optional<std::string> IndentedXmlText(const xmlDoc* doc) {
  // A "standalone" declaration read (0 or 1) is written again only by libxml2.
  if (!doc || doc->intSubset || doc->extSubset || doc->standalone == 0 || doc->standalone == 1) return std::nullopt;
  const xmlNode* root = doc->children;
  if (!root || root->type != XML_ELEMENT_NODE || root->next) return std::nullopt;
  std::string out;
  out.reserve(8192);
  IndentedWriter writer(out);
  if (!writer.Document(doc->version, root)) return std::nullopt;
  return out;
}
