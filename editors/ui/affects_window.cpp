#include "editors/ui/affects_window.h"

#include <QResizeEvent>

#include "character/affects.h"
#include "editors/ui/affects_grid.h"

RGAffectsWindow::RGAffectsWindow(QWidget* parent, RGAffects* affects)
    : RGFrameWindow(parent, 50, 50, 500, 375, QStringLiteral("Affects Editing")),
      affects_(affects),
      grid_(new RGAffectsGrid(this, nullptr, kGridId, 5, 5, 480, 250)),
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

void RGAffectsWindow::CmCancel() {
  if (affects_) {
    affects_->Clear();
    affects_->Append(*saved_);
  }
  grid_->FillList();
  RGFrameWindow::CmCancel();
}

void RGAffectsWindow::resizeEvent(QResizeEvent* event) {
  RGFrameWindow::resizeEvent(event);
  grid_->setGeometry(5, 5, width() - 20, height() - 120);
  update();
}

int EditAffectsInWindow(QWidget* parent, RGAffects* affects) {
  RGAffectsWindow window(parent, affects);
  return window.Execute();
}
