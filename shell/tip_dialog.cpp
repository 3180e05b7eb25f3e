/*
 * Shows a fixed-size slate-blue dialog with a text label, a "show again" check box and a row of
 * buttons chosen by the resource id, and it keeps its settings across the dialog's life. Setup
 * waits for ShowAtStartup or the first show, which loads the settings and opens the tip file at
 * the saved position through the virtual LoadSettings and OpenTipFile. Closing through done reads
 * the check box into show_, closes the file and passes the next read position to the virtual
 * SaveSettings. The two subclasses keep only a per-key flag and never open the tip file. A text
 * set with SetTipText beforehand skips LoadSettings.
 */
#include "shell/tip_dialog.h"

#include <QCheckBox>
#include <QLabel>
#include <QPainter>
#include <QPainterPath>
#include <QPushButton>

#include "controls/owner_activation.h"
#include "platform/qt/dialog_units.h"
#include "platform/ui_services.h"

namespace {

// One colour fills the bitmap, the label and check box palettes, and the painted background, so
// they all match.
const QColor kTipSlateBlue(75, 85, 125);

constexpr const char* kInvalidTipFile = "Invalid TIP file located!";                          // string 1044
constexpr const char* kNoTipFile = "No tips to show: the file tipfile.tip is missing or empty.";  // string 1045
constexpr const char* kHeading = "Did you know...";                                            // string 1046

// id becomes the control's object name and, for every button but Next Tip, the result passed to
// done; x is in dialog units.
struct Button {
  int id;
  const char* text;
  int x;
};

}  // namespace

// Draws a 48 by 48 lamp: a yellow bulb from y 6 to 30, a tapering neck from 26 to 34, and a grey
// base from 34 to 41 with one line across it at 37.
QImage DrawTipBitmap() {
  QImage image(48, 48, QImage::Format_ARGB32_Premultiplied);
  image.fill(kTipSlateBlue);
  QPainter p(&image);
  p.setRenderHint(QPainter::Antialiasing);
  p.setPen(Qt::NoPen);
  p.setBrush(QColor(255, 236, 140));
  p.drawEllipse(QRectF(12, 6, 24, 24));
  QPainterPath neck;
  neck.moveTo(17, 26);
  neck.lineTo(31, 26);
  neck.lineTo(29, 34);
  neck.lineTo(19, 34);
  neck.closeSubpath();
  p.drawPath(neck);
  p.setBrush(QColor(190, 190, 200));
  p.drawRect(QRectF(19, 34, 10, 7));
  p.setPen(QPen(QColor(120, 120, 130), 1));
  p.drawLine(QPointF(19, 37), QPointF(29, 37));
  return image;
}

TTipDialog::TTipDialog(QWidget* parent, int resourceId, std::string keyName)
    : QDialog(parent), keyName_(std::move(keyName)), resourceId_(resourceId), bitmap_(DrawTipBitmap()) {
  setObjectName(QStringLiteral("TipDialog"));
  setWindowTitle(QStringLiteral("Tip of the Day"));
  setFont(platform::qt::DialogFont());
  const auto units = platform::qt::DialogUnitsOf(font());
  // Height is 184 dialog units for every resource other than the tip and the notice; with 164, the
  // check box sits at 126 and the buttons at 142.
  const bool tall = resourceId_ != kTipOfTheDay && resourceId_ != kNotice;
  const int height = tall ? 184 : 164;
  setFixedSize(units.ToPixels(0, 0, 231, height).size());

  QPalette onSlate = palette();
  onSlate.setColor(QPalette::WindowText, Qt::white);
  onSlate.setColor(QPalette::Window, kTipSlateBlue);
  // This placeholder is replaced in SetupWindow before the dialog is seen.
  text_ = new QLabel(QStringLiteral("Some String"), this);
  // Each control's object name is its numeric id, which is how SetupWindow and SetDefaultButton
  // find it again.
  text_->setObjectName(QString::number(kTipText));
  text_->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
  text_->setWordWrap(true);
  text_->setPalette(onSlate);
  text_->setGeometry(units.ToPixels(28, 63, 177, 60));

  const bool tipOfTheDay = resourceId_ == kTipOfTheDay;
  check_ = new QCheckBox(tipOfTheDay ? QStringLiteral("&Show Tips on Startup") : QStringLiteral("&Show this message again"),
                         this);
  check_->setObjectName(QString::number(kShowCheck));
  check_->setPalette(onSlate);
  check_->setGeometry(units.ToPixels(28, height - 38, 120, 10));

  std::vector<Button> buttons;
  // The rightmost button always sits at x 174, and the others step left by 56 units to 118 and 62.
  if (tipOfTheDay) buttons = {{kNextTip, "&Next Tip", 118}, {1, "&Close", 174}};
  else if (resourceId_ == kNotice) buttons = {{1, "&Okay", 174}};
  else if (resourceId_ == kQuestion) buttons = {{6, "&Yes", 62}, {7, "&No", 118}, {2, "&Cancel", 174}};
  else buttons = {{6, "&Yes", 118}, {7, "&No", 174}};
  for (const Button& b : buttons) {
    auto* button = new QPushButton(QString::fromUtf8(b.text), this);
    button->setObjectName(QString::number(b.id));
    button->setGeometry(units.ToPixels(b.x, height - 22, 50, 14));
    // A button with id 1 or 6 starts as the default; SetDefaultButton can change that.
    button->setDefault(b.id == 1 || b.id == 6);
    const int id = b.id;
    // Next Tip keeps the dialog open, and every other button ends it with its own id through the
    // overridden done, so its settings are saved.
    if (id == kNextTip) connect(button, &QPushButton::clicked, this, &TTipDialog::CmNextTip);
    else connect(button, &QPushButton::clicked, this, [this, id] { done(id); });
  }
}

