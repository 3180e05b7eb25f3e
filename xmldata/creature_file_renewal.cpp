#include "xmldata/creature_file_renewal.h"

#include <unordered_map>

#include "platform/case_fold.h"
#include "xmldata/xml_file.h"

namespace {

// The installed records by name: spelled exactly so first, then in any case,
// as the creature database finds a creature.
class InstalledRecords {
 public:
  explicit InstalledRecords(xmlDoc* doc) {
    ForEachCreatureRecord(doc, [this](xmlNode* e, const std::string& name) {
      exact_.emplace(name, e);
      folded_.emplace(platform::FoldCase(name), e);
    });
  }
  xmlNode* Find(const std::string& name) const {
    if (auto found = exact_.find(name); found != exact_.end()) return found->second;
    auto found = folded_.find(platform::FoldCase(name));
    return found == folded_.end() ? nullptr : found->second;
  }

 private:
  std::unordered_map<std::string, xmlNode*> exact_;
  std::unordered_map<std::string, xmlNode*> folded_;
};

// A deep copy of the installed element for the user's document, its names in
// the namespace the user's root declares.
xmlNode* CopyInto(xmlDoc* from, xmlNode* element, xmlDoc* to) {
  xmlNode* copy = nullptr;
  xmlNode* root = xmlDocGetRootElement(to);
  if (xmlDOMWrapCloneNode(nullptr, from, element, &copy, to, root, 1, 0) != 0) {
    if (copy) xmlFreeNode(copy);
    return nullptr;
  }
  return copy;
}

}  // namespace

CreatureFileRenewal RenewCreatureFile(const std::filesystem::path& userFile, std::string_view userBytes,
                                      std::string_view installedBytes, const ShippedForms& forms,
                                      const std::string& formsFile) {
  CreatureFileRenewal result;
  XmlParseResult user = ParseXmlMemory(userBytes, userFile.string());
  XmlParseResult installed = ParseXmlMemory(installedBytes, formsFile);
  if (user.recovered || installed.recovered || !user.doc || !installed.doc) return result;
  const InstalledRecords records(installed.doc.get());
  std::vector<std::pair<xmlNode*, xmlNode*>> replacements;  // the user's element, the installed one
  ForEachCreatureRecord(user.doc.get(), [&](xmlNode* e, const std::string& name) {
    result.readable = true;
    xmlNode* shipped = records.Find(name);
    if (shipped && RecordDigest(shipped) == RecordDigest(e)) return;
    const bool unchanged = forms.IsShippedRecord(formsFile, e);
    if (shipped && unchanged) {
      replacements.emplace_back(e, shipped);
      result.updated.push_back(name);
    } else if (shipped) {
      result.changed.push_back(name);
    } else if (!unchanged) {
      result.own.push_back(name);
    }
    // A record shipped once and shipped no more is left as it is.
  });
  if (replacements.empty()) return result;
  for (auto [mine, shipped] : replacements) {
    xmlNode* copy = CopyInto(installed.doc.get(), shipped, user.doc.get());
    if (!copy) {
      result.updated.clear();
      result.saveFailed = true;
      return result;
    }
    xmlReplaceNode(mine, copy);
    xmlFreeNode(mine);
  }
  result.renewed = XmlDocumentText(user.doc.get());
  result.saveFailed = result.renewed.empty();
  if (result.saveFailed) result.updated.clear();
  return result;
}
