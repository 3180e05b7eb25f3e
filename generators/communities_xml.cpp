// Communities as XML: the "Population" element with its "Population-Roll" lines,
// the community file holding one of them, and the "Populations" references.
#include <algorithm>
#include <filesystem>
#include <system_error>

#include "generators/communities.h"
#include "generators/generator_xml.h"
#include "platform/case_fold.h"
#include "platform/folders.h"
#include "platform/text_file.h"
#include "rules/config_data.h"
#include "rules/messages.h"
#include "xmldata/load_report.h"
#include "xmldata/xml_attr.h"
#include "xmldata/xml_config.h"
#include "xmldata/xml_file.h"
#include "xmldata/xml_namespace.h"

namespace {

// The folder the rules' community files are kept in: "Campaigns" in the
// configuration folder, or in the program folder while no configuration folder
// is set. Earlier versions kept a campaign's there too, by the rules loaded at
// each save.
std::filesystem::path RulesCommunityFolder() {
  const std::filesystem::path base = gConfigData && !gConfigData->ConfigFolder.empty()
                                         ? platform::FromStoredPath(gConfigData->ConfigFolder)
                                         : platform::ProgramFolder();
  return base / "Campaigns";
}

// The folder a collection's community files are kept in: a campaign's beside
// its file, the rules' (no campaign folder) in RulesCommunityFolder.
std::filesystem::path CommunityFolder(const std::filesystem::path& campaignFolder) {
  return campaignFolder.empty() ? RulesCommunityFolder() : campaignFolder;
}

// The reference a collection's file keeps to a community file: a campaign's
// names the file beside it; the rules' (and a campaign's read by the old rule)
// the file of the rules' Campaigns folder.
std::string CommunityReference(const std::string& fileName, bool besideCampaign) {
  return besideCampaign ? fileName : "./Campaigns/" + fileName;
}

// The file a reference names: its last part.
std::string ReferencedFile(std::string_view reference) {
  const std::size_t slash = reference.find_last_of("/\\");
  return std::string(slash == std::string_view::npos ? reference : reference.substr(slash + 1));
}

}  // namespace

void RGPopulationRoll::WriteXml(xmlNs* ns, xmlNode* parent) const {
  xmlNode* e = XmlAddChild(parent, ns, "Population-Roll");
  XmlSetText(e, "Class", Class);
  XmlSetText(e, "Race", Race);
  XmlSetInt(e, "Level", Level);
  XmlSetInt(e, "Count", Count);
  XmlSetInt(e, "Influence", Influence());
}

void RGPopulationRoll::ReadXml(xmlDoc*, xmlNs*, xmlNode* element) {
  ReadTextAttr(element, "Class", Class);
  ReadTextAttr(element, "Race", Race);
  ReadIntAttr(element, "Level", Level);
  ReadIntAttr(element, "Count", Count);
}

namespace {

XmlDocPtr MakeCommunityDocument(const RGPopulation& p) {
  XmlDocPtr doc(xmlNewDoc(XmlChars("1.0")));
  xmlNs* ns = nullptr;
  xmlNode* root = NewSchemaRoot(doc.get(), "Community-File", true, &ns);
  p.WriteElement(ns, root);
  return doc;
}

// The reference a campaign or the rules keep to a community file.
void AddCommunityInclude(xmlNs* ns, xmlNode* parent, const std::string& reference) {
  xmlNode* include = XmlAddChild(parent, ns, "include");
  XmlSetText(include, "href", reference);
}

}  // namespace

void RGPopulation::WriteElement(xmlNs* ns, xmlNode* parent) const {
  xmlNode* e = XmlAddChild(parent, ns, "Population");
  XmlSetText(e, "Name", Name);
  XmlSetInt(e, "Count", GetCount());
  XmlSetInt(e, "Influence", GetInfluence());
  XmlSetText(e, "Class-Demographic", ClassDemographic);
  XmlSetText(e, "Race-Demographic", RaceDemographic);
  XmlSetText(e, "Community-Size", CommunitySize);
  XmlSetInt(e, "Wealth-Limit", WealthLimit);
  XmlSetInt(e, "Ready-Cash", GetReadyCash());
  for (const RGPopulationRoll& roll : Rolls) roll.WriteXml(ns, e);
}

std::string RGPopulation::DocumentText() const { return XmlDocumentText(MakeCommunityDocument(*this).get()); }

std::string RGPopulation::NameFileName() const {
  std::string safe = Name;
  MakeSafeFileName(safe);
  return "Community_" + safe + ".xml";
}

std::string RGPopulation::FileName() const { return OwnFile.empty() ? NameFileName() : OwnFile; }

