#include "controls/spin_dialog.h"

#include <QLabel>
#include <QPushButton>
#include <algorithm>
#include <climits>

#include "controls/control_look.h"
#include "controls/spinners.h"

namespace controls {

RGSpinDialog::RGSpinDialog(QWidget* parent, int, const std::string& message, int initial, int minimum, int maximum)
    : QDialog(parent, Qt::Dialog | Qt::WindowTitleHint | Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint) {
  setModal(true);
  setFont(GuiFont());
  message_ = new QLabel(QString::fromStdString(message), this);
  message_->setGeometry(5, 5, 200, 20);
  // Silent: the dialog reads the value only when it ends.
  spinner_ = new RGSpinner(this, nullptr, 0, QStringLiteral("Spinner"), 5, 30, 60, 40, initial);
  spinner_->notifying = false;
  spinner_->SetRange(minimum, maximum);
  spinner_->SetValue(initial, false);
  // Tall enough for the text, the spinner and the two buttons below them.
  ok_ = new QPushButton(QStringLiteral("OK"), this);
  ok_->setGeometry(5, 80, 75, 26);
  ok_->setDefault(true);
  cancel_ = new QPushButton(QStringLiteral("Cancel"), this);
  cancel_->setGeometry(90, 80, 75, 26);
  connect(ok_, &QPushButton::clicked, this, [this] { CmOk(); });
  connect(cancel_, &QPushButton::clicked, this, [this] { CmCancel(); });
  setGeometry(50, 50, 210, 115);
}

void RGSpinDialog::CmOk() {
  // A typed number outside the range is taken as its nearest end.
  spinner_->SetValue(spinner_->GetValue(), false);
  done(10 + std::min(spinner_->GetValue(), INT_MAX - 10));
}

}  // namespace controls
