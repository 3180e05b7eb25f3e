#pragma once
// Removing a record from a list by its position, as the tree and the
// configuration refer to records.
#include <cstddef>

// Erases the entry at the position; false (and nothing changed) outside the list.
template <class List>
bool EraseAt(List& list, int position) {
  if (position < 0 || static_cast<std::size_t>(position) >= list.size()) return false;
  list.erase(list.begin() + position);
  return true;
}
