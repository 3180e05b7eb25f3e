/*
 * Builds a fixed-size about dialog laid out in dialog units: a table of labels over a slate-blue
 * background with the program picture painted at its corner, a rich-text licence note whose link
 * opens the licence file, and an OK button. Each control gets its id as its object name. That name
 * is how SetupWindow later finds three labels to refill from the version strings, and how
 * ControlText reads any control back. So the constructor must create the controls before it calls
 * SetupWindow.
 */
#include "shell/about_dialog.h"

#include <QLabel>
#include <QPainter>
#include <QPushButton>

#include "platform/qt/dialog_units.h"
#include "shell/help_links.h"
#include "shell/installation.h"
#include "shell/program_icons.h"
#include "shell/version_info.h"

namespace {

// The one background colour: paintEvent fills the dialog with it and every label's palette uses it
// as Window, so the labels and the dialog match.
const QColor kSlateBlue(75, 85, 125);

// One label of the layout, with position and size in dialog units that the constructor turns into
// pixels with the dialog font; SetupWindow never looks up the labels whose id is -1.
struct StaticControl {
  int id;
  Qt::Alignment align;
  const char* text;
  int x, y, w, h;
};

// Dialog 22000 in dialog units.
constexpr StaticControl kStatics[] = {
    {22001, Qt::AlignHCenter, "Version 05.12.13a", 100, 13, 175, 8},
    {-1, Qt::AlignHCenter, "Vellumar Extended", 100, 4, 175, 8},
    {22002, Qt::AlignHCenter, "", 50, 182, 200, 9},
    {22003, Qt::AlignRight, "", 136, 55, 66, 8},
    {-1, Qt::AlignHCenter,
     "Vellumar and its name generator Kestrix, written by the Vellumar developers.\n\n"
     "Rules data from the System Reference Document 3.5, Open Game Content under the "
     "Open Game License 1.0a; every description in it was written for Vellumar.",
     15, 65, 275, 50},
};

// The licence note's link: white on the slate blue, underlined as a link is.
constexpr const char* kLicenceNote =
    "The licence's full text: <a href=\"licence\" style=\"color:#ffffff\">%1</a>, "
    "beside the rules files in the program folder.";

}  // namespace

TPracticeAboutDlg::TPracticeAboutDlg(QWidget* parent, const VersionResource* version) : QDialog(parent) {
  setObjectName(QStringLiteral("AboutDialog"));
  setWindowTitle(QStringLiteral("About Vellumar Extended"));
  // The font must be set before DialogUnitsOf(font()) below, since the pixel size of a dialog unit
  // comes from it.
  setFont(platform::qt::DialogFont());
  picture_ = DrawProgramIcon(1001, 96);
  auto units = platform::qt::DialogUnitsOf(font());
  QRect box = units.ToPixels(0, 0, 300, 200);
  // The 300 by 200 unit box becomes the dialog's fixed pixel size, so it cannot be resized.
  setFixedSize(box.size());
  QPalette pal = palette();
  pal.setColor(QPalette::WindowText, Qt::white);
  pal.setColor(QPalette::Window, kSlateBlue);
  for (const auto& c : kStatics) {
    auto* label = new QLabel(QString::fromUtf8(c.text), this);
    label->setObjectName(QString::number(c.id));
    label->setAlignment(c.align | Qt::AlignTop);
    // Only labels taller than 9 units wrap: the 50-unit credit text does, while the 8- and 9-unit
    // single lines do not.
    label->setWordWrap(c.h > 9);
    label->setPalette(pal);
    // Each label grows by two pixels at the bottom; its position and width stay as converted.
    label->setGeometry(units.ToPixels(c.x, c.y, c.w, c.h).adjusted(0, 0, 0, 2));
  }
  // The file name replaces %1, so it becomes the link's visible text.
  auto* licence = new QLabel(QString::fromUtf8(kLicenceNote).arg(QString::fromUtf8(kOpenGameLicenseFile)), this);
  licence->setObjectName(QString::number(kLicenceNoteId));
  licence->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
  licence->setWordWrap(true);
  licence->setPalette(pal);
  licence->setTextFormat(Qt::RichText);
  licence->setGeometry(units.ToPixels(15, 118, 275, 20));
  // The link's href is ignored: any activated link in the note opens the licence.
  connect(licence, &QLabel::linkActivated, this, [] { OpenLicence(); });
  auto* ok = new QPushButton(QStringLiteral("OK"), this);
  ok->setObjectName(QStringLiteral("1"));
  ok->setDefault(true);
  ok->setGeometry(units.ToPixels(130, 165, 40, 14));
  connect(ok, &QPushButton::clicked, this, &QDialog::accept);
  // Runs last because it finds the labels made above by their object names.
  SetupWindow(version);
}

// Each version string that reads fills its label; a string that does not read leaves that label's
// text from the table.
void TPracticeAboutDlg::SetupWindow(const VersionResource* version) {
  TProjectRCVersion reader(version);
  std::string name, product, legal, special;
  if (reader.GetProductName(name) && reader.GetProductVersion(product)) {
    auto* line = findChild<QLabel*>(QStringLiteral("22001"));
    // The product line becomes name, the label's current text cut to its first 128 characters, and
    // the version, joined by spaces; it changes only when both the name and the version read.
    std::string middle = line->text().left(128).toStdString();
    line->setText(QString::fromStdString(name + " " + middle + " " + product));
  }
  if (reader.GetLegalNotice(legal)) findChild<QLabel*>(QStringLiteral("22002"))->setText(QString::fromStdString(legal));
  if (reader.GetSpecialBuild(special))
    findChild<QLabel*>(QStringLiteral("22003"))->setText(QString::fromStdString(special));
}

// An id that names no label gives a null QString.
QString TPracticeAboutDlg::ControlText(int id) const {
  auto* label = findChild<QLabel*>(QString::number(id));
  return label ? label->text() : QString();
}

void TPracticeAboutDlg::OpenLicence() { ShellOpenOrTell(OpenGameLicenseFile().string()); }

// The whole rectangle is filled first, then the picture is drawn over its top-left corner.
void TPracticeAboutDlg::paintEvent(QPaintEvent*) {
  QPainter painter(this);
  painter.fillRect(rect(), kSlateBlue);
  painter.drawImage(QPoint(0, 0), picture_);
}
