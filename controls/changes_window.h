#pragma once
// Shows a longer text (the changes an old configuration's import made, the
// requirements a character misses) in a modal window with one "Okay" button.
#include <QDialog>
#include <string>

class QPushButton;
class RGRichDisplay;

namespace controls {

class RGChangesWindow : public QDialog {
 public:
  // The title is replaced by the caption given to SetText when the window shows.
  RGChangesWindow(QWidget* parent, const std::string& title);

  // Kept until the window is set up: the text (plain, or RTF when it starts so) and the caption.
  void SetText(const std::string& text, const std::string& caption);
  // Sets the window up with the kept text and caption and runs it; 1.
  int Execute();
  void SetupWindow();

  RGRichDisplay* Display() const { return display_; }
  QPushButton* OkayButton() const { return okay_; }
  // Escape ends the window as "Okay" does.
  void reject() override { done(1); }

 protected:
  void resizeEvent(QResizeEvent* event) override;

 private:
  RGRichDisplay* display_;
  QPushButton* okay_;
  std::string text_;
  std::string caption_;
};

}  // namespace controls
