#pragma once
// The pictures a map view paints with, drawn in code: the strip of thing
// pictures (one 20 x 20 cell per thing type) and the strip of six floor tiles,
// each in colour and in black and white. Cyan is the transparent colour of the
// thing strips, so nothing is drawn blended into it.
#include <QImage>
#include <filesystem>

namespace dungeons {

inline constexpr int kThingCell = 20;
inline constexpr int kFloorTile = 48;
inline constexpr int kFloorTileCount = 6;

QImage DrawThingStrip(bool mono);
QImage DrawFloorStrip(bool mono);

// Writes "DungeonFeatures.bmp", "DungeonFeaturesBW.bmp", "DungeonDraw.bmp" and
// "DungeonDrawBW.bmp" into `folder` where they are missing or no longer decode
// (left empty by a crash), so a user's own pictures are kept. Answers how many files were written.
int WriteMissingMapPictures(const std::filesystem::path& folder);

}  // namespace dungeons
