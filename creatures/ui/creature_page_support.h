#pragma once
// What the creature and encounter pages share: the editor tree they sit
// beside and the changed mark of the current creature.
#include <functional>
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

// While it lives, `forget` hears of every creature that stops being the open
// database's current one, just before it is destroyed: a page that holds the
// creature, its character or a part of it lets go then.
class CurrentCreatureWatch {
 public:
  explicit CurrentCreatureWatch(std::function<void(const RGCreature& going)> forget);
  ~CurrentCreatureWatch();
  CurrentCreatureWatch(const CurrentCreatureWatch&) = delete;
  CurrentCreatureWatch& operator=(const CurrentCreatureWatch&) = delete;

 private:
  int handle_;
};
