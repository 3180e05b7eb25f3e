#pragma once
// The pictures of the list controls, drawn in code: the nine check-list pictures
// (20 by 20) and twelve pictures for object categories of the items tree.
#include <QIcon>
#include <vector>

namespace controls {

inline constexpr int kCheckImageCount = 9;
inline constexpr int kItemImageCount = 12;

QIcon CheckListPicture(int image);
// Pictures a gear page may give the items tree: the category pictures in table order.
std::vector<QIcon> ItemCategoryPictures();

}  // namespace controls
