/*
 * Keeps each item's picture index and a caller's number in data roles beside the text, so both can
 * be read back. A left click on an item's drawn picture flips unticked and ticked. It then sends
 * RGM_CHECKCHANGED to the parent, with the item's position and new picture packed into one value.
 * Lookups walk the tree depth first and compare texts ignoring case. The name lookups cut off a "
 * [Rank" suffix.
 */
#include "controls/check_list.h"

#include <QMouseEvent>

#include "controls/list_pictures.h"
#include "platform/case_fold.h"
#include "platform/qt/command_router.h"

namespace controls {
namespace {

// NodeImage reads the picture index from here, while the icon is only what gets drawn.
constexpr int kImageRole = Qt::UserRole + 1;
constexpr int kDataRole = Qt::UserRole + 2;
constexpr int kTextChars = 256;
// SetSelectedItem cuts a new text to 127 characters, and GetNodeItem hands out at most 255.
constexpr int kSelectedTextChars = 127;

QString Cut(const std::string& text, int count) { return QString::fromStdString(text).left(count); }

// Visits in preorder below node, not node itself: each child, then its subtree, then the next
// child, stopping at the first node visit accepts. Example: a root with A (holding A1) and B
// visits A, A1, B.
template <class Visit>
QTreeWidgetItem* WalkDepthFirst(QTreeWidgetItem* node, Visit& visit) {
  for (int i = 0; i < node->childCount(); ++i) {
    QTreeWidgetItem* child = node->child(i);
    if (visit(child)) return child;
    if (QTreeWidgetItem* found = WalkDepthFirst(child, visit)) return found;
  }
  return nullptr;
}

}  // namespace

RGCheckList::RGCheckList(QWidget* parent, int id, int x, int y, int width, int height) : QTreeWidget(parent), id_(id) {
  setObjectName(QStringLiteral("RGCheckList"));
  setProperty("controlId", id);
  setGeometry(x, y, width, height);
  setHeaderHidden(true);
  setColumnCount(1);
  setRootIsDecorated(false);  // lines and buttons below items, none at the root
  setIconSize(QSize(20, 20));
  setSelectionMode(QAbstractItemView::SingleSelection);
  setEditTriggers(QAbstractItemView::NoEditTriggers);
}

std::string_view RGCheckList::NameOfLabel(std::string_view text) {
  // Example: "Climb [Rank 4]" gives "Climb", and a text without the marker comes back whole. The
  // result views the caller's text.
  std::size_t at = text.find(" [Rank");
  return at == std::string_view::npos ? text : text.substr(0, at);
}

QTreeWidgetItem* RGCheckList::MakeItem(const std::string& text, int image, std::uint32_t itemData) {
  auto* item = new QTreeWidgetItem;
  item->setText(0, QString::fromStdString(text));
  item->setData(0, kDataRole, QVariant::fromValue<uint>(itemData));
  SetNodeImage(item, image);
  return item;
}

int RGCheckList::NodeImage(const QTreeWidgetItem* node) { return node ? node->data(0, kImageRole).toInt() : -1; }

void RGCheckList::SetNodeImage(QTreeWidgetItem* node, int image) {
  if (!node) return;
  node->setData(0, kImageRole, image);
  node->setIcon(0, CheckListPicture(image));
}

int RGCheckList::AddItem(const std::string& text, int image, const char* parentText, std::uint32_t itemData) {
  QTreeWidgetItem* parent = invisibleRootItem();
  // Only top-level items are searched for the parent, so AddItem builds at most two levels. With
  // no match or a null parent text, the item goes to the top level.
  if (parentText) {
    for (int i = 0; i < topLevelItemCount(); ++i) {
      QTreeWidgetItem* top = topLevelItem(i);
      if (platform::EqualsNoCase(NameOfLabel(top->text(0).toStdString()), parentText)) {
        parent = top;
        break;
      }
    }
  }
  QTreeWidgetItem* item = MakeItem(text, image, itemData);
  int at = parent->childCount();
  // When Sorted, the item goes before the first child greater ignoring case, so an equal text
  // lands after those already there. Example: with children Bluff and Climb, Balance goes at 0 and
  // bluff at 1.
  if (Sorted) {
    for (int i = 0; i < parent->childCount(); ++i) {
      if (platform::CompareNoCase(parent->child(i)->text(0).toStdString(), text) > 0) {
        at = i;
        break;
      }
    }
  }
  parent->insertChild(at, item);
  // The invisible root has nothing to expand, so only a real parent is opened to show its new
  // child.
  if (parent != invisibleRootItem()) parent->setExpanded(true);
  return 1;
}

CheckListItem RGCheckList::GetNodeItem(const QTreeWidgetItem* node) {
  CheckListItem item;
  item.text = node->text(0).left(kTextChars - 1).toStdString();
  item.image = item.selectedImage = NodeImage(node);
  item.itemData = node->data(0, kDataRole).toUInt();
  item.children = node->childCount();
  return item;
}

std::optional<CheckListItem> RGCheckList::GetItem(int position) const {
  if (position < 0 || position >= topLevelItemCount()) return std::nullopt;
  return GetNodeItem(topLevelItem(position));
}

QTreeWidgetItem* RGCheckList::FindItem(const std::string& text) const {
  for (int i = 0; i < topLevelItemCount(); ++i)
    if (platform::EqualsNoCase(topLevelItem(i)->text(0).toStdString(), text)) return topLevelItem(i);
  return nullptr;
}

std::optional<CheckListItem> RGCheckList::FindItemAtOrAfter(const std::string& text) const {
  auto visit = [&](QTreeWidgetItem* node) { return platform::CompareNoCase(node->text(0).toStdString(), text) >= 0; };
  QTreeWidgetItem* found = WalkDepthFirst(invisibleRootItem(), visit);
  if (!found) return std::nullopt;
  return GetNodeItem(found);
}

QTreeWidgetItem* RGCheckList::FindLabelItem(const std::string& name) const {
  auto visit = [&](QTreeWidgetItem* node) { return platform::EqualsNoCase(NameOfLabel(node->text(0).toStdString()), name); };
  return WalkDepthFirst(invisibleRootItem(), visit);
}

bool RGCheckList::SetSelectedItem(const std::string& text, int image) {
  QList<QTreeWidgetItem*> selected = selectedItems();
  if (selected.isEmpty()) return false;
  selected.front()->setText(0, Cut(text, kSelectedTextChars));
  SetNodeImage(selected.front(), image);
  return true;
}

bool RGCheckList::SetItemImage(int position, int image) {
  if (position < 0 || position >= topLevelItemCount()) return false;
  SetNodeImage(topLevelItem(position), image);
  return true;
}

int RGCheckList::SetImageByText(const std::string& text, int image) {
  auto visit = [&](QTreeWidgetItem* node) { return platform::CompareNoCase(node->text(0).toStdString(), text) >= 0; };
  QTreeWidgetItem* found = WalkDepthFirst(invisibleRootItem(), visit);
  if (!found) return 0;
  SetNodeImage(found, image);
  return 1;
}

QRect RGCheckList::ImageRect(const QTreeWidgetItem* node) const {
  QStyleOptionViewItem option;
  // Builds the option the view would paint this item with, so the style's decoration rect follows
  // this item's icon size and text, and clicks on the text miss it.
  initViewItemOption(&option);
  QModelIndex index = indexFromItem(node);
  option.rect = visualRect(index);
  option.index = index;
  option.features |= QStyleOptionViewItem::HasDecoration | QStyleOptionViewItem::HasDisplay;
  option.icon = node->icon(0);
  option.decorationSize = iconSize();
  option.text = node->text(0);
  return style()->subElementRect(QStyle::SE_ItemViewItemDecoration, &option, this);
}

void RGCheckList::mousePressEvent(QMouseEvent* event) {
  // The base handler runs first, so the click still selects the item as usual.
  QTreeWidget::mousePressEvent(event);
  if (event->button() != Qt::LeftButton) return;
  QPoint point = event->position().toPoint();
  QTreeWidgetItem* node = itemAt(point);
  if (!node || !ImageRect(node).contains(point)) return;
  int image = NodeImage(node);
  // Only unticked and ticked swap. Any other picture, kTickedToo included, stays as it is, but the
  // report below is still sent.
  int newImage = image == kUnticked ? kTicked : image == kTicked ? kUnticked : image;
  SetNodeImage(node, newImage);
  std::uint32_t data = node->data(0, kDataRole).toUInt();
  int position = -1;
  // A nonzero item number n means position n - 1 (the list picker stores i + 1). A zero falls back
  // to the first top-level item with the same text, and -1 when there is none.
  if (data > 0) {
    position = static_cast<int>(data) - 1;
  } else {
    std::string text = node->text(0).toStdString();
    for (int i = 0; i < topLevelItemCount(); ++i) {
      if (platform::EqualsNoCase(topLevelItem(i)->text(0).toStdString(), text)) {
        position = i;
        break;
      }
    }
  }
  // Example: new picture 1 at position 3 packs to 0x10003, while position -1 becomes 0xFFFF in the
  // low half.
  LPARAM lParam = static_cast<LPARAM>((static_cast<std::uint32_t>(newImage) << 16) |
                                      (static_cast<std::uint32_t>(position) & 0xFFFFu));
  platform::qt::SendMessage(parentWidget(), RGM_CHECKCHANGED, static_cast<WPARAM>(id_), lParam);
}

}  // namespace controls
