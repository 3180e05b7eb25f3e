#pragma once
// The program's own small top-level window for choices and wizards: "&Okay" and
// "&Cancel" along the bottom, Escape and Enter bound to them, Alt+letter to any
// button's mnemonic. Run modally with Execute, which answers IDOK or IDCANCEL.
#include <QEventLoop>
#include <QPointer>
#include <QWidget>

#include "controls/key_preprocessing.h"
#include "platform/qt/response_table.h"

class QPainter;

namespace controls {

class RGButton;

class RGFrameWindow : public QWidget, public platform::qt::CommandTarget, public KeyPreProcessor {
 public:
  // A client window, when given, is adopted and fills the frame, ahead of the buttons.
  RGFrameWindow(QWidget* parent, int x, int y, int w, int h, const QString& title, QWidget* client = nullptr);
  ~RGFrameWindow() override;

  RGButton* OkayButton() const { return okay_; }
  RGButton* CancelButton() const { return cancel_; }

  // Shows the frame and waits until one of its buttons ends it.
  int Execute();
  // 0 while the frame runs; IDOK or IDCANCEL once it ended.
  int Result() const { return result_; }

  // Closes with IDOK when the frame and every window inside it agree.
  virtual void CmOk();
  // Ends at once with IDCANCEL, asking nobody. What the frame puts back on
  // Cancel (PutBack) follows once its run has returned; at once for a frame not run.
  virtual void CmCancel();

  // Labels drawn transparent, with the top-left corner at (x, y).
  static void DrawLabel(QPainter& painter, int x, int y, const QString& text);
  static void DrawSmallLabel(QPainter& painter, int x, int y, const QString& text);

  bool PreProcessKey(QKeyEvent& key, bool dryRun) override;

  // Greys or enables each button of the frame by its command's enabler in the
  // frame's table; frames call it whenever what the enablers look at changed.
  void RunButtonEnablers();

 protected:
  void closeEvent(QCloseEvent* event) override;
  // What Cancel puts back of the data the frame edits in place. It runs after
  // the frame's own loop has returned, when no question asked inside the frame
  // (a picker a cell opened) still holds that data.
  virtual void PutBack() {}

 private:
  bool AllCanClose();
  void End(int result);
  RGButton* okay_;
  RGButton* cancel_;
  int result_ = 0;
  bool ending_ = false;
  bool running_ = false;
  bool putBackWaits_ = false;
  QPointer<QEventLoop> loop_;
};

// A question a window asked has just ended without its user's answer: the
// program ended it, with every modal run, for a close or Quit from outside (a
// map released over the session bus, the bus's Quit), and the popup frame the
// window lies in may have ended with it. Its Cancel then is no answer.
bool QuestionWithdrawn(const QWidget& asker);

}  // namespace controls
