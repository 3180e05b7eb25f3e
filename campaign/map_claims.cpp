/*
 * Scans a folder's campaign files, other than the caller's own, for a dungeon whose Map-File
 * attribute names the given map, ignoring case. Files are narrowed by extension and by a plain
 * text search before any is parsed. A folder that can't be read, or an error partway through the
 * listing, counts as no claim from there on.
 */
#include "campaign/map_claims.h"

#include <optional>
#include <string>
#include <system_error>

#include "platform/case_fold.h"
#include "platform/folders.h"
#include "xmldata/xml_attr.h"
#include "xmldata/xml_file.h"

bool MapClaimedByAnotherCampaign(const std::filesystem::path& folder, std::string_view mapFile,
                                 const std::filesystem::path& ownFile) {
  std::error_code ec;
  for (std::filesystem::directory_iterator it(folder, ec), end; !ec && it != end; it.increment(ec)) {
    const std::filesystem::path& file = it->path();
    if (!platform::EqualsNoCase(file.extension().string(), ".xml") ||
        platform::SameFile(file.string(), ownFile.string()))
      continue;
    // Read quietly: a damaged file of the folder is not this campaign's to report.
    const std::optional<std::string> bytes = ReadRegularFile(file);
    // A cheap search of the raw text spares parsing files that can't be campaigns.
    if (!bytes || bytes->find("Campaign-File") == std::string::npos) continue;
    const XmlParseResult parsed = ParseXmlMemory(*bytes, file.string());
    const xmlNode* root = parsed.doc ? xmlDocGetRootElement(parsed.doc.get()) : nullptr;
    if (!root || !XmlNameIs(root, "Campaign-File")) continue;
    for (const xmlNode* child = root->children; child; child = child->next) {
      std::string named;
      if (XmlNameIs(child, "Dungeon") && XmlGetNonEmptyAttr(child, named, "Map-File") &&
          platform::EqualsNoCase(named, mapFile))
        return true;
    }
  }
  return false;
}
