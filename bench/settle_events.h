#pragma once
// Runs the events a step posted, and those they post in turn: an item view
// lays its rows out on a posted event and only then posts its paint. A timed
// step settles before its clock stops, so that none of its drawing is counted
// in the step timed after it.
#include <QApplication>

inline void SettleEvents() {
  for (int pass = 0; pass < 3; ++pass) QApplication::processEvents();
}
