// A randomly equipped character's magic armor carries the rules' price and its
// abilities, each once, and keeps them through a document and a text file.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "character/item_filters.h"
#include "generators/magic_tables.h"
#include "platform/random.h"
#include "rules/config_data.h"
#include "tests/xmldata/shipped_character_files_fixture.h"

namespace {

using MagicArmsFilesTest = ShippedCharacterFilesTest;

TEST_F(MagicArmsFilesTest, RandomMagicArmorKeepsItsAbilitiesAndPriceInBothForms) {
  int withAbilities = 0;
  for (std::uint32_t seed = 1; seed <= 60 && withAbilities < 3; ++seed) {
    // Each file is read after the rules are read again: the table is looked up anew.
    const RGMagicSpecials& abilities = *gConfigData->MagicTables.FindTable("Armor Special Abilities");
    platform::SeedRandom(seed);
    character c = ShippedHuman("Fighter", 1, 10);
    ASSERT_TRUE(c.AddRandomEquipment("Chain Shirt", kFilterArmor | kFilterMajorMagic));
    ASSERT_GE(c.ItemsCarried.Count(), 1);
    const std::size_t last = static_cast<std::size_t>(c.ItemsCarried.Count() - 1);
    const ItemCarried& shirt = c.ItemsCarried[last];
    ASSERT_TRUE(shirt.MagicItem);
    const RGMagicItem& magic = *shirt.MagicItem;
    const std::string shown = shirt.GetDisplayName() + " (seed " + std::to_string(seed) + ")";
    ASSERT_GE(magic.bonus, 1) << shown;
    if (magic.specials.Count() < 2) continue;
    ++withAbilities;
    // The rules' price: (bonus + equivalents)² x 1,000 gp, abilities priced in gold,
    // the chain shirt's 100 gp and its masterwork 150 gp.
    long long total = magic.bonus, flat = 0;
    for (const std::string& name : magic.specials.Items) {
      const int at = abilities.IndexOfName(name);
      ASSERT_GE(at, 0) << shown;
      total += abilities.Entries[static_cast<std::size_t>(at)].bonus;
      flat += abilities.Entries[static_cast<std::size_t>(at)].cost;
    }
    EXPECT_EQ(shirt.Cost, total * total * 100000 + flat + 10000 + 15000) << shown;

    for (bool document : {true, false}) {
      character back;
      SaveAndReadFresh(c, document, back);
      ASSERT_EQ(back.ItemsCarried.Count(), c.ItemsCarried.Count()) << shown;
      const ItemCarried& read = back.ItemsCarried[last];
      ASSERT_TRUE(read.MagicItem) << shown;
      EXPECT_EQ(read.MagicItem->specials.Items, magic.specials.Items) << shown << (document ? " document" : " text");
      EXPECT_EQ(read.MagicItem->bonus, magic.bonus) << shown;
      EXPECT_EQ(read.Cost, shirt.Cost) << shown << (document ? " document" : " text");
      EXPECT_EQ(read.GetDisplayName(), shirt.GetDisplayName());
    }
  }
  EXPECT_EQ(withAbilities, 3);
}

}  // namespace