namespace {

// Whether `file` is the file of the name whose file is `named`, or that file
// numbered ("Community_Port_Town_2.xml" for "Community_Port_Town.xml").
bool IsFileOfName(std::string_view file, std::string_view named) {
  if (platform::EqualsNoCase(file, named)) return true;
  const std::string_view stem = named.substr(0, named.size() - 4);
  if (file.size() <= stem.size() + 5 || !platform::StartsWithNoCase(file, stem) || file[stem.size()] != '_' ||
      !platform::EqualsNoCase(file.substr(file.size() - 4), ".xml"))
    return false;
  const std::string_view number = file.substr(stem.size() + 1, file.size() - stem.size() - 5);
  return std::all_of(number.begin(), number.end(), [](char c) { return c >= '0' && c <= '9'; });
}

}  // namespace

void RGPopulationCollection::GiveOwnFiles(const std::filesystem::path& campaignFolder) {
  const std::filesystem::path folder = CommunityFolder(campaignFolder);
  std::vector<std::string> taken;
  // Taken by a community before it, or a file there that the community never
  // read or saved (another rule set's community of that name, say).
  const auto isTaken = [&](const RGPopulation& community, std::string_view file) {
    if (std::any_of(taken.begin(), taken.end(), [&](const std::string& name) { return platform::EqualsNoCase(name, file); }))
      return true;
    std::error_code ec;
    const std::filesystem::path path = folder / file;
    return std::filesystem::is_regular_file(path, ec) && !community.Files.Find(path);
  };
  // A community renamed since its file was read leaves that file for its new name's.
  for (RGPopulation& community : Communities) {
    if (community.OwnFile.empty() || isTaken(community, community.OwnFile) ||
        !IsFileOfName(community.OwnFile, community.NameFileName()))
      community.OwnFile.clear();
    else
      taken.push_back(community.OwnFile);
  }
  for (RGPopulation& community : Communities) {
    if (!community.OwnFile.empty()) continue;
    const std::string named = community.NameFileName();
    std::string file = named;
    for (int number = 2; isTaken(community, file); ++number)
      file = named.substr(0, named.size() - 4) + "_" + std::to_string(number) + ".xml";
    community.OwnFile = file;
    taken.push_back(std::move(file));
  }
}

void RGPopulationCollection::GiveCopyOwnFiles(const std::filesystem::path& campaignFolder) {
  for (RGPopulation& community : Communities) {
    community.OwnFile.clear();
    community.Files.Clear();
  }
  UnreadFiles.clear();
  GiveOwnFiles(campaignFolder);
}

bool RGPopulationCollection::WriteCommunityFile(RGPopulation& community, const std::filesystem::path& campaignFolder) {
  GiveOwnFiles(campaignFolder);
  return community.WriteXml(nullptr, nullptr, campaignFolder);
}

bool RGPopulation::WriteXml(xmlNs* ns, xmlNode* parent, const std::filesystem::path& campaignFolder) {
  const std::string fileName = FileName();
  if (parent) AddCommunityInclude(ns, parent, CommunityReference(fileName, !campaignFolder.empty()));

  // The folder is made, the file saved and FilePath set all under one folder,
  // and FilePath names the file only once it has been written.
  const std::filesystem::path folder = CommunityFolder(campaignFolder);
  const std::filesystem::path path = folder / fileName;
  std::error_code ec;
  std::filesystem::create_directories(folder, ec);
  XmlDocPtr doc = MakeCommunityDocument(*this);
  const platform::DocumentFiles saving(&Files);
  if (!SaveXmlDocument(doc.get(), path)) {
    ErrorMessage("The community could not be saved to %s. %s", path.string().c_str(),
                 platform::LastSaveFailureText().c_str());
    return false;
  }
  FilePath = path.string();
  return true;
}

void RGPopulation::ReadXml(xmlDoc* doc, xmlNs* ns, xmlNode* element) {
  ReadTextAttr(element, "Name", Name);
  ReadTextAttr(element, "Class-Demographic", ClassDemographic);
  ReadTextAttr(element, "Race-Demographic", RaceDemographic);
  ReadTextAttr(element, "Community-Size", CommunitySize);
  ReadIntAttr(element, "Wealth-Limit", WealthLimit);
  for (xmlNode* child = element->children; child; child = child->next) {
    if (!IsWantedChild(child, "Population-Roll", ns)) continue;
    RGPopulationRoll roll;
    roll.ReadXml(doc, ns, child);
    if (FindRoll(roll) < 0) Rolls.push_back(std::move(roll));
  }
}

bool RGPopulationCollection::WriteXml(xmlNs* ns, xmlNode* parent, const std::filesystem::path& campaignFolder) {
  xmlNode* e = XmlAddChild(parent, ns, "Populations");
  GiveOwnFiles(campaignFolder);
  bool all = true;
  for (RGPopulation& community : Communities) all = community.WriteXml(ns, e, campaignFolder) && all;
  for (const std::string& reference : UnreadFiles) {
    // A community of the same name is named already, its file written over the
    // unread one (whose bytes are kept as a backup) or not.
    const std::string fileName = ReferencedFile(reference);
    const bool named = std::any_of(Communities.begin(), Communities.end(), [&](const RGPopulation& community) {
      return platform::EqualsNoCase(community.FileName(), fileName);
    });
    if (!named) AddCommunityInclude(ns, e, reference);
  }
  return all;
}

