#include "xmldata/shipped_forms.h"

#include <algorithm>
#include <array>
#include <string_view>

#include "character/affect_types.h"
#include "platform/stable_digest.h"
#include "rules/race_data.h"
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

// The place of a child element below the place of its parent.
std::string Below(const std::string& place, const xmlNode* child) {
  std::string below = place;
  if (!below.empty()) below += '/';
  below += Chars(child->name);
  return below;
}

// The attack lines of a record read as the program would have written them back
// from "None": a line left to the program is worked out whenever it is read.
struct AttackLines {
  bool attackDerived = false;
  bool fullAttackDerived = false;
};

// What of a creature record the program writes anew from the rules whenever it
// writes the record back (xmldata/creature_element.cpp, xmldata/races_xml.cpp):
// the figures its character gives, the texts shown beside numbers, a race's
// fields at the defaults a record without them reads as, and the spell
// resistance a quality's name gives. A place is the element's names below
// "Creature": "Creature-Stats/Armor-Class".
class DerivedParts {
 public:
  explicit DerivedParts(AttackLines lines) : lines_(lines) {}

  bool Skips(const std::string& place, const xmlNode* element) const {
    static constexpr std::array<std::string_view, 7> kWritten = {
        "Creature-Stats/Initiative",   "Creature-Stats/Armor-Class", "Creature-Stats/Damage-Reduction",
        "Creature-Stats/Attack-Bonus", "Creature-Stats/Saves",       "Creature-Stats/Feature",
        "Race/Feature/Display"};
    if (std::find(kWritten.begin(), kWritten.end(), place) != kWritten.end()) return true;
    if (!place.starts_with("Race/")) return false;
    static const race_data defaults;
    if (place == "Race/Height")
      return Holds(element, {{"MaleBase", defaults.MaleBaseHeight}, {"FemaleBase", defaults.FemaleBaseHeight},
                             {"Dice", defaults.HeightDice}, {"Sides", defaults.HeightSides}});
    if (place == "Race/Weight")
      return Holds(element, {{"MaleBase", defaults.MaleBaseWeight}, {"FemaleBase", defaults.FemaleBaseWeight},
                             {"Dice", defaults.WeightDice}, {"Sides", defaults.WeightSides}});
    if (place == "Race/Age")
      return Holds(element,
                   {{"Base", defaults.BaseAge}, {"Dice", defaults.AgeDice[0]}, {"Sides", defaults.AgeSides[0]}});
    if (place == "Race/Language")
      return defaults.Languages.Count() == 1 && XmlNodeText(element) == defaults.Languages[0];
    if (place == "Race/Feature/Affects/Affect") {
      std::string type;
      return XmlGetAttr(element, type, "TypeNum") && type == std::to_string(kAffectSpellResistance);
    }
    if (place == "Race/Feature/Affects") {
      // Written only for the affects it holds: without any of its own it is the program's.
      for (const xmlNode* child = element->children; child; child = child->next)
        if (child->type == XML_ELEMENT_NODE && !Skips(Below(place, child), child)) return false;
      return true;
    }
    return false;
  }
  bool Skips(const std::string& place, const xmlAttr* attribute) const {
    static constexpr std::array<std::string_view, 4> kWritten = {
        "CR@String", "Creature-Stats/Hit-Dice@String", "Creature-Stats/Ability-Scores/Stat@Abbrev",
        "Creature-Stats/Alignments/Alignment@Abbrev"};
    std::string at = place + "@";
    at += Chars(attribute->name);
    return std::find(kWritten.begin(), kWritten.end(), at) != kWritten.end();
  }
  bool LeftToProgram(const std::string& place, const xmlAttr* attribute) const {
    if (place != "Creature-Stats/Attacks") return false;
    const std::string_view name = Chars(attribute->name);
    return (name == "String" && lines_.attackDerived) || (name == "Full-Attack" && lines_.fullAttackDerived);
  }

 private:
  static bool Holds(const xmlNode* element, std::initializer_list<std::pair<const char*, int>> values) {
    std::string text;
    for (const auto& [name, value] : values)
      if (!XmlGetAttr(element, text, name) || text != std::to_string(value)) return false;
    return true;
  }
  AttackLines lines_;
};

// Marks between the parts: characters XML text cannot hold, so that no two
// records give one run of bytes. With `derived`, what the program writes anew
// is left out.
void AddNode(platform::StableDigest& digest, const xmlNode* node, const DerivedParts* derived,
             const std::string& place) {
  switch (node->type) {
    case XML_ELEMENT_NODE:
      digest.Add("\x01").Add(Chars(node->name));
      for (const xmlAttr* a = node->properties; a; a = a->next) {
        if (derived && derived->Skips(place, a)) continue;
        digest.Add("\x02").Add(Chars(a->name)).Add("\x03");
        if (derived && derived->LeftToProgram(place, a)) digest.Add("None");
        else
          for (const xmlNode* v = a->children; v; v = v->next) digest.Add(Chars(v->content));
      }
      digest.Add("\x04");
      for (const xmlNode* child = node->children; child; child = child->next) {
        if (!derived || child->type != XML_ELEMENT_NODE) {
          AddNode(digest, child, derived, place);
          continue;
        }
        const std::string below = Below(place, child);
        if (!derived->Skips(below, child)) AddNode(digest, child, derived, below);
      }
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

std::uint64_t OwnFieldsDigest(const xmlNode* element, AttackLines lines) {
  platform::StableDigest digest;
  const DerivedParts derived(lines);
  if (element) AddNode(digest, element, &derived, std::string());
  return digest.Value();
}

}  // namespace

std::uint64_t RecordDigest(const xmlNode* element) {
  platform::StableDigest digest;
  if (element) AddNode(digest, element, nullptr, std::string());
  return digest.Value();
}

std::uint64_t OwnFieldsDigest(const xmlNode* element) { return OwnFieldsDigest(element, AttackLines{}); }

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
    else if (line.substr(0, blank) == "own") forms->records.insert(*digest);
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
    for (std::uint64_t digest : forms.records) text += "own " + platform::DigestText(digest) + "\n";
  }
  return text;
}

void ShippedForms::AddVersion(const std::string& file, std::string_view bytes) {
  Forms& forms = forms_[file];
  forms.files.insert(platform::StableDigestOf(bytes));
  XmlParseResult parsed = ParseXmlMemory(bytes, file);
  if (parsed.recovered) return;
  ForEachCreatureRecord(parsed.doc.get(),
                        [&forms](xmlNode* e, const std::string&) { forms.records.insert(OwnFieldsDigest(e)); });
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
  if (!forms) return false;
  // A shipped "None" attack line is worked out when the record is read, and
  // written back so: either line may be the program's (a record written back
  // has both so, most often).
  for (const AttackLines lines : {AttackLines{false, false}, AttackLines{true, true}, AttackLines{true, false},
                                  AttackLines{false, true}})
    if (forms->records.count(OwnFieldsDigest(record, lines)) > 0) return true;
  return false;
}
