#pragma once
// What the configuration editor pages share about the window around them:
// marking the configuration changed and renaming the selected tree item.
#include <string_view>

class QWidget;

// A page (or a control on one) stored an edit into the configuration: the
// editor window around it marks it changed; without a window the
// configuration's flag is set directly.
void MarkConfigurationEdited(QWidget* from);

// Writes the text (at most 60 characters) as the label of the tree item
// selected in the editor window around `from`.
void RenameSelectedTreeItem(QWidget* from, std::string_view text);
