#pragma once
// The objects of the configuration offered for purchase: one node per object
// category with its objects below. A double click on an object, or the popup menu,
// asks the page to buy it (295) or to add it for free (214); so do Return and
// the menu from the keyboard.
#include <QIcon>
#include <QMenu>
#include <QTreeWidget>
#include <functional>
#include <string>
#include <vector>

#include "platform/qt/response_table.h"

namespace controls {

inline constexpr int kPurchaseItemCommand = 295;
inline constexpr int kAddItemFreeCommand = 214;

class RGItemsList : public QTreeWidget, public platform::qt::CommandTarget {
  Q_OBJECT

 public:
  RGItemsList(QWidget* parent, int id, int x, int y, int width, int height);

  int Id() const { return id_; }
  QMenu& PopupMenu() { return popup_; }
  // The pictures the node images index; the page gives them.
  void SetImageList(std::vector<QIcon> images);

  // Rebuilds the tree; without `showAll` only objects the character is proficient with.
  void Fill(const std::function<bool(int object)>& isProficientWith, bool showAll);
  // The configuration index of the selected object; -1 for none or a category.
  int GetSelectedItem() const;

  static int CategoryImage(const std::string& category);
  static int NodeImage(const QTreeWidgetItem* node);
  static long long NodeData(const QTreeWidgetItem* node);

 protected:
  void mousePressEvent(QMouseEvent* event) override;
  void mouseDoubleClickEvent(QMouseEvent* event) override;

 private:
  // Return on a node: an object is bought, a category opens or closes.
  bool ActivateNode(QTreeWidgetItem* node);
  // Selects the node at the point of the viewport and shows the menu there; nothing off every node.
  void OpenMenuAt(const QPoint& point);
  QTreeWidgetItem* AddNode(QTreeWidgetItem* parent, const std::string& text, int image, long long data);
  void SetImage(QTreeWidgetItem* node, int image);

  int id_;
  QMenu popup_;
  std::vector<QIcon> images_;
};

}  // namespace controls
