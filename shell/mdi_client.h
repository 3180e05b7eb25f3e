#pragma once
// The client area of the main frame: every document window of the program is
// one of its children. It relays the program's messages to them, answers the
// window arrangement commands and has the first say when the program closes.
#include <QMdiArea>

#include "platform/qt/response_table.h"

class RGVellumar;

class RGMDIClient : public QMdiArea, public platform::qt::CommandTarget {
  Q_OBJECT
 public:
  explicit RGMDIClient(RGVellumar& app, QWidget* parent = nullptr);

  // Asks to save a changed configuration, writes SysData.dat, then asks every
  // child; false when the user cancelled or a child refused.
  bool CanClose() override;

  // Sends the message to every child; the answers are not looked at.
  void Broadcast(unsigned message, platform::qt::WPARAM wParam, platform::qt::LPARAM lParam);
  // The active child's answer; 0 without one.
  platform::qt::LRESULT SendToActive(unsigned message, platform::qt::WPARAM wParam, platform::qt::LPARAM lParam);

  // Adds a document window: maximised when the active child is, with its icon.
  QMdiSubWindow* OpenChild(QWidget* window, int iconId);

  // Closes the active child (it may ask to save first).
  void CmFileClose();

  int NewCharacterCount() const { return newCharacterCount_; }

 private:
  RGVellumar& app_;
  int newCharacterCount_ = 0;
};
