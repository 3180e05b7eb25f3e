/*
 * Finds a registered handler by command id, enabler id or message number and calls it; the boolean
 * results tell the caller whether the table answered at all, and an unanswered message gives 0.
 */
#include "platform/qt/response_table.h"

namespace platform::qt {

bool ResponseTable::RunCommand(int id) const {
  auto it = commands_.find(id);
  if (it == commands_.end()) return false;
  it->second();
  return true;
}

bool ResponseTable::RunEnabler(CommandEnabler& enabler) const {
  auto it = enablers_.find(enabler.id);
  if (it == enablers_.end()) return false;
  // The enabler edits the caller's CommandEnabler in place, so its decision comes back through
  // that object.
  it->second(enabler);
  return true;
}

LRESULT ResponseTable::RunMessage(unsigned message, WPARAM wParam, LPARAM lParam) const {
  auto it = messages_.find(message);
  return it == messages_.end() ? 0 : it->second(wParam, lParam);
}

}  // namespace platform::qt
