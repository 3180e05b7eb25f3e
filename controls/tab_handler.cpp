/*
 * Keeps a page's tab stops as guarded pointers in the order they were added, with current_ as the
 * stop last chosen; each stepping method leaves current_ on the stop it returns, so the next call
 * goes on from there. A stop whose window was destroyed becomes null and never qualifies.
 */
#include "controls/tab_handler.h"

namespace controls {

bool RGTabHandler::Add(QWidget* window) {
  stops_.emplace_back(window);
  return true;
}

QWidget* RGTabHandler::At(int index) const {
  return index >= 0 && index < Count() ? stops_[static_cast<std::size_t>(index)].data() : nullptr;
}

QWidget* RGTabHandler::First() {
  if (stops_.empty()) return nullptr;
  for (current_ = 0; current_ < Count(); ++current_)
    if (Qualifies(At(current_))) return At(current_);
  current_ = Count() - 1;
  return At(current_);
}

QWidget* RGTabHandler::Next() {
  if (stops_.empty()) return nullptr;
  // From the last stop the search restarts at 0; otherwise it runs only to the end: four stops,
  // current 1, stops 2 and 3 hidden, returns hidden stop 3.
  current_ = current_ + 1 >= Count() ? 0 : current_ + 1;
  for (; current_ < Count(); ++current_)
    if (Qualifies(At(current_))) return At(current_);
  current_ = Count() - 1;
  return At(current_);
}

QWidget* RGTabHandler::Previous() {
  if (stops_.empty()) return nullptr;
  current_ = current_ - 1 < 0 ? Count() - 1 : current_ - 1;
  for (; current_ >= 0; --current_)
    if (Qualifies(At(current_))) return At(current_);
  current_ = 0;
  return At(0);
}

QWidget* RGTabHandler::Last() {
  if (stops_.empty()) return nullptr;
  for (current_ = Count() - 1; current_ >= 0; --current_)
    if (Qualifies(At(current_))) return At(current_);
  current_ = 0;
  return At(0);
}

QWidget* RGTabHandler::SetCurrent(int index) {
  if (index < 0 || index >= Count()) return nullptr;
  current_ = index;
  return At(index);
}

int RGTabHandler::IndexOfFocus(const QWidget* window) const {
  if (!window) return -1;
  const QWidget* parent = window->parentWidget();
  for (int i = 0; i < Count(); ++i)
    if (At(i) && (At(i) == window || At(i) == parent)) return i;
  return -1;
}

int RGTabHandler::IndexOfWindow(const QWidget* window) const {
  for (int i = 0; i < Count(); ++i)
    if (window && At(i) == window) return i;
  return -1;
}

}  // namespace controls
