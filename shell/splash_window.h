#pragma once
// The window long loads show: the program's picture with a framed line of
// progress text. It remembers the text it shows so that progress repaints only
// when the text changes, and at most once a frame: a load that changes its
// text many times a frame would otherwise spend its time painting texts no one
// can see.
#include <QImage>
#include <QWidget>
#include <chrono>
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
  // ignoring case. A text set less than a frame after the last repaint is held
  // back until a later SetText or ShowHeldText finds a frame has passed.
  bool SetText(const std::string& text);
  // Paints a text held back, once a frame has passed since the last repaint.
  void ShowHeldText();
  int Repaints() const { return repaints_; }

  // The least time between two repaints of the progress text.
  static void SetFrameInterval(std::chrono::steady_clock::duration interval);

 protected:
  void paintEvent(QPaintEvent* event) override;

 private:
  QImage picture_;
  QGroupBox* frame_;
  QLabel* text_;
  void RepaintWhenAFrameHasPassed();

  std::string current_ = "Loading";
  int repaints_ = 0;
  bool held_ = false;
  std::chrono::steady_clock::time_point lastRepaint_{};
};
