/*
 * Builds the modal frame with Okay and Cancel buttons and runs it in a local event loop until End
 * stores a result and quits that loop. Okay ends only when the frame and every descendant that is
 * a command target can close; Cancel and the close box end with IDCANCEL. PutBack runs after the
 * loop when Cancel came during a run, and at once otherwise.
 */
#include "controls/frame_window.h"

#include <QCloseEvent>
#include <QIcon>
#include <QKeyEvent>
#include <QPainter>
#include <QPixmap>

#include "controls/buttons.h"
#include "controls/control_look.h"
#include "controls/control_messages.h"
#include "controls/owner_activation.h"
#include "platform/qt/modal_run.h"
#include "shell/program_icons.h"

namespace controls {

RGFrameWindow::RGFrameWindow(QWidget* parent, int x, int y, int w, int h, const QString& title, QWidget* client)
    : QWidget(parent, Qt::Window | Qt::WindowTitleHint | Qt::WindowMinMaxButtonsHint | Qt::WindowCloseButtonHint) {
  setWindowTitle(title);
  // Every frame runs modally (Execute): the windows behind it take no input meanwhile.
  setWindowModality(Qt::ApplicationModal);
  QIcon icon;
  // The icon carries both a 16 and a 32 pixel picture.
  for (int size : {16, 32}) icon.addPixmap(QPixmap::fromImage(DrawProgramIcon(IDI_PROGRAM, size)));
  setWindowIcon(icon);
  setGeometry(x, y, w, h);
  setAutoFillBackground(true);
  QPalette pal = palette();
  pal.setColor(QPalette::Window, ButtonFace());
  setPalette(pal);
  // A client window comes before the buttons, so it is searched first for keys.
  if (client) {
    client->setParent(this);
    client->setGeometry(0, 0, w, h);
  }
  // Buttons sit 75 pixels above the frame's bottom edge: for h = 300 that is y = 225.
  okay_ = new RGButton(this, IDOK, kEnterKey, QStringLiteral("&Okay"), 20, h - 75, 65, 20);
  cancel_ = new RGButton(this, IDCANCEL, kEscapeKey, QStringLiteral("&Cancel"), 120, h - 75, 65, 20);
  Responses().OnCommand(IDOK, [this] { CmOk(); });
  Responses().OnCommand(IDCANCEL, [this] { CmCancel(); });
  InstallKeyPreProcessing();
}

RGFrameWindow::~RGFrameWindow() {
  // A frame destroyed mid-run quits its loop, so Execute can return.
  if (loop_) loop_->quit();
}

int RGFrameWindow::Execute() {
  result_ = 0;
  ending_ = false;
  running_ = true;
  putBackWaits_ = false;
  {
    // A close of the program put off meanwhile cancels the run: that only ends the loop.
    const platform::qt::ModalRun run(*this, [this] { CmCancel(); });
    show();
    raise();
    activateWindow();
    QEventLoop loop;
    loop_ = &loop;
    // A frame that already has a result by now never enters the loop, since nothing would be left
    // to quit it.
    if (result_ == 0) loop.exec();
  }
  // loop_ is a QPointer, so it is null once the local loop is gone and a later End quits nothing.
  running_ = false;
  if (putBackWaits_) {
    putBackWaits_ = false;
    // PutBack runs here, after the modal run has ended, when Cancel came while the loop was
    // running.
    PutBack();
  }
  return result_;
}

bool RGFrameWindow::AllCanClose() {
  if (!CanClose()) return false;
  // Any descendant command target refusing CanClose keeps the frame open.
  for (QWidget* w : findChildren<QWidget*>())
    if (auto* target = dynamic_cast<platform::qt::CommandTarget*>(w); target && !target->CanClose()) return false;
  return true;
}

void RGFrameWindow::End(int result) {
  result_ = result;
  ending_ = true;
  // Activity is read before hide takes it away; the owner gets the keyboard back only if this
  // frame had it.
  const bool active = isActiveWindow();
  hide();
  GiveKeyboardBackToOwner(*this, active);
  if (loop_) loop_->quit();
}

void RGFrameWindow::CmOk() {
  if (AllCanClose()) End(IDOK);
}

void RGFrameWindow::CmCancel() {
  End(IDCANCEL);
  // During a run the put-back waits for Execute; outside a run it happens now.
  if (running_) putBackWaits_ = true;
  else PutBack();
}

void RGFrameWindow::closeEvent(QCloseEvent* event) {
  // The window's own close box asks like Okay but ends like Cancel.
  if (ending_ || AllCanClose()) {
    if (!ending_) End(IDCANCEL);
    event->accept();
  } else {
    event->ignore();
  }
}

void RGFrameWindow::RunButtonEnablers() {
  for (RGButton* button : findChildren<RGButton*>()) {
    platform::qt::CommandEnabler state;
    state.id = ControlIdOf(button);
    // A button is touched only when the table has an enabler for its id; otherwise it keeps its
    // state.
    if (Responses().RunEnabler(state)) button->setEnabled(state.enabled);
  }
}

bool RGFrameWindow::PreProcessKey(QKeyEvent& key, bool dryRun) {
  return PressButtonForKey(this, key, dryRun);
}

void RGFrameWindow::DrawLabel(QPainter& painter, int x, int y, const QString& text) {
  painter.setFont(LabelFont(12));
  painter.setPen(FontColor());
  painter.drawText(QRect(x, y, 4000, 100), Qt::AlignLeft | Qt::AlignTop | Qt::TextSingleLine, text);
}

void RGFrameWindow::DrawSmallLabel(QPainter& painter, int x, int y, const QString& text) {
  painter.setFont(LabelFont(10));
  painter.setPen(FontColor());
  painter.drawText(QRect(x, y, 4000, 100), Qt::AlignLeft | Qt::AlignTop | Qt::TextSingleLine, text);
}

bool QuestionWithdrawn(const QWidget& asker) {
  if (platform::qt::ClosePutOff()) return true;
  const auto* frame = dynamic_cast<const RGFrameWindow*>(asker.window());
  // The question counts as withdrawn when a program close is put off, or when the asker's frame
  // has already ended with a result.
  return frame && frame->Result() != 0;
}

}  // namespace controls
