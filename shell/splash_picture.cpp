#include "shell/splash_picture.h"

#include <QLinearGradient>
#include <QPainter>
#include <QRadialGradient>

#include "shell/program_icons.h"
#include "platform/qt/image_file.h"
#include "platform/text_file.h"

namespace {

const QColor kSlate(75, 85, 125);
const QColor kSplashGold(232, 190, 80);

QFont TitleFont(int pixelSize, bool bold) {
  QFont font(QStringLiteral("DejaVu Serif"));
  font.setStyleHint(QFont::Serif, QFont::PreferAntialias);
  font.setPixelSize(pixelSize);
  font.setBold(bold);
  return font;
}

}  // namespace

QImage DrawSplashPicture() {
  QImage image(kSplashWidth, kSplashHeight, QImage::Format_ARGB32);
  image.fill(kSlate);
  QPainter painter(&image);
  painter.setRenderHint(QPainter::Antialiasing);
  painter.setRenderHint(QPainter::TextAntialiasing);

  // A soft glow behind the die that fades into the plain foot.
  const QRectF upper(0, 0, kSplashWidth, kSplashProgressTop);
  QLinearGradient fade(0, 0, 0, kSplashProgressTop);
  fade.setColorAt(0.0, QColor(98, 110, 158));
  fade.setColorAt(1.0, kSlate);
  painter.fillRect(upper, fade);
  QRadialGradient glow(QPointF(150, 112), 120);
  glow.setColorAt(0.0, QColor(140, 150, 200, 110));
  glow.setColorAt(1.0, QColor(140, 150, 200, 0));
  painter.fillRect(upper, glow);

  PaintDie20(painter, QRectF(62, 22, 176, 176), QColor(58, 68, 112), kSplashGold, 4.0, true);

  const QRectF title(0, 204, kSplashWidth, 50);
  painter.setFont(TitleFont(44, true));
  painter.setPen(QColor(20, 24, 44, 160));
  painter.drawText(title.translated(2, 2), Qt::AlignCenter, QStringLiteral("Vellumar"));
  painter.setPen(kSplashGold);
  painter.drawText(title, Qt::AlignCenter, QStringLiteral("Vellumar"));

  painter.setFont(TitleFont(15, false));
  painter.setPen(Qt::white);
  painter.drawText(QRectF(0, 254, kSplashWidth, 22), Qt::AlignCenter,
                   QStringLiteral("Character and Campaign Manager"));
  return image;
}

bool WriteMissingSplashPicture(const std::filesystem::path& folder) {
  const std::filesystem::path path = folder / "splash.bmp";
  // One that no longer decodes (left empty by a crash) is made again.
  if (platform::qt::ImageFileDecodes(path)) return false;
  // Where no picture decodes, nothing anyone saved is lost: no question is asked.
  const platform::UnguardedSaves ownPicture;
  // The picture is opaque: a 32-bit bitmap without alpha reads back the same.
  return platform::qt::SaveImageSafely(DrawSplashPicture().convertToFormat(QImage::Format_RGB32), path, "BMP");
}
