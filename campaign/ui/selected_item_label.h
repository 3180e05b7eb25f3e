#pragma once
// Pages that edit the name of the item they show give the selected tree item
// of their window the new name.
#include <string_view>

class QWidget;

// The selected item of the page's campaign window takes the text, cut to 60
// characters; nothing happens outside such a window.
void RenameSelectedTreeItem(QWidget* page, std::string_view text);
