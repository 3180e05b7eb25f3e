/*
 * Turns the command ids stored in menu actions into cached pictures and tool bar tips. SetupMenu
 * walks a menu bar recursively and records each command item's text, with its shortcut after a
 * tab, keyed by the integer in the action's data. It also hooks each menu's aboutToShow signal so
 * that GivePictures fills in icons lazily. GivePictures gets each icon from Picture, which draws
 * it once with DrawCommandPicture, clears the light grey and adds an embossed disabled state.
 * GetHintText later turns a recorded text into a tip through HintFromMenuText.
 */
#include "shell/bmp_menu.h"

#include <QAction>
#include <QApplication>
#include <QMenu>
#include <QMenuBar>
#include <QPainter>
#include <QPalette>
#include <algorithm>

#include "shell/command_pictures.h"

// Example: "&Open...\tCtrl+O" with bufferSize 64 fits, so accelerator is "Ctrl+O" and whole goes
// "&Open..." to "&Open" to "Open"; 4 + 6 + 3 = 13 < 64 gives "Open (Ctrl+O)". The 3 counts " ("
// and ")", and the strict less-than leaves room for a terminator. A text that did not fit is cut
// to bufferSize - 1 characters and never gets the accelerator.
std::string HintFromMenuText(std::string_view text, std::size_t bufferSize, bool acceleratorInHint) {
  if (bufferSize == 0) return {};
  bool fitted = text.size() < bufferSize;
  std::string whole(fitted ? text : text.substr(0, bufferSize - 1));
  std::string accelerator;
  auto cut = whole.find('\t');
  // The backspace is taken as the separator only when the text has no tab.
  if (cut == std::string::npos) cut = whole.find('\b');
  if (cut != std::string::npos) {
    accelerator = whole.substr(cut + 1);
    whole.erase(cut);
  }
  while (!whole.empty() && whole.back() == '.') whole.pop_back();
  // Only the first '&' is removed; a second one stays in the tip.
  if (auto amp = whole.find('&'); amp != std::string::npos) whole.erase(amp, 1);
  if (acceleratorInHint && fitted && !accelerator.empty() && whole.size() + accelerator.size() + 3 < bufferSize)
    whole += " (" + accelerator + ")";
  return whole;
}

QImage EmbossPicture(const QImage& picture, const QPalette& palette) {
  const QImage source = picture.convertToFormat(QImage::Format_ARGB32);
  const QRgb face = palette.color(QPalette::Button).rgb();
  const QRgb highlight = palette.color(QPalette::Light).rgb();
  const QRgb shadow = palette.color(QPalette::Dark).rgb();
  QImage out(source.size(), QImage::Format_ARGB32);
  out.fill(Qt::transparent);
  const int width = source.width();
  const int height = source.height();
  // A pixel is part of the shape when it is at least half opaque and its colour, with alpha forced
  // to full, is neither the face nor the highlight colour.
  auto isShape = [&](QRgb p) {
    if (qAlpha(p) < 128) return false;
    QRgb opaque = p | 0xFF000000u;
    return opaque != face && opaque != highlight;
  };
  // Row by row on the raw pixels: every picture of the menus passes through here.
  for (int y = 0; y + 1 < height; ++y) {
    // First pass: each shape pixel puts the highlight one pixel right and down. The loops stop one
    // short of the last row and column, so y + 1 and x + 1 stay inside the image.
    const auto* in = reinterpret_cast<const QRgb*>(source.constScanLine(y));
    auto* below = reinterpret_cast<QRgb*>(out.scanLine(y + 1));
    for (int x = 0; x + 1 < width; ++x)
      if (isShape(in[x])) below[x + 1] = highlight;
  }
  // The second pass runs after the first, so where both touch a pixel the shadow wins and the
  // highlight shows only as the offset rim.
  for (int y = 0; y < height; ++y) {
    const auto* in = reinterpret_cast<const QRgb*>(source.constScanLine(y));
    auto* row = reinterpret_cast<QRgb*>(out.scanLine(y));
    for (int x = 0; x < width; ++x)
      if (isShape(in[x])) row[x] = shadow;
  }
  return out;
}

TBmpMenu::TBmpMenu() = default;

