#pragma once
// The window long loads show: the program's picture with a framed line of
// progress text. It remembers the text it shows so that progress repaints only
// when the text changes.
#include <QImage>
#include <QWidget>
#include <string>

class QGroupBox;
class QLabel;

class RGSplashWindow : public QWidget {
  Q_OBJECT
 public:
  // `picture` is "splash.bmp" of the program folder; our own drawing when that
  // cannot be read.
  RGSplashWindow(const std::string& picture, int width, int height);

  const std::string& CurrentText() const { return current_; }
  // Shows the text; false (and nothing repainted) when it equals the current one
  // ignoring case.
  bool SetText(const std::string& text);
  int Repaints() const { return repaints_; }

 protected:
  void paintEvent(QPaintEvent* event) override;

 private:
  QImage picture_;
  QGroupBox* frame_;
  QLabel* text_;
  std::string current_ = "Loading";
  int repaints_ = 0;
};
