/*
 * Builds two choice windows on the frame window and turns the user's pick into a number. Each
 * constructor lays out its buttons by hand and files them in a fixed array. CmOk scans that array
 * for the first checked button, stores 10 plus its position and lets the frame end the window.
 * Execute runs the frame and returns Code().
 */
#include "controls/note_type_window.h"

#include <QButtonGroup>
#include <QCheckBox>
#include <QGroupBox>
#include <QRadioButton>

#include "controls/control_look.h"

namespace controls {

RGNotesDlg::RGNotesDlg(QWidget* parent) : RGFrameWindow(parent, 50, 50, 200, 320, QStringLiteral("Notes Addition")) {
  group_ = new QGroupBox(QStringLiteral("Note Type"), this);
  group_->setGeometry(5, 5, 185, 190);
  // Lowered so that the radio buttons, created later as siblings, stay drawn above the box.
  group_->lower();
  auto* exclusive = new QButtonGroup(this);
  struct Kind {
    const char* text;
    int y;
    int code;
  };
  // Screen order top to bottom; codes follow neither the screen nor the field order.
  const Kind kinds[] = {{"Eyes", 25, kEyes},        {"Hair", 45, kHair},        {"Homeland", 65, kHomeland},
                        {"Player", 85, kPlayer},    {"Log Entry", 105, kLogEntry}, {"Custom", 125, kCustom}};
  for (const Kind& kind : kinds) {
    auto* button = new QRadioButton(QString::fromUtf8(kind.text), this);
    button->setGeometry(10, kind.y, 150, 15);
    exclusive->addButton(button);
    // The array is filed by code, not by screen row: Hair, code 11, lands at index 1 although it
    // is the second row.
    byCode_[static_cast<std::size_t>(kind.code - kLogEntry)] = button;
  }
}

QRadioButton* RGNotesDlg::Choice(int code) const {
  // Codes outside 10 to 15 have no button.
  if (code < kLogEntry || code > kPlayer) return nullptr;
  return byCode_[static_cast<std::size_t>(code - kLogEntry)];
}

int RGNotesDlg::Execute() {
  RGFrameWindow::Execute();
  return Code();
}

void RGNotesDlg::CmOk() {
  code_ = 2;
  for (std::size_t i = 0; i < byCode_.size(); ++i) {
    if (byCode_[i]->isChecked()) {
      // The position maps straight back to its code: index 4 gives 14, Homeland.
      code_ = kLogEntry + static_cast<int>(i);
      break;
    }
  }
  RGFrameWindow::CmOk();
}

RGCharListExport::RGCharListExport(QWidget* parent)
    : RGFrameWindow(parent, 50, 50, 300, 270, QStringLiteral("Export Type")) {
  const char* texts[kBoxCount] = {"Basic Information Only", "Short Information", "Detailed Export",
                                  "Detailed Export with log", "Quillmate", "Custom"};
  for (int i = 0; i < kBoxCount; ++i) {
    auto* box = new QCheckBox(QString::fromUtf8(texts[i]), this);
    box->setFont(GuiFont());
    // Wide enough for "Detailed Export with log" whole.
    box->setGeometry(10, 25 + 30 * i, 250, 14);
    box->setProperty("controlId", kFirstBox + i);
    boxes_[static_cast<std::size_t>(i)] = box;
    // i is captured by value, so each box reports its own id, 101 for the first.
    connect(box, &QCheckBox::clicked, this, [this, i] { BoxClicked(kFirstBox + i); });
  }
  // Id 103, the third box, Detailed Export, starts ticked.
  Box(103)->setChecked(true);
}

void RGCharListExport::BoxClicked(int id) {
  // Only the other boxes are unticked, and the clicked one keeps the state its click gave it, so a
  // click on a ticked box leaves none ticked.
  for (int other = kFirstBox; other < kFirstBox + kBoxCount; ++other)
    if (other != id) Box(other)->setChecked(false);
}

int RGCharListExport::Execute() {
  RGFrameWindow::Execute();
  return Code();
}

void RGCharListExport::CmOk() {
  code_ = 2;
  for (int i = 0; i < kBoxCount; ++i) {
    if (boxes_[static_cast<std::size_t>(i)]->isChecked()) {
      // The answer counts positions, not ids: Detailed Export (id 103, index 2) answers 12.
      code_ = 10 + i;
      break;
    }
  }
  RGFrameWindow::CmOk();
}

}  // namespace controls