void RGPopulationCollection::ReadXml(xmlDoc* doc, xmlNs* ns, xmlNode* element) {
  if (!element) {
    element = doc ? xmlDocGetRootElement(doc) : nullptr;
    if (!element) {
      ErrorMessage("empty document\n");
      return;
    }
    ns = FindSchemaNamespace(doc);
  }
  for (xmlNode* child = element->children; child; child = child->next) {
    if (!IsWantedChild(child, "Population", ns)) continue;
    RGPopulation community;
    community.ReadXml(doc, ns, child);
    if (FindByName(community.Name) < 0) Communities.push_back(std::move(community));
  }
}

int RGPopulationCollection::ReadIncludedCommunities(const xmlNode* element,
                                                   const std::filesystem::path& campaignFolder) {
  if (!element) return 0;
  const int before = Count();
  for (const xmlNode* child = element->children; child; child = child->next) {
    if (!XmlNameIs(child, "include")) continue;
    std::string href;
    if (!XmlGetNonEmptyAttr(child, href, "href")) continue;
    // Only the file name counts, and only a community file's name: a reference
    // from a file cannot reach outside the communities' folders.
    const std::string fileName = ReferencedFile(href);
    if (fileName.size() <= 14 || !platform::StartsWithNoCase(fileName, "Community_") ||
        !platform::EqualsNoCase(std::string_view(fileName).substr(fileName.size() - 4), ".xml") || fileName.find("..") != std::string::npos)
      continue;
    // A campaign's own file names its communities beside it. A reference with a
    // folder is an earlier version's, which kept them in the Campaigns folder of
    // the rules loaded at its save: it is looked for there (the rules loaded
    // now), then beside the campaign, and written back as it was read.
    const bool besideCampaign = !campaignFolder.empty() && fileName == href;
    const std::string reference = CommunityReference(fileName, besideCampaign);
    std::vector<std::filesystem::path> places{(besideCampaign ? campaignFolder : RulesCommunityFolder()) / fileName};
    const std::filesystem::path beside = campaignFolder / fileName;
    if (!campaignFolder.empty() && !besideCampaign && !platform::SameFile(places.front().string(), beside.string()))
      places.push_back(beside);
    const auto unread = std::find_if(UnreadFiles.begin(), UnreadFiles.end(),
                                     [&](const std::string& name) { return platform::EqualsNoCase(name, reference); });
    // A file that is not there, or cannot be read, is said and named again at
    // the next save: the campaign finds it once it is back.
    std::error_code ec;
    const auto found = std::find_if(places.begin(), places.end(),
                                    [&ec](const auto& place) { return std::filesystem::exists(place, ec); });
    if (found == places.end()) {
      if (unread == UnreadFiles.end()) UnreadFiles.push_back(reference);
      LoadReport::NoteMissing(places.front().string(),
                              places.size() > 1
                                  ? "the community file is missing here and beside the campaign; an earlier version "
                                    "kept it beside the rules loaded when it saved the campaign. Its link is kept: "
                                    "opened under those rules, the campaign reads it"
                                  : "the community file is missing; its link is kept for when it is back");
      continue;
    }
    platform::KnownFiles read;
    XmlParseResult parsed;
    {
      const platform::DocumentFiles reading(&read);
      parsed = ParseXmlFile(*found);
    }
    xmlNode* root = parsed.doc ? xmlDocGetRootElement(parsed.doc.get()) : nullptr;
    if (!root || !XmlNameIs(root, "Community-File")) {
      if (unread == UnreadFiles.end()) UnreadFiles.push_back(reference);
      continue;
    }
    if (unread != UnreadFiles.end()) UnreadFiles.erase(unread);
    const int known = Count();
    ReadXml(parsed.doc.get(), FindSchemaNamespace(parsed.doc.get()), root);
    // A community read from its file knows the file as read.
    for (std::size_t i = static_cast<std::size_t>(known); i < Communities.size(); ++i) {
      Communities[i].Files = read;
      Communities[i].OwnFile = fileName;
      Communities[i].FilePath = found->string();
    }
  }
  return Count() - before;
}

std::vector<std::filesystem::path> RGPopulationCollection::ChangedOnDisk(const std::filesystem::path& campaignFolder) {
  std::vector<std::filesystem::path> changed;
  const std::filesystem::path folder = CommunityFolder(campaignFolder);
  GiveOwnFiles(campaignFolder);
  for (RGPopulation& community : Communities) {
    if (const std::filesystem::path file = folder / community.FileName(); community.Files.ChangedOnDisk(file))
      changed.push_back(file);
  }
  return changed;
}