void TBmpMenu::AddNoImageId(int id) {
  // Inserting at the lower bound, and only when the id is not already there, keeps noImage_ sorted
  // and free of duplicates, which the binary search in IsNoImageId needs.
  auto it = std::lower_bound(noImage_.begin(), noImage_.end(), id);
  if (it == noImage_.end() || *it != id) noImage_.insert(it, id);
}

bool TBmpMenu::IsNoImageId(int id) const { return std::binary_search(noImage_.begin(), noImage_.end(), id); }

QIcon TBmpMenu::Picture(int id) {
  // Non-positive ids, excluded ids and commands without a drawing give a null icon and leave no
  // cache entry, so each such call looks again.
  if (id <= 0 || IsNoImageId(id)) return {};
  if (auto it = images_.find(id); it != images_.end()) return it->second;
  QImage picture = DrawCommandPicture(id);
  if (picture.isNull()) return {};
  picture = picture.convertToFormat(QImage::Format_ARGB32);
  const QRgb lightGrey = qRgb(192, 192, 192);
  // Every pixel equal to light grey (alpha ignored) becomes fully transparent; DrawCommandPicture
  // keeps drawn pixels off that exact grey.
  for (int y = 0; y < picture.height(); ++y) {
    auto* row = reinterpret_cast<QRgb*>(picture.scanLine(y));
    for (int x = 0; x < picture.width(); ++x)
      if ((row[x] | 0xFF000000u) == lightGrey) row[x] = qRgba(0, 0, 0, 0);
  }
  QIcon icon;
  icon.addPixmap(QPixmap::fromImage(picture), QIcon::Normal);
  // The disabled look is embossed from the already cleared picture with the application palette as
  // it is at this first call; the cached icon keeps those colours.
  icon.addPixmap(QPixmap::fromImage(EmbossPicture(picture, QApplication::palette())), QIcon::Disabled);
  images_[id] = icon;
  return icon;
}

// Only top level entries that open a menu are followed; plain actions on the bar itself get no
// text or picture.
void TBmpMenu::SetupMenu(QMenuBar& bar) {
  for (QAction* action : bar.actions())
    if (QMenu* menu = action->menu()) SetupMenu(*menu);
}

void TBmpMenu::SetupMenu(QMenu& menu) {
  for (QAction* action : menu.actions()) {
    if (QMenu* sub = action->menu()) {
      SetupMenu(*sub);
      continue;
    }
    if (action->isSeparator()) continue;
    bool ok = false;
    // Items whose data is not an integer, or is zero or negative, are left without a recorded
    // text.
    int id = action->data().toInt(&ok);
    if (!ok || id <= 0) continue;
    QString text = action->text();
    // The native shortcut text goes after a tab, which is where HintFromMenuText splits the
    // caption from the accelerator.
    if (!action->shortcut().isEmpty()) text += QLatin1Char('\t') + action->shortcut().toString(QKeySequence::NativeText);
    texts_[id] = text.toStdString();
  }
  // Pictures are drawn when the menu first opens, and again for items put in
  // it later (recent files, the list of windows).
  QObject::connect(&menu, &QMenu::aboutToShow, &connections_, [this, &menu] { GivePictures(menu); });
}

// Items that already carry an icon are skipped, so each later opening of the menu only reaches
// items added since.
void TBmpMenu::GivePictures(QMenu& menu) {
  for (QAction* action : menu.actions()) {
    if (action->menu() || action->isSeparator() || !action->icon().isNull()) continue;
    bool ok = false;
    int id = action->data().toInt(&ok);
    if (!ok || id <= 0) continue;
    QIcon icon = Picture(id);
    if (!icon.isNull()) action->setIcon(icon);
  }
}

std::string TBmpMenu::MenuText(int id) const {
  auto it = texts_.find(id);
  return it == texts_.end() ? std::string() : it->second;
}

std::string TBmpMenu::GetHintText(int id, std::size_t bufferSize, int hintKind) const {
  // Only kind 2 gives a tip; the recorded text is reshaped with the current acceleratorInHint_
  // setting.
  if (hintKind != 2) return {};
  auto it = texts_.find(id);
  if (it == texts_.end()) return {};
  return HintFromMenuText(it->second, bufferSize, acceleratorInHint_);
}
