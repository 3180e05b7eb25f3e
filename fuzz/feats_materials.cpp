// Feeds arbitrary bytes to the feat section reader (new, counted and old record
// forms) and to the materials XML reader, then writes what was read as text,
// RTF and XML and reads the text back: hostile counts, damaged numbers and
// stray tags must neither crash nor hang them.
#include <libxml/parser.h>
#include <libxml/tree.h>

#include <cstddef>
#include <cstdint>
#include <sstream>
#include <string>

#include "fuzz/saved_text.h"
#include "platform/tagged_reader.h"
#include "platform/text_codec.h"
#include "platform/ui_services.h"
#include "rules/config_data.h"
#include "rules/feats.h"
#include "rules/materials.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  static platform::RecordingUi ui;
  static TConfigData* config = [] {
    platform::InstallUi(&ui);
    gConfigData = new TConfigData;
    gConfigData->StatNames = {"Strength", "Dexterity"};
    gConfigData->FeatCategories = {"General", "Metamagic"};
    return gConfigData;
  }();
  ui.calls.clear();  // the messages of one input only
  const std::string bytes(reinterpret_cast<const char*>(data), size);

  {
    platform::TaggedReader in(platform::DecodeLegacyText(bytes));
    FeatsData feats;
    feats.Read(in);
    std::ostringstream text;
    feats.Write(text);
    platform::TaggedReader again(AsSavedText(text.str()));
    again.ReadLine();
    FeatsData back;
    back.Read(again);
    std::ostringstream rtf;
    for (const FeatData& feat : feats) {
      feat.WriteRtf(rtf);
      feat.ChoiceIsWeapon(feat.Name);
      feats.Find(feat.Name, false);
    }
    config->Feats = feats;
    config->RebuildFeatCategories(true);
  }

  xmlDoc* doc = xmlReadMemory(bytes.data(), static_cast<int>(bytes.size()), "fuzz.xml", nullptr,
                              XML_PARSE_NONET | XML_PARSE_RECOVER | XML_PARSE_NOERROR | XML_PARSE_NOWARNING);
  if (doc) {
    if (xmlNode* root = xmlDocGetRootElement(doc)) {
      RGMaterials materials;
      for (xmlNode* child = root->children; child; child = child->next) materials.ReadXml(doc, root->ns, child);
      materials.ReadXml(doc, nullptr, root);
      xmlDoc* out = xmlNewDoc(reinterpret_cast<const xmlChar*>("1.0"));
      xmlNode* top = xmlNewNode(nullptr, reinterpret_cast<const xmlChar*>("Config"));
      xmlDocSetRootElement(out, top);
      materials.WriteXml(nullptr, top);
      xmlFreeDoc(out);
    }
    xmlFreeDoc(doc);
  }
  return 0;
}