TTipDialog::~TTipDialog() = default;

// Buttons are matched by object name, so an id that no button has leaves none of them as the
// default.
void TTipDialog::SetDefaultButton(int id) {
  for (auto* button : findChildren<QPushButton*>()) {
    const bool chosen = button->objectName() == QString::number(id);
    button->setDefault(chosen);
    // The dialog opens with the focus there, so that no other button takes Enter.
    if (chosen) button->setFocus();
  }
}

// Loads without showing anything; a later show skips the reload when tipText_ is already filled.
bool TTipDialog::ShowAtStartup() {
  if (tipText_.empty()) OpenTipFile(LoadSettings());
  return show_;
}

// Setup runs here, not in the constructor: a call from the base constructor would not reach the
// subclasses' overrides.
void TTipDialog::showEvent(QShowEvent* event) {
  if (!setUp_) SetupWindow();
  QDialog::showEvent(event);
}

void TTipDialog::SetupWindow() {
  setUp_ = true;
  if (tipText_.empty()) OpenTipFile(LoadSettings());
  text_->setText(QString::fromStdString(tipText_));
  check_->setChecked(show_);
  // Only the tip of the day has a Next Tip button; for the other dialogs findChild returns null.
  if (fileFailed_)
    if (auto* next = findChild<QPushButton*>(QString::number(kNextTip))) next->setEnabled(false);
}

void TTipDialog::CleanupWindow() {
  // Ensures the settings are saved once, even if done is called more than once.
  if (cleanedUp_) return;
  cleanedUp_ = true;
  show_ = check_->isChecked();
  // The saved position is where the next read starts, so the next start shows the tip after this
  // one.
  SaveSettings(CloseTipFile());
}

void TTipDialog::done(int result) {
  // A dialog that was never set up saves nothing, since its show_ was never loaded.
  if (setUp_) CleanupWindow();
  // Taken before QDialog::done hides the window, because afterwards it would no longer be active.
  const bool active = isActiveWindow();
  QDialog::done(result);
  controls::GiveKeyboardBackToOwner(*this, active);
}

void TTipDialog::reject() { done(platform::IDCANCEL); }

// When the file is not open, ReadNext fails and the current text stays.
void TTipDialog::CmNextTip() {
  ReadNextTip();
  text_->setText(QString::fromStdString(tipText_));
}

// A missing or invalid file both leave the "no tips" text and disable Next Tip; only the invalid
// one also raises a box.
void TTipDialog::OpenTipFile(long position) {
  switch (file_.Open(TipFileName(), position)) {
    case TipFile::OpenResult::Opened:
      tipText_ = file_.Tip();
      break;
    case TipFile::OpenResult::Missing:
      fileFailed_ = true;
      tipText_ = kNoTipFile;
      break;
    case TipFile::OpenResult::Invalid:
      fileFailed_ = true;
      tipText_ = kNoTipFile;
      platform::Ui().MessageBox(kInvalidTipFile, "Vellumar", platform::MB_OK);
      break;
  }
}

void TTipDialog::ReadNextTip() {
  if (file_.ReadNext()) tipText_ = file_.Tip();
}

long TTipDialog::CloseTipFile() { return file_.Close(); }

long TTipDialog::LoadSettings() {
  show_ = LoadTipStartUp();
  return LoadTipPosition();
}

void TTipDialog::SaveSettings(long position) { SaveTipSettings(position, show_); }

void TTipDialog::paintEvent(QPaintEvent*) {
  QPainter painter(this);
  painter.fillRect(rect(), kTipSlateBlue);
  painter.drawImage(QPoint(0, 0), bitmap_);
  // The notices and questions carry their own text and no tip heading.
  if (resourceId_ != kTipOfTheDay) return;
  // The heading sits beside the picture, measured from the window's outer corner.
  const QPoint outer = frameGeometry().topLeft() - geometry().topLeft();
  painter.setPen(Qt::blue);
  // With the 48 by 48 bitmap, the heading starts at (48, 24) plus the frame offset.
  painter.drawText(outer + QPoint(bitmap_.width(), bitmap_.height() / 2), QString::fromUtf8(kHeading));
}

// The position is neither loaded nor saved; 0 goes to OpenTipFile, which does nothing here.
long TCampaignTipDialog::LoadSettings() {
  show_ = LoadTipShowFlag(keyName_);
  return 0;
}

void TCampaignTipDialog::SaveSettings(long) { SaveTipShowFlag(keyName_, show_); }

long TYesNoCancelTipDialog::LoadSettings() {
  show_ = LoadTipShowFlag(keyName_);
  return 0;
}

void TYesNoCancelTipDialog::SaveSettings(long) { SaveTipShowFlag(keyName_, show_); }
