/*
 * Builds a demonstration page holding one of each basic control with sample values, plus an image
 * that exercises the bitmap drawing helpers. The constructor places and presets every control and
 * registers tab stops for some of them; the paint handler draws the captions and the sample image
 * over the page's background.
 */
#include "controls/gallery_basic.h"

#include <QPainter>

#include "controls/bitmap_drawing.h"
#include "controls/buttons.h"
#include "controls/campaign_control.h"
#include "controls/data_edit.h"
#include "controls/spinners.h"
#include "controls/track_bar.h"

namespace controls {
namespace {

// A strip of three 15 by 15 frames (released, pressed, disabled): a triangle on
// the transparent colour.
QImage ArrowStrip() {
  // Filling with TransparentColor first leaves every pixel outside the triangle in that colour.
  QImage strip(45, 15, QImage::Format_RGB32);
  strip.fill(TransparentColor());
  const QRgb colours[] = {qRgb(40, 60, 140), qRgb(200, 40, 40), qRgb(150, 150, 150)};
  // Row 14 - i runs from 12 up to 2 and narrows by one pixel on each side every two rows: at i = 2
  // columns 2 to 12, at i = 12 only column 7, giving an upward triangle in each 15-pixel frame,
  // offset by frame * 15.
  for (int frame = 0; frame < 3; ++frame)
    for (int i = 2; i < 13; ++i)
      for (int j = 2 + (i - 2) / 2; j < 13 - (i - 2) / 2; ++j) strip.setPixel(frame * 15 + j, 14 - i, colours[frame]);
  return strip;
}

class GalleryPage : public RGCampaignControl {
 public:
  explicit GalleryPage(QWidget* parent) : RGCampaignControl(parent, 900, QStringLiteral("Basic controls"), 0, 0, 620, 330) {
    auto* roll = new RGButton(this, 901, kEnterKey, QStringLiteral("&Roll"), 20, 30, 80, 24);
    auto* cancel = new RGButton(this, 902, kEscapeKey, QStringLiteral("&Cancel"), 110, 30, 80, 24);
    auto* add = new RGTextureButton(this, 903, QStringLiteral("Add"), 200, 30, 80, 24);
    new RGGraphicButton(this, 904, QStringLiteral("Up"), 290, 34, 15, 15, ArrowStrip(), 0);
    auto* off = new RGGraphicButton(this, 905, QStringLiteral("Off"), 310, 34, 15, 15, ArrowStrip(), 0);
    // The second arrow button is disabled to show its disabled look.
    off->EnableWindow(false);
    new RGRaisedButton(this, 906, QStringLiteral("Raised"), 340, 30, 80, 24);
    auto* check = new RGCheckBox(this, 907, QStringLiteral("Use optional rules"), 440, 30, 160, 24);
    check->setChecked(true);

    name_ = new RGDataEdit(this, 910, QStringLiteral("None"), QString(), 20, 95, 200, 20, 50);
    // The name is written without notifying the page; the edit's default text is None.
    name_->SetText(QStringLiteral("Ember Vale"), false);

    auto* modifier = new RGSpinner(this, nullptr, 911, QString(), 20, 150, 80, 26, 0);
    modifier->SetValue(-4, false);
    // The presets -4 and 12 go in before notifying is switched on.
    modifier->notifying = true;
    auto* bounded = new RGSpinner(this, nullptr, 912, QString(), 120, 150, 80, 26, 0);
    bounded->SetRange(0, 20);
    bounded->SetValue(12, false);
    bounded->notifying = true;

    auto* dice = new RGNumericSpinner(this, 913, QString(), 240, 150, RGNumericSpinner::kNormal, 6);
    dice->SetRange(1, 20);
    // sides starts at its maximum of 100, and locked is greyed while showing 7.
    dice->SetValueQuiet(3);
    auto* sides = new RGNumericSpinner(this, 914, QString(), 300, 150, RGNumericSpinner::kNormal, 4);
    sides->SetRange(1, 100);
    sides->SetValueQuiet(100);
    auto* locked = new RGNumericSpinner(this, 915, QString(), 370, 150, RGNumericSpinner::kNormal, 4);
    locked->SetRange(0, 10);
    locked->SetValueQuiet(7);
    locked->Disable();

    auto* track = new RGTrackBar(this, 920, QString(), 20, 215, 120, 50);
    track->SetRange(1, 20);
    track->SetPosition(12);
    track->ToggleSlider();
    auto* cr = new RGTrackCR(this, 921, QString(), 170, 215);
    cr->SetPosition(3);
    auto* cr2 = new RGTrackCR(this, 922, QString(), 240, 215);
    cr2->SetPosition(12);
    auto* shown = new RGDisplayCR(this, 923, QString(), 320, 222, 60, 20);
    shown->SetCR(5);

    // Only seven controls get tab stops, in this order; the modifier spinner also gets a tooltip.
    AddTabStop(roll);
    AddTabStop(cancel);
    AddTabStop(add);
    AddTabStop(check);
    AddTabStop(name_);
    AddTabStopWithTip(modifier, QStringLiteral("Treasure modifier"));
    AddTabStop(bounded);
  }

 protected:
  void paintEvent(QPaintEvent*) override {
    QPainter painter(this);
    DrawSmallLabel(painter, 20, 8, QStringLiteral("Buttons: key roles, mnemonics, graphic and raised buttons, check box"));
    DrawLabel(painter, 20, 80, QStringLiteral("Data edit"));
    DrawControlLabel(painter, name_, &kNameLabel);
    DrawLabel(painter, 20, 135, QStringLiteral("Spinners: modifier, 0 to 20, number boxes"));
    DrawLabel(painter, 20, 200, QStringLiteral("Track bar, challenge ratings"));
    DrawLabel(painter, 430, 135, QStringLiteral("Drawing functions"));
    // The sample image is rebuilt on every paint.
    painter.drawImage(430, 150, DrawingSample());
  }

 private:
  static QImage DrawingSample() {
    QImage image(170, 120, QImage::Format_RGB32);
    image.fill(qRgb(128, 128, 128));
    // The left pair shows a raised edge on the grey background; the right fills the same grey,
    // then draws a sunken edge over it.
    DrawRaisedEdge(image, 10, 10, 60, 30);
    FillPixels(image, 90, 10, 60, 30, qRgb(128, 128, 128));
    DrawSunkenEdge(image, 90, 10, 60, 30);
    const QImage strip = ArrowStrip();
    // The same arrow strip is drawn plain, scaled, rotated by 0.7 radians and rotated by a quarter
    // turn (3.14159 / 2 radians), side by side.
    DrawTransparentBitmap(image, strip, 10, 60, 15, 15, 0);
    DrawTransparentScaled(image, strip, 40, 60, 15, 15, 15, 2);
    DrawRotatedBitmap(image, strip, QRect(100, 60, 15, 15), 0.7, 0);
    DrawRotatedScaled(image, strip, QRect(140, 70, 15, 15), 3.14159 / 2, 30, 2);
    // A black frame starts 2 pixels in: 2 + 166 = 168 of the 170 pixels wide, leaving the same
    // 2-pixel margin on the right.
    DrawPixelFrame(image, 2, 2, 166, 116, qRgb(0, 0, 0));
    return image;
  }
  // Static, so the address passed to DrawControlLabel stays valid for the page's whole life.
  static inline const QString kNameLabel = QStringLiteral("Campaign name");
  RGDataEdit* name_;
};

}  // namespace
}  // namespace controls

// The page's class stays in this file; callers get a plain widget.
QWidget* MakeBasicControlsGalleryPage(QWidget* parent) { return new controls::GalleryPage(parent); }
