#pragma once
// A plain multi-line text field (an encounter's notes) that answers the Edit
// menu as its keys do: Cut and Copy while text is selected, Paste while the
// clipboard holds something to insert (an empty one pastes nothing, by key or
// by menu), Undo while there is an edit to take back.
#include <QPlainTextEdit>

#include "controls/paste_checked.h"
#include "platform/qt/response_table.h"

namespace controls {

class RGPlainTextField : public PasteChecked<QPlainTextEdit>, public platform::qt::CommandTarget {
 public:
  explicit RGPlainTextField(QWidget* parent);
};

}  // namespace controls
