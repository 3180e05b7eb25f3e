#pragma once
// Saves of fixed data whose bytes must never change by accident: the full test
// configuration as a main file with its sub-files and as a text file, and a map
// with texts outside ASCII. Each writes into `folder` and gives the digest of
// what it wrote.
#include <cstdint>
#include <filesystem>
#include <memory>
#include <string>

#include "dungeons/map_document.h"
#include "rules/config_data.h"
#include "tests/support/saved_files_digest.h"
#include "xmldata/xml_config.h"

namespace save_scenarios {

inline bool LoadFullConfig(const std::filesystem::path& file) {
  delete gConfigData;
  gConfigData = new TConfigData;
  return gConfigData->ReadTextConfig(file.string(), true);
}

inline std::uint64_t SaveMainConfig(const std::filesystem::path& folder) {
  std::filesystem::create_directories(folder);
  RGXMLConfig::SetConfigPath((folder / "Full.xml").string());
  if (!gXmlConfig.WriteMainConfig(true)) return 0;
  return saved_files::FolderDigest(folder);
}

inline std::uint64_t SaveTextConfig(const std::filesystem::path& folder) {
  std::filesystem::create_directories(folder);
  if (!gConfigData->WriteTextConfig((folder / "full.vmc").string())) return 0;
  std::filesystem::remove(folder / "SysData.dat");  // settings beside the rules, when the program folder is here
  return saved_files::FolderDigest(folder);
}

inline std::uint64_t SaveMap(const std::filesystem::path& folder) {
  std::filesystem::create_directories(folder);
  const TRect extent = gMapExtent;
  gMapExtent = {0, 0, 816, 960};
  TDrawDocument doc;
  doc.title = "H\xC3\xB6hlen \xE2\x80\x93 \xC3\x89""b\xC3\xA8ne \xE2\x82\xAC \xE4\xB8\x80";  // ö – É è € and one without a form
  for (int i = 0; i < 40; ++i) {
    auto line = std::make_unique<TLine>();
    const int x = (i % 8) * 90 + 10, y = (i / 8) * 80 + 10;
    line->points = {{x, y}, {x + 70, y}, {x + 70, y + 60}, {x, y + 60}, {x, y}};
    line->roomNumber = i + 1;
    line->penColor = 0x00102030u * static_cast<unsigned>(i % 5);
    line->UpdateRegion();
    if (i % 7 == 3) {
      line->SetReference(2, "Room \xC3\x9C" + std::to_string(i), "Gr\xC3\xBCn");
      line->label = "Kammer \xC5\x92 " + std::to_string(i);
    }
    doc.lines.push_back(std::move(line));
  }
  for (int i = 0; i < 25; ++i) {
    auto thing = std::make_unique<TThing>();
    thing->type = i % 13;
    thing->angle = DegreesToAngle((i * 37) % 360);
    thing->roomNumber = i % 9;
    thing->side = i % 4;
    thing->SetPosition((i % 5) * 100 + 30, (i / 5) * 100 + 40);
    doc.things.push_back(std::move(thing));
  }
  doc.background = "pics/\xC3\xA9tage.png";
  doc.mapTitle = "Niveau \xC3\xA0 deux\nligne";
  doc.SetDocPath(folder / "map.mpd");
  const bool saved = doc.Commit(true);
  gMapExtent = extent;
  return saved ? saved_files::FolderDigest(folder) : 0;
}

}  // namespace save_scenarios
