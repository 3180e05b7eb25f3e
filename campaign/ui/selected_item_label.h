#pragma once
// Pages that edit the name of the record they show rename the tree item the
// user selected to reach them, and nothing else of the tree.
#include <string_view>

class QWidget;

// Labels of renamed items are cut to this many characters.
inline constexpr int kTreeLabelWidth = 60;

// Gives the item selected in the tree of the page's editor window the label (cut
// to kTreeLabelWidth characters). Nothing happens outside such a window.
void RenameSelectedTreeItem(QWidget* page, std::string_view label);
