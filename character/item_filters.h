#pragma once
// Item filters: a name fragment and a mask over item kinds, proficiency classes,
// damage kinds, sizes and magic grades, used to pick random equipment and the
// base objects of random magic items.
#include <cstdint>
#include <string>
#include <string_view>

class Obj_Data;

// Bits of the item filter mask; bit n is named by word n of kItemKindWords.
enum ItemFilterBits : std::uint32_t {
  kFilterGear = 1u << 0,
  kFilterWeapon = 1u << 1,
  kFilterArmor = 1u << 2,
  kFilterShield = 1u << 3,
  kFilterClothing = 1u << 4,
  kFilterMasterwork = 1u << 5,
  kFilterSimpleOrLight = 1u << 6,
  kFilterMartialOrMedium = 1u << 7,
  kFilterExoticOrHeavy = 1u << 8,
  kFilterRangedOnly = 1u << 9,
  kFilterInexpensive = 1u << 10,
  kFilterBlunt = 1u << 11,
  kFilterPiercing = 1u << 12,
  kFilterSlashing = 1u << 13,
  kFilterMonk = 1u << 14,
  kFilterSubdual = 1u << 15,
  kFilterSmallSize = 1u << 16,
  kFilterMediumSize = 1u << 17,
  kFilterLargeSize = 1u << 18,
  kFilterLightWeight = 1u << 19,
  kFilterMinorMagic = 1u << 20,
  kFilterMediumMagic = 1u << 21,
  kFilterMajorMagic = 1u << 22,
  kFilterPotion = 1u << 23,
  kFilterRing = 1u << 24,
  kFilterRod = 1u << 25,
  kFilterScroll = 1u << 26,
  kFilterStaff = 1u << 27,
  kFilterWand = 1u << 28,
  kFilterWondrous = 1u << 29,
};

// The names of the set bits 0 to 29 in bit order, joined by ", "; empty for none.
void ItemKindMaskText(std::string& out, std::uint32_t mask);
std::string ItemKindMaskText(std::uint32_t mask);

// Whether a filter name asks for a name test: not for an empty text, "None" or
// "Random Equipment" (ignoring case).
bool HasNameFilter(std::string_view filterName);
// The name test: no name filter, or the filter text occurs in the name (ignoring case).
bool NameMatchesFilter(std::string_view filterName, std::string_view name);
// The kind, proficiency, weapon and size tests of the mask (no name test, and
// neither the cost bit 10 nor the weight bit 19).
bool ObjectPassesFilterTests(const Obj_Data& object, std::uint32_t mask);
// The name test and then the object tests, for the configuration's object at that
// position; false for a position outside the list.
bool ObjectMatchesFilter(int objectIndex, std::string_view filterName, std::uint32_t mask);
