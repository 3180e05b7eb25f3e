/*
 * Each call builds a fresh font or reads a colour. The two configuration colours follow
 * gConfigData when one is loaded, and the button face follows the application palette.
 */
#include "controls/control_look.h"

#include <QApplication>
#include <QPalette>

#include "platform/qt/colors.h"
#include "rules/config_data.h"

namespace controls {

QFont LabelFont(int pixelHeight) {
  QFont font(QStringLiteral("DejaVu Sans"));
  font.setPixelSize(pixelHeight);
  font.setWeight(QFont::Normal);
  return font;
}

QFont DisplayFont(int pixelHeight, int weight) {
  QFont font(QStringLiteral("DejaVu Serif"));
  font.setPixelSize(pixelHeight);
  // The weight is cast straight to QFont::Weight, so callers pass such a value, such as
  // QFont::Normal.
  font.setWeight(static_cast<QFont::Weight>(weight));
  return font;
}

QFont GuiFont() {
  QFont font(QStringLiteral("DejaVu Sans"));
  // Sized in points, unlike the two pixel-sized fonts above.
  font.setPointSize(8);
  return font;
}

// Without a configuration the colours are those a new configuration starts with.
QColor FontColor() { return platform::qt::ColorFromColorRef(gConfigData ? gConfigData->Color1 : 0x00000000u); }
QColor InputColor() { return platform::qt::ColorFromColorRef(gConfigData ? gConfigData->Color2 : 0x0000FFFFu); }
QColor ButtonFace() { return QApplication::palette().color(QPalette::Button); }

}  // namespace controls
