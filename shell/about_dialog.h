#pragma once
// Help > About: the program's picture on slate blue, the product line from the
// version strings, the legal notice, credits, a note on the rules data and a
// link to the text of the licence it comes under.
#include <QDialog>
#include <QImage>

struct VersionResource;

class TPracticeAboutDlg : public QDialog {
  Q_OBJECT
 public:
  // `version` null: a module without version strings.
  TPracticeAboutDlg(QWidget* parent, const VersionResource* version);

  // The licence note, whose link opens the licence's text.
  static constexpr int kLicenceNoteId = 22004;

  // The text of a control by its id (22001, 22002, 22003, kLicenceNoteId).
  QString ControlText(int id) const;
  // What the licence note's link does: opens the program folder's copy of the
  // Open Game License, or says why it cannot.
  static void OpenLicence();

 protected:
  void paintEvent(QPaintEvent* event) override;

 private:
  void SetupWindow(const VersionResource* version);
  QImage picture_;
};
