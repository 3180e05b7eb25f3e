#include "controls/control_messages.h"

#include <QVariant>
#include <QWidget>

#include "platform/qt/command_router.h"

namespace controls {
namespace {
constexpr const char* kIdProperty = "vellumarControlId";
}

void SetControlId(QWidget* control, int id) {
  if (control) control->setProperty(kIdProperty, id);
}

int ControlIdOf(const QWidget* control) {
  return control ? control->property(kIdProperty).toInt() : 0;
}

LRESULT NotifyParent(QWidget* control, unsigned message, LPARAM lParam) {
  if (!control || !control->parentWidget()) return 0;
  return platform::qt::SendMessage(control->parentWidget(), message, static_cast<WPARAM>(ControlIdOf(control)), lParam);
}

}  // namespace controls
