// Feeds arbitrary bytes to the magic item, magic table and treasure text blocks,
// then rolls items and treasure on the tables that were read, writes everything
// as text and RTF and reads the text again: damaged tables must neither crash nor
// hang the generation.
#include <cstddef>
#include <cstdint>
#include <sstream>
#include <string>

#include "fuzz/saved_text.h"
#include "generators/magic_items.h"
#include "generators/magic_tables.h"
#include "generators/treasure.h"
#include "platform/random.h"
#include "platform/tagged_reader.h"
#include "platform/text_codec.h"
#include "platform/ui_services.h"
#include "rules/config_data.h"
#include "rules/object_data.h"
#include "rules/text_utils.h"

namespace {

// Answers like the recording default without keeping every call of a long run.
class QuietUi : public platform::RecordingUi {
 public:
  // Only MessageBox is overridden. It returns DefaultAnswer(flags) without recording the call, and
  // every other call goes to RecordingUi.
  int MessageBox(const std::string&, const std::string&, unsigned flags) override { return DefaultAnswer(flags); }
};

// Called once through the static in the fuzz entry. It installs the quiet ui and builds a
// configuration with four coins and three objects.
TConfigData* MakeConfig() {
  static QuietUi ui;
  platform::InstallUi(&ui);
  gConfigData = new TConfigData;
  const char* names[] = {"Copper Piece", "Silver Piece", "Gold Piece", "Platinum Piece"};
  int value = 1;
  for (const char* name : names) {
    gConfigData->Coins.Add(RGCoin(0, name, value));
    // Each coin is worth ten times the last: Copper 1, Silver 10, Gold 100, Platinum 1000.
    value *= 10;
  }
  for (const char* name : {"Longsword", "Composite Longbow", "Chain Shirt"}) {
    Obj_Data o(name);
    // Only names starting "Ch" become armor, so "Chain Shirt" is armor, while "Composite Longbow"
    // and "Longsword" are weapons.
    o.Kind = name[0] == 'C' && name[1] == 'h' ? kObjectArmor : kObjectWeapon;
    o.ValueCount = kWeaponValueCount;
    // Names whose second letter is 'o' get kFlagMighty, so both "Longsword" and "Composite
    // Longbow" have it and "Chain Shirt" does not.
    o.Values[kWeaponFlags] = name[1] == 'o' ? kFlagMighty : 0;
    gConfigData->Objects.push_back(o);
  }
  return gConfigData;
}

// Writes the block as saved text, skips its opening tag line and reads it into a copy that is then
// dropped. Only crashes or hangs count.
template <class Block>
void Reread(const Block& block) {
  std::ostringstream text;
  block.WriteText(text);
  platform::TaggedReader again(AsSavedText(text.str()));
  again.ReadLine();
  Block copy;
  copy.ReadText(again);
}

// The item is copied so that the price and setter calls can change it while the item held in items
// stays as read.
void Exercise(const RGMagicItem& item) {
  item.GetDisplayName();
  std::string rtf;
  item.WriteRtfLine(rtf);
  item.GetMighty();
  RGMagicItem copy(item);
  copy.EnhancementPrice(-1);
  copy.SetEnhancement(copy.bonus);
  copy.SetMighty(copy.bonus);
  Reread(copy);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  static TConfigData* config = MakeConfig();
  // The dice are reseeded and the shared tables cleared for each input, so tables from an earlier
  // input cannot carry over and a finding replays alike.
  platform::SeedRandom(1);
  config->MagicTables.Clear();

  std::string bytes(reinterpret_cast<const char*>(data), size);
  platform::TaggedReader in(platform::DecodeLegacyText(bytes));
  RGMagicItems items;
  RGTreasure treasure(1);
  std::string line;
  int rounds = 0;
  // At most 10000 lines are read. Items and treasure keep adding up across all blocks of one
  // input.
  while (in.ReadLine(line, 1024) && ++rounds < 10000) {
    if (IsExactTag(line, "<magic tables>")) {
      // The tables are read straight into the shared configuration, so the rolls below use them.
      config->MagicTables.ReadText(in);
    } else if (IsExactTag(line, "<magic specials>")) {
      RGMagicSpecials table;
      table.ReadText(in);
      config->MagicTables.AddTable(table);
    } else if (IsExactTag(line, "<magic special>")) {
      RGMagicSpecial entry;
      entry.ReadText(in);
      entry.RollQuantity();
      entry.FormatName(true);
      Reread(entry);
    } else if (IsExactTag(line, "<magic items>")) {
      items.ReadText(in);
    } else if (IsExactTag(line, "<magic item>")) {
      RGMagicItem item;
      item.ReadText(in);
      items.Add(item);
    } else if (IsExactTag(line, "<treasure>")) {
      treasure.ReadText(in);
    }
  }

  for (const auto& table : config->MagicTables.Tables) {
    // Columns run from -1 to 3, so each table is also asked for a column below zero.
    for (int column = -1; column <= 3; ++column) {
      table.Roll(column);
      table.EntryAt(1, column);
      table.SumWeights(column, table.Count());
    }
  }
  Reread(config->MagicTables);
  config->MagicTables.SpecialAbilityBonus("Keen", 0);

  for (const auto& item : items) Exercise(item);
  for (int grade = 0; grade < 3; ++grade) {
    RGMagicItem random;
    random.RollRandom(grade);
    Exercise(random);
    RGMagicItem mundane;
    mundane.RollMundane();
    RGMagicItem weapon("Longsword");
    weapon.objectName = "Composite Longbow";
    config->MagicTables.RollWeapon(grade, weapon);
    RGMagicItem armor("Chain Shirt");
    armor.objectName = "Chain Shirt";
    config->MagicTables.RollArmor(grade, armor, grade == 1);
    // Categories go -1, 3, 7, 11, one of them below zero.
    for (int category = -1; category <= 11; category += 4) {
      RGMagicItem item;
      config->MagicTables.RollItem(grade, item, category);
    }
  }

  // Treasure levels read from the data are used as they are: the tables take any level.
  treasure.Generate(0, true, true, true);
  // The total is taken after Generate so that it covers what was rolled on the tables read.
  treasure.TotalValue();
  std::string rtf = treasure.WriteRtf();
  // The first coin is removed by its own formatted text, which is done only when there is a coin.
  if (!treasure.coins.Empty()) treasure.RemoveCoinByText(treasure.coins[0].Format(true));
  Reread(treasure);
  return 0;
}
