#pragma once
// The tip of the day, and two notices built on it that only keep whether they are
// to be shown again: an OK notice and a Yes/No/Cancel question.
#include <QDialog>
#include <QImage>
#include <string>

#include "shell/tip_file.h"

class QCheckBox;
class QLabel;

class TTipDialog : public QDialog {
  Q_OBJECT
 public:
  // Dialog resources: 1047 the tip of the day, 1049 the OK notice, 1051 the question.
  enum : int { kTipOfTheDay = 1047, kNotice = 1049, kQuestion = 1051 };
  // Control ids (object names of the controls).
  enum : int { kShowCheck = 1041, kNextTip = 1042, kTipText = 1043 };

  TTipDialog(QWidget* parent, int resourceId, std::string keyName);
  ~TTipDialog() override;

  // Loads the settings and the first tip unless a text was set; whether the
  // dialog is to be shown.
  bool ShowAtStartup();
  const std::string& TipText() const { return tipText_; }
  void SetTipText(const std::string& text) { tipText_ = text; }
  bool ShowFlag() const { return show_; }
  bool FileFailed() const { return fileFailed_; }

  void CmNextTip();
  // Makes the button of that id the one Enter presses.
  void SetDefaultButton(int id);
  // Saves the settings whichever button closed the dialog.
  void done(int result) override;
  // Escape closes with Cancel.
  void reject() override;

 protected:
  void showEvent(QShowEvent* event) override;
  void paintEvent(QPaintEvent* event) override;

  virtual long LoadSettings();
  virtual void SaveSettings(long position);
  virtual void OpenTipFile(long position);
  void ReadNextTip();
  long CloseTipFile();

  std::string keyName_;
  bool show_ = true;

 private:
  void SetupWindow();
  void CleanupWindow();

  int resourceId_;
  bool fileFailed_ = false;
  bool setUp_ = false;
  bool cleanedUp_ = false;
  std::string tipText_;
  TipFile file_;
  QImage bitmap_;
  QLabel* text_ = nullptr;
  QCheckBox* check_ = nullptr;
};

// The OK notice (dialog 1049) of the campaign editor and character generation.
class TCampaignTipDialog : public TTipDialog {
  Q_OBJECT
 public:
  TCampaignTipDialog(QWidget* parent, std::string keyName) : TTipDialog(parent, kNotice, std::move(keyName)) {}

 protected:
  long LoadSettings() override;
  void SaveSettings(long position) override;
  void OpenTipFile(long) override {}
};

// The Yes/No/Cancel question (dialog 1051).
class TYesNoCancelTipDialog : public TTipDialog {
  Q_OBJECT
 public:
  TYesNoCancelTipDialog(QWidget* parent, std::string keyName) : TTipDialog(parent, kQuestion, std::move(keyName)) {}

  void CmYes() { done(6); }
  void CmNo() { done(7); }

 protected:
  long LoadSettings() override;
  void SaveSettings(long position) override;
  void OpenTipFile(long) override {}
};

// The tip dialog's picture (bitmap 429): a lamp on the dialog's slate blue.
QImage DrawTipBitmap();
