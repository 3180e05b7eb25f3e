#include "editors/ui/affects_window.h"

#include <QResizeEvent>

#include "character/affects.h"
#include "controls/buttons.h"
#include "editors/ui/affects_grid.h"

namespace {

constexpr int kWindowWidth = 500;
constexpr int kWindowHeight = 375;
// Below the grid, the Add button; under it, as the frame placed them, Okay and Cancel.
constexpr int kGridBottomGap = 120;
constexpr int kButtonRowFromBottom = 75;
constexpr int kAddButtonFromBottom = 108;

}  // namespace

RGAffectsWindow::RGAffectsWindow(QWidget* parent, RGAffects* affects)
    : RGFrameWindow(parent, 50, 50, kWindowWidth, kWindowHeight, QStringLiteral("Affects Editing")),
      affects_(affects),
      grid_(new RGAffectsGrid(this, nullptr, kGridId, 5, 5, 480, 250)),
      add_(new controls::RGButton(this, CM_ADDAFFECT, controls::kNoKey, QStringLiteral("&Add"), 5,
                                  kWindowHeight - kAddButtonFromBottom, 65, 24)),
      saved_(std::make_unique<RGAffects>()) {
  saved_->Name = "None";
  if (affects_) saved_->Append(*affects_);
  grid_->RouteCommandsFrom(*this);
  LoadList();
}

RGAffectsWindow::~RGAffectsWindow() = default;

void RGAffectsWindow::LoadList() {
  grid_->SetAffects(affects_);
  grid_->FillList();
}

void RGAffectsWindow::PutBack() {
  if (affects_) {
    affects_->Clear();
    affects_->Append(*saved_);
  }
  grid_->FillList();
}

void RGAffectsWindow::resizeEvent(QResizeEvent* event) {
  RGFrameWindow::resizeEvent(event);
  grid_->setGeometry(5, 5, width() - 20, height() - kGridBottomGap);
  // The buttons keep their place under the grid as the window grows, so a
  // maximised window does not hide them behind it.
  add_->move(add_->x(), height() - kAddButtonFromBottom);
  for (QWidget* button : {static_cast<QWidget*>(OkayButton()), static_cast<QWidget*>(CancelButton())})
    button->move(button->x(), height() - kButtonRowFromBottom);
  update();
}

int EditAffectsInWindow(QWidget* parent, RGAffects* affects) {
  RGAffectsWindow window(parent, affects);
  return window.Execute();
}
