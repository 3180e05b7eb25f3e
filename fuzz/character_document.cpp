// Reads arbitrary bytes as a character document into a fresh character; the
// character is then written as a document, read again and written once more,
// and the two writings must agree, so that damaged counts, levels, ranks and
// nesting must neither crash, hang nor corrupt what is kept.
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <string_view>

#include "character/character.h"
#include "editors/deities.h"
#include "fuzz/fuzz_session.h"
#include "fuzz/small_character_rules.h"
#include "rules/config_data.h"
#include "xmldata/character_document.h"
#include "xmldata/xml_file.h"
#include "xmldata/xml_namespace.h"

namespace {

std::string Written(character& c) {
  XmlDocPtr doc(xmlNewDoc(reinterpret_cast<const xmlChar*>("1.0")));
  xmlNs* ns = nullptr;
  xmlNode* root = NewSchemaRoot(doc.get(), "Character-File", false, &ns);
  RGXMLCharacter writer;
  writer.WriteCharacterElementFor(&c, ns, root);
  return XmlDocumentText(doc.get());
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  BeginFuzzInput(FillSmallCharacterRules);

  const std::string_view bytes(reinterpret_cast<const char*>(data), size);
  character first;
  RGXMLCharacter reader;
  reader.Read(ParseXmlMemory(bytes).doc, first);

  // One writing settles what completing a loaded character changes; from then
  // on a character must write as it was read.
  character second;
  RGXMLCharacter settle;
  settle.Read(ParseXmlMemory(Written(first)).doc, second);
  const std::string text = Written(second);
  character third;
  RGXMLCharacter again;
  again.Read(ParseXmlMemory(text).doc, third);
  const std::string back = Written(third);
  if (back != text) {
    std::size_t at = 0;
    while (at < text.size() && at < back.size() && text[at] == back[at]) ++at;
    std::fprintf(stderr, "written and read back differ at %zu:\n[%s]\n[%s]\n", at, text.substr(at, 160).c_str(),
                 back.substr(at, 160).c_str());
    std::abort();
  }
  return 0;
}
