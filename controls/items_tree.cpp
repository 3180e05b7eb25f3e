/*
 * Shows the configuration's objects as a tree for purchase, with one node per object category and
 * that category's objects beneath it. Each node keeps its picture number and a packed value in
 * item data roles; the packed value tells a category from an object and carries the object's
 * configuration index. Fill rebuilds the nodes from the global configuration. SetImageList can
 * come before or after Fill, because icons are re-applied from the stored picture numbers. Buying
 * is not done here: Return, a double click or the popup menu routes a command to the parent
 * widget, which reads the choice through GetSelectedItem.
 */
#include "controls/items_tree.h"

#include <QMouseEvent>

#include "controls/command_menu.h"
#include "controls/list_keys.h"
#include "platform/case_fold.h"
#include "platform/qt/command_router.h"
#include "rules/config_data.h"
#include "rules/object_data.h"

namespace controls {
namespace {

constexpr int kTreeImageRole = Qt::UserRole + 1;
constexpr int kTreeDataRole = Qt::UserRole + 2;
// The low 16 bits hold 1 for a category and 0 for an object, whose index sits above them. Object 5
// is stored as 5 << 16 = 327680, which GetSelectedItem turns back into 5.
constexpr long long kCategoryData = (0xFFFFLL << 16) | 1;
// Category text is cut to this many UTF-16 units before it is shown.
constexpr int kCategoryTextChars = 127;

}  // namespace

RGItemsList::RGItemsList(QWidget* parent, int id, int x, int y, int width, int height)
    : QTreeWidget(parent), id_(id), popup_(this) {
  setObjectName(QStringLiteral("RGItemsList"));
  setProperty("controlId", id);
  setGeometry(x, y, width, height);
  setHeaderHidden(true);
  setColumnCount(1);
  setSelectionMode(QAbstractItemView::SingleSelection);
  setEditTriggers(QAbstractItemView::NoEditTriggers);
  AppendCommand(popup_, kPurchaseItemCommand, "Purchase Selected Item", parent);
  AppendCommand(popup_, kAddItemFreeCommand, "Add Selected Item for free", parent);
  // Return acts on the current node, the list has no remove key, and the menu key opens the popup
  // at the given point.
  GiveListKeys(*this, {.activate = [this] { return ActivateNode(currentItem()); },
                       .remove = {},
                       .openMenu = [this](const QPoint& point) { OpenMenuAt(point); }});
}

bool RGItemsList::ActivateNode(QTreeWidgetItem* node) {
  if (!node) return false;
  setCurrentItem(node);
  // An object is bought; a category opens or closes, as a double click does it.
  if (node->childCount() == 0) return platform::qt::RouteCommand(parentWidget(), kPurchaseItemCommand);
  // A node with children is a category, so Return only toggles whether it is open and still
  // reports the key as handled.
  node->setExpanded(!node->isExpanded());
  return true;
}

void RGItemsList::OpenMenuAt(const QPoint& point) {
  QTreeWidgetItem* node = itemAt(point);
  if (!node) return;
  setCurrentItem(node);
  // itemAt takes viewport coordinates, so the point is mapped from the viewport to the screen for
  // the popup.
  PopupRightAligned(popup_, viewport()->mapToGlobal(point));
}

void RGItemsList::SetImageList(std::vector<QIcon> images) {
  images_ = std::move(images);
  QTreeWidgetItemIterator it(this);
  // Every existing node gets its icon again from its stored picture number. A number outside the
  // new list gives an empty icon.
  for (; *it; ++it) SetImage(*it, NodeImage(*it));
}

// The name is matched without regard to case, so "heavy armor" gives 8. A category that is not
// listed gives 11.
int RGItemsList::CategoryImage(const std::string& category) {
  static const std::pair<const char*, int> kImages[] = {
      {"Simple Melee Weapons", 0},  {"Natural Weapons", 0},       {"Simple Ranged Weapons", 1},
      {"Martial Melee Weapons", 2}, {"Martial Ranged Weapons", 3}, {"Exotic Melee Weapons", 4},
      {"Exotic Ranged Weapons", 5}, {"Light Armor", 6},           {"Medium Armor", 7},
      {"Heavy Armor", 8},           {"Shields", 9},               {"Clothing", 10},
  };
  for (const auto& [name, image] : kImages)
    if (platform::EqualsNoCase(category, name)) return image;
  return 11;
}

int RGItemsList::NodeImage(const QTreeWidgetItem* node) { return node ? node->data(0, kTreeImageRole).toInt() : -1; }

long long RGItemsList::NodeData(const QTreeWidgetItem* node) {
  return node ? node->data(0, kTreeDataRole).toLongLong() : 0;
}

void RGItemsList::SetImage(QTreeWidgetItem* node, int image) {
  node->setData(0, kTreeImageRole, image);
  // The picture number is stored even when no icon exists for it yet, so a later SetImageList can
  // still apply it.
  node->setIcon(0, image >= 0 && image < static_cast<int>(images_.size()) ? images_[image] : QIcon());
}

QTreeWidgetItem* RGItemsList::AddNode(QTreeWidgetItem* parent, const std::string& text, int image, long long data) {
  // The new item belongs to the item it is given; top-level nodes are added under
  // invisibleRootItem.
  auto* node = new QTreeWidgetItem(parent);
  node->setText(0, QString::fromStdString(text));
  node->setData(0, kTreeDataRole, data);
  SetImage(node, image);
  return node;
}

void RGItemsList::Fill(const std::function<bool(int object)>& isProficientWith, bool showAll) {
  clear();
  // Without a configuration the tree is left empty.
  if (!gConfigData) return;
  auto& objects = gConfigData->Objects;
  const RGStrings& categories = gConfigData->ObjectCategories;
  for (int c = 0; c < categories.Count(); ++c) {
    const std::string& category = categories[static_cast<std::size_t>(c)];
    int image = CategoryImage(category);
    // Each category gets a node even when none of its objects end up listed.
    QTreeWidgetItem* node = AddNode(invisibleRootItem(), QString::fromStdString(category).left(kCategoryTextChars).toStdString(),
                                    image, kCategoryData);
    for (int j = 0; j < static_cast<int>(objects.size()); ++j) {
      Obj_Data& object = objects[static_cast<std::size_t>(j)];
      // This writes to the shared configuration itself: an object in "None" is moved to "Misc" and
      // is listed under a category of that name, if one exists.
      if (platform::EqualsNoCase(object.Category, "None")) object.Category = "Misc";
      if (!platform::EqualsNoCase(object.Category, category)) continue;
      // A double weapon's other head comes with the weapon, which is offered once.
      if (object.Kind == kObjectWeapon && object.IsSecondHead()) continue;
      // An object's own picture stays current for the objects after it.
      if (object.Icon >= 0) image = object.Icon;
      // The test receives the object's configuration index. With `showAll` false and no test
      // given, no objects are listed.
      if (showAll || (isProficientWith && isProficientWith(j)))
        AddNode(node, object.Name, image, static_cast<long long>(j) << 16);
    }
    // The category node takes the last picture reached. Under "Shields", which starts at 9,
    // objects with icons -1, 20 and -1 get 9, 20 and 20, and the category node ends with 20, even
    // when those objects were not listed.
    SetImage(node, image);
  }
}

int RGItemsList::GetSelectedItem() const {
  QList<QTreeWidgetItem*> selected = selectedItems();
  if (selected.isEmpty()) return -1;
  long long data = NodeData(selected.front());
  // Nonzero low bits mark a category, which is not an item to buy.
  if ((data & 0xFFFF) != 0) return -1;
  return static_cast<int>(data >> 16);
}

void RGItemsList::mousePressEvent(QMouseEvent* event) {
  if (event->button() != Qt::RightButton) {
    QTreeWidget::mousePressEvent(event);
    return;
  }
  // A right click does not reach the base class; OpenMenuAt selects the node under the pointer and
  // does nothing away from every node.
  OpenMenuAt(event->position().toPoint());
}

void RGItemsList::mouseDoubleClickEvent(QMouseEvent* event) {
  // The base class goes first, so its usual double-click handling of the line runs before the
  // purchase is routed.
  QTreeWidget::mouseDoubleClickEvent(event);
  if (event->button() != Qt::LeftButton) return;
  // The node on the clicked line, wherever on the line the click fell.
  QTreeWidgetItem* node = itemAt(event->position().toPoint() + QPoint(15, 0));
  // This retries at the click point itself when the shifted point finds no node.
  if (!node) node = itemAt(event->position().toPoint());
  if (!node) return;
  setCurrentItem(node);
  // A category with no listed objects also has no children and routes the command too;
  // GetSelectedItem gives -1 for it.
  if (node->childCount() == 0) platform::qt::RouteCommand(parentWidget(), kPurchaseItemCommand);
}

}  // namespace controls
