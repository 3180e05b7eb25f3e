#pragma once
// A page's own Tab order: the stops in the order the page added them and the
// current one. A stop qualifies when its window is visible and enabled.
#include <QPointer>
#include <QWidget>
#include <vector>

namespace controls {

class RGTabHandler {
 public:
  bool Add(QWidget* window);
  int Count() const { return static_cast<int>(stops_.size()); }
  int Current() const { return current_; }
  QWidget* At(int index) const;

  // First qualifying stop from the start; with none, the last stop.
  QWidget* First();
  // The next qualifying stop after the current one, searched to the end without
  // wrapping; with none, the last stop.
  QWidget* Next();
  // Mirror of Next, down to the first stop; with none, stop 0.
  QWidget* Previous();
  // Last qualifying stop from the end; with none, stop 0.
  QWidget* Last();
  QWidget* SetCurrent(int index);

  // The stop holding the window or the window's parent (so a combo box's inner
  // edit field counts as the combo box); -1 when none.
  int IndexOfFocus(const QWidget* window) const;
  int IndexOfWindow(const QWidget* window) const;

 private:
  static bool Qualifies(const QWidget* w) { return w && w->isVisible() && w->isEnabled(); }
  std::vector<QPointer<QWidget>> stops_;
  int current_ = 0;
};

}  // namespace controls
