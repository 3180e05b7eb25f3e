/*
 * Keeps control ids as a widget property and sends a control's reports to its parent with that id
 * as wParam. The two Answer helpers register page handlers that unpack those reports.
 */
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
  // A null control, or one never given an id, reads as 0.
  return control ? control->property(kIdProperty).toInt() : 0;
}

LRESULT NotifyParent(QWidget* control, unsigned message, LPARAM lParam) {
  if (!control || !control->parentWidget()) return 0;
  return platform::qt::SendMessage(control->parentWidget(), message, static_cast<WPARAM>(ControlIdOf(control)), lParam);
}

void AnswerTypedEdits(platform::qt::ResponseTable& responses, std::function<void(int id)> edited) {
  responses.OnMessage(RGM_EDITCHANGED, [edited = std::move(edited)](WPARAM w, LPARAM l) {
    if (l != kEditLeftAfterChange) edited(static_cast<int>(w));
    return LRESULT{0};
  });
}

void AnswerSpins(platform::qt::ResponseTable& responses, std::function<void(int id, int value)> spun) {
  responses.OnMessage(RGM_SPINCHANGED, [spun = std::move(spun)](WPARAM w, LPARAM l) {
    // The value passes through TaggedValue, so only the low 16 bits count, read as signed: 0xFFFF
    // arrives as -1.
    spun(static_cast<int>(w), TaggedValue(l));
    return LRESULT{0};
  });
}

}  // namespace controls
