#pragma once
// A window with a bar that fills step by step toward 100 per cent while long work
// runs. With a Cancel button the user can ask the work to stop; the owner asks
// Cancelled() between its steps.
#include <QWidget>
#include <string>

class QLabel;
class QProgressBar;
class QPushButton;

namespace controls {

class RGProgressWindow : public QWidget {
 public:
  RGProgressWindow(QWidget* parent, int x, int y, int width, int height, const QString& title);

  // The steps that make 100 per cent; 0 or less: the bar shows only that work goes on.
  void SetTotal(int total);
  // One step more: the bar shows count * 100 / total per cent.
  void Step();
  int Total() const { return total_; }
  int Count() const { return count_; }
  // The bar's value (0 to 100); -1 while it only shows that work goes on.
  int Percent() const;

  // Adds a line of text above the bar and a Cancel button below it.
  void EnableCancel();
  void SetText(const QString& text);
  bool Cancelled() const { return cancelled_; }
  QProgressBar* Gauge() const { return gauge_; }
  QPushButton* CancelButton() const { return cancel_; }
  QLabel* TextLabel() const { return text_; }

 protected:
  void resizeEvent(QResizeEvent* event) override;
  void closeEvent(QCloseEvent* event) override;

 private:
  QProgressBar* gauge_;
  QLabel* text_ = nullptr;
  QPushButton* cancel_ = nullptr;
  int total_ = 0;
  int count_ = 0;
  bool cancelled_ = false;
};

}  // namespace controls
