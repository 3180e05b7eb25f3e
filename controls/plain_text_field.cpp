/*
 * Wires the Edit menu's commands to Qt's own editing slots, with one enabler per command that
 * decides when its menu item can be chosen.
 */
#include "controls/plain_text_field.h"

#include "resources/command_ids.h"

namespace controls {

using platform::qt::CommandEnabler;

RGPlainTextField::RGPlainTextField(QWidget* parent) : PasteChecked(parent) {
  auto& r = Responses();
  r.OnCommand(resources::CM_EDITPASTE, [this] {
    // canPaste is tested again here, as in the enabler, so a paste of nothing is never attempted.
    if (canPaste()) paste();
  });
  r.OnEnable(resources::CM_EDITPASTE, [this](CommandEnabler& ce) { ce.Enable(canPaste()); });
  r.OnCommand(resources::CM_EDITCUT, [this] { cut(); });
  r.OnCommand(resources::CM_EDITCOPY, [this] { copy(); });
  // Cut needs a writable field as well as a selection, while Copy needs only the selection.
  r.OnEnable(resources::CM_EDITCUT,
             [this](CommandEnabler& ce) { ce.Enable(!isReadOnly() && textCursor().hasSelection()); });
  r.OnEnable(resources::CM_EDITCOPY, [this](CommandEnabler& ce) { ce.Enable(textCursor().hasSelection()); });
  r.OnCommand(resources::CM_EDITUNDO, [this] { undo(); });
  r.OnEnable(resources::CM_EDITUNDO, [this](CommandEnabler& ce) { ce.Enable(document()->isUndoAvailable()); });
}

}  // namespace controls
