#include "xmldata/rule_updates.h"

#include <string>
#include <system_error>
#include <utility>

#include "editors/deities.h"
#include "editors/professions.h"
#include "rules/config_data.h"
#include "rules/feats.h"
#include "rules/messages.h"
#include "xmldata/feats_xml.h"
#include "xmldata/features_xml.h"
#include "xmldata/xml_attr.h"
#include "xmldata/xml_config.h"
#include "xmldata/xml_file.h"
#include "xmldata/xml_namespace.h"

namespace {

bool DomainHoldsSpells(xmlNode* update) {
  std::string name;
  const RGDomain* domain = XmlGetNonEmptyAttr(update, name, "Name") ? gConfigData->DomainByName(name) : nullptr;
  return domain && !domain->Spells.Empty();
}

// A profession or deity comes only under a name the rules lack: one of the
// user's own under that name is theirs, whatever it holds.
void AddMissingProfession(xmlDoc* doc, xmlNs* ns, xmlNode* update) {
  std::string name;
  if (!XmlGetNonEmptyAttr(update, name, "Name") || gConfigData->Professions.Find(name)) return;
  Profession profession;
  gXmlConfig.ReadProfession(doc, profession, ns, update);
  gConfigData->Professions.Add(profession);
}

void AddMissingDeity(xmlDoc* doc, xmlNs* ns, xmlNode* update) {
  std::string name;
  if (!XmlGetNonEmptyAttr(update, name, "Name") || gConfigData->Deities.Find(name)) return;
  RGDeity deity;
  gXmlConfig.ReadDeity(doc, deity, ns, update);
  gConfigData->Deities.Add(std::move(deity));
}

// A feat comes only under a name the rules lack, as a profession does.
void AddMissingFeat(xmlDoc* doc, xmlNs* ns, xmlNode* update) {
  std::string name;
  if (!XmlGetNonEmptyAttr(update, name, "Name") || gConfigData->Feats.Find(name, true)) return;
  FeatData feat(name);
  ReadFeat(doc, feat, ns, update);
  gConfigData->Feats.Add(std::move(feat));
}

// The "Feature" elements of a class update: each one the class has no feature
// of that name for is added after the class's own.
void AddMissingClassFeatures(xmlDoc* doc, xmlNs* ns, xmlNode* update) {
  std::string name;
  class_data* cls = XmlGetNonEmptyAttr(update, name, "Name") ? gConfigData->ClassByName(name, false) : nullptr;
  if (!cls) return;
  for (xmlNode* child = update->children; child; child = child->next) {
    if (!IsSchemaElement(child, "Feature", ns)) continue;
    RGClassFeature feature;
    ReadFeature(doc, feature, ns, child);
    if (cls->Features.FindByName(feature.Name) < 0) cls->Features.Items.push_back(std::move(feature));
  }
}

}  // namespace

bool FillFromRuleUpdates(const std::filesystem::path& file) {
  std::error_code ec;
  if (!gConfigData || !std::filesystem::is_regular_file(file, ec)) return false;
  const XmlParseResult parsed = ParseXmlFile(file);
  xmlNs* ns = parsed.doc ? FindSchemaNamespace(parsed.doc.get()) : nullptr;
  // A damaged file is not half applied.
  if (!ns || parsed.recovered || RGXMLConfig::ClassifyDocument(parsed.doc.get()) != kXmlConfig) {
    ErrorMessage("The rule updates in %s could not be read; the rules were not updated from it.",
                 file.string().c_str());
    return false;
  }
  xmlDoc* doc = parsed.doc.get();
  for (xmlNode* e = xmlDocGetRootElement(doc)->children; e; e = e->next) {
    if (IsSchemaElement(e, "Class-Update", ns)) {
      gXmlConfig.ReadClassUpdate(doc, ns, e);
      AddMissingClassFeatures(doc, ns, e);
    } else if (IsSchemaElement(e, "Race-Update", ns)) {
      gXmlConfig.ReadRaceUpdate(doc, ns, e);
    } else if (IsSchemaElement(e, "Domain-Spell-Update", ns) && !DomainHoldsSpells(e)) {
      gXmlConfig.ReadDomainSpellUpdate(doc, ns, e);
    } else if (IsSchemaElement(e, "Profession", ns)) {
      AddMissingProfession(doc, ns, e);
    } else if (IsSchemaElement(e, "Deity", ns)) {
      AddMissingDeity(doc, ns, e);
    } else if (IsSchemaElement(e, "Feat", ns)) {
      AddMissingFeat(doc, ns, e);
    } else if (IsSchemaElement(e, "Damage-Categories", ns)) {
      gXmlConfig.ReadDamageCategories(doc, gConfigData->DamageCategories, ns, e);  // adds the names it lacks
    }
  }
  return true;
}
