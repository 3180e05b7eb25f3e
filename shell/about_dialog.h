#pragma once
// Help > About: the program's picture on slate blue, the product line from the
// version strings, the legal notice, credits and a note on the rules data.
#include <QDialog>
#include <QImage>

struct VersionResource;

class TPracticeAboutDlg : public QDialog {
  Q_OBJECT
 public:
  // `version` null: a module without version strings.
  TPracticeAboutDlg(QWidget* parent, const VersionResource* version);

  // The text of a control by its id (22001, 22002, 22003).
  QString ControlText(int id) const;

 protected:
  void paintEvent(QPaintEvent* event) override;

 private:
  void SetupWindow(const VersionResource* version);
  QImage picture_;
};
