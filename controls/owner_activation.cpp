/*
 * Activates the closing window's top-level parent, but only when the closing window was active and
 * that parent is visible.
 */
#include "controls/owner_activation.h"

#include <QWidget>

namespace controls {

void GiveKeyboardBackToOwner(const QWidget& closing, bool wasActive) {
  QWidget* owner = closing.parentWidget() ? closing.parentWidget()->window() : nullptr;
  if (wasActive && owner && owner->isVisible()) owner->activateWindow();
}

}  // namespace controls
