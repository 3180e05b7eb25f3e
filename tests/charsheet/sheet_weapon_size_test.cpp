// The SIZE column of a weapon row: the size the weapon was made for, which its
// damage dice follow, not how many hands it takes.
#include <string>

#include "charsheet/sheet_page_one.h"
#include "rules/object_data.h"
#include "tests/charsheet/sheet_fixture.h"

using charsheet::DrawSheetPageOne;
using platform::RecordingCanvas;

namespace {

class WeaponSizeColumnTest : public SheetTest {};

TEST_F(WeaponSizeColumnTest, AWeaponShowsTheSizeItWasMadeFor) {
  // One weapon per character so each lands in the first row (y 420): SIZE at x
  // 500, DAMAGE at 300. Strength 10 adds nothing to the dice.
  struct Case {
    const char* weapon;
    int itemSize;
    const char* size;
    const char* damage;
  };
  const Case cases[] = {
      {"Quarterstaff", 4, "Med", "1d6"},   // two-handed, still a Medium weapon
      {"Greatsword", 4, "Med", "2d6"},     // two-handed
      {"Dagger", 4, "Med", "1d4"},         // light
      {"Longsword", 3, "Small", "1d6"},    // a Small longsword: one die step down
      {"Quarterstaff", 3, "Small", "1d4"},
      {"Longsword", 5, "Large", "2d6"},    // a Large longsword: one die step up
      {"Unarmed Strike", 4, "None", "1d3"},  // not an item that has a size
  };
  for (const Case& k : cases) {
    SCOPED_TRACE(std::string(k.weapon) + " size " + std::to_string(k.itemSize));
    character c("Test");
    Build(c, {10, 10, 10, 10, 10, 10}, {{"Fighter", 1}});
    const int at = Give(c, k.weapon);
    c.ItemsCarried[static_cast<std::size_t>(at)].Size = k.itemSize;
    RecordingCanvas dc;
    DrawSheetPageOne(dc, c);
    EXPECT_EQ(BoxValue(dc, 500, 420), k.size);
    EXPECT_EQ(BoxValue(dc, 300, 420), k.damage);
  }
}

}  // namespace
