#pragma once
// The palette and the outline pen of the pictures the program draws in code
// (the tool bar's buttons, the campaign tree's images), so that they look alike.
#include <QColor>
#include <QPen>

namespace controls::palette {

inline const QColor kInk(34, 36, 48);
inline const QColor kPaper(255, 255, 255);
inline const QColor kPaperFold(214, 220, 232);
inline const QColor kTextLine(120, 130, 155);
inline const QColor kFolder(252, 214, 92);
inline const QColor kFolderBack(216, 164, 44);
inline const QColor kBlue(44, 98, 200);
inline const QColor kLightBlue(205, 228, 250);
inline const QColor kSky(150, 200, 245);
inline const QColor kRed(212, 40, 36);
inline const QColor kGold(246, 196, 48);
inline const QColor kGoldDark(176, 124, 20);
inline const QColor kSkin(247, 206, 166);
inline const QColor kGreen(44, 150, 64);
inline const QColor kSteel(150, 160, 178);
inline const QColor kWood(150, 92, 44);
inline const QColor kPurple(120, 60, 160);

// Round ends and joins keep small shapes whole at every size.
inline QPen Ink(double width = 1.0, const QColor& colour = kInk) {
  return QPen(colour, width, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin);
}

}  // namespace controls::palette
