#pragma once
// What the creature and encounter pages share: the editor tree they sit
// beside and the changed mark of the current creature.
#include <string_view>

class QWidget;
class RGCampaignTree;
class RGCreature;
class RGTreeItem;

// The tree of the editor window around the page; null outside one.
RGCampaignTree* EditorTreeOf(QWidget* page);
// The tree's selected item; null without a tree or a selection.
RGTreeItem* SelectedTreeItem(QWidget* page);
// The open creature database's current creature; null without one or without statistics.
RGCreature* CurrentCreatureWithStats();
// The current creature changed: the database writes it back on the next move.
void MarkCurrentCreatureChanged();
