#pragma once
// The pictures of the list controls, drawn in code: the nine check-list pictures
// (20 by 20) and the 25 item pictures of the items tree (16 by 16).
#include <QIcon>
#include <vector>

namespace controls {

inline constexpr int kCheckImageCount = 9;
inline constexpr int kItemImageCount = 25;

QIcon CheckListPicture(int image);
// Pictures a gear page gives the items tree: the twelve category pictures in the
// tree's table order (weapons, armour, shields, clothing, gear), then pictures an
// object may name: potion, ring, scroll, wand, staff, rod, gem, art object, coins,
// rope, lantern, book and tool.
std::vector<QIcon> ItemCategoryPictures();

}  // namespace controls
