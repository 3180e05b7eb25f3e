/*
 * Registers one shared handler for text edit and spinner change messages on a response table: each
 * such message sets the configuration's changed flag and returns 0.
 */
#include "editors/ui/config_edit_messages.h"

#include "controls/control_messages.h"
#include "editors/class_editing.h"

void AnswerEditsAsConfigChanges(platform::qt::ResponseTable& responses) {
  for (unsigned message : {controls::RGM_EDITCHANGED, controls::RGM_SPINCHANGED})
    responses.OnMessage(message, [](platform::qt::WPARAM, platform::qt::LPARAM) {
      SetConfigChangedFlag();
      return platform::qt::LRESULT{0};
    });
}
