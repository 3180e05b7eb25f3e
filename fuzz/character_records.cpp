// Feeds arbitrary bytes to the readers of a character's own records: the
// "<items carried>" and "<skills picked>" sections, the "<levels>" section and
// a "<feat>" block; the first byte picks the reader. What was read is shown,
// priced and written; written text must read back to the same text, so that
// damaged values and counts must neither crash nor hang the readers.
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <sstream>
#include <string>

#include "fuzz/saved_text.h"
#include "platform/tagged_reader.h"
#include "platform/text_codec.h"
#include "rules/class_data.h"
#include "rules/class_levels.h"
#include "rules/config_data.h"
#include "rules/feat_picks.h"
#include "rules/feats.h"
#include "rules/item_carried.h"
#include "rules/object_data.h"
#include "rules/pick_character.h"
#include "rules/skill_pick.h"
#include "rules/vocabulary.h"

namespace {

Obj_Data Object(const char* name, int kind, int cost, int weight, int flags) {
  Obj_Data object(name);
  object.Kind = kind;
  object.Cost = cost;
  object.Weight = weight;
  object.ValueCount = kind == kObjectWeapon ? kWeaponValueCount : kArmorValueCount;
  object.Values[kWeaponFlags] = flags;
  return object;
}

TConfigData* MakeConfig() {
  gConfigData = new TConfigData;
  TConfigData& c = *gConfigData;
  c.Objects.push_back(Object("Longsword", kObjectWeapon, 1500, 40, 0));
  c.Objects.push_back(Object("Composite Longbow", kObjectWeapon, 10000, 30, kFlagMighty));
  c.Objects.push_back(Object("Quarterstaff", kObjectWeapon, 0, 40, kFlagDoubleWeapon));
  c.Objects.push_back(Object("Quarterstaff", kObjectWeapon, 0, 0, kFlagDoubleWeapon | kFlagSecondHead));
  c.Objects.push_back(Object("Chain Shirt", kObjectArmor, 10000, 250, 0));
  c.Coins.Add(RGCoin(0, "Copper Piece", 1));
  c.Coins.Add(RGCoin(0, "Gold Piece", 100));
  c.Skills.emplace_back("Climb", true, 0, true);
  c.Skills.emplace_back("Alchemy");
  c.Skills.back().Parent = "Craft";
  c.Classes.emplace_back("Fighter", "Ftr");
  c.Classes.emplace_back("Wizard", "Wiz");
  c.Feats.Add(FeatData("Weapon Focus"));
  return gConfigData;
}

template <class Record>
std::string Written(const Record& record) {
  std::ostringstream out;
  record.Write(out);
  return out.str();
}

// Written text read back (its first line consumed) and written again must not change.
template <class Record>
void CheckStable(const std::string& text, Record fresh) {
  platform::TaggedReader again(AsSavedText(text));
  again.ReadLine();
  fresh.Read(again);
  if (Written(fresh) != text) {
    std::string again = Written(fresh);
    std::size_t at = 0;
    while (at < text.size() && at < again.size() && text[at] == again[at]) ++at;
    std::fprintf(stderr, "written and read back differ at %zu:\n[%s]\n[%s]\n", at, text.substr(at, 80).c_str(),
                 again.substr(at, 80).c_str());
    std::abort();
  }
}

}  // namespace

namespace {

// A character of 70 levels in one class, every skill cross-class.
class OneLevelCharacter : public PickCharacter {
 public:
  explicit OneLevelCharacter(SkillsPicked& picks) : picks_(picks) {}
  int GetLastLevel() override { return kLevelSlots - 1; }
  int GetCurrentClass() override { return 0; }
  void SetCurrentClass(int) override {}
  int GetLevelClass(int) override { return 0; }
  int GetSkillClassKind(int, int, bool) override { return 2; }
  int GetClassLevels(int) override { return kLevelSlots; }
  SkillsPicked& GetSkillsPicked() override { return picks_; }
  bool RemoveLevel(int) override { return false; }
  void RecalculateSkillPoints() override {}
  int SumAffectsFor(std::string_view, int, std::string_view, bool) override { return 0; }
  int GetSize() override { return 4; }
  bool CanTakeFeat(const FeatData&) override { return true; }

 private:
  SkillsPicked& picks_;
};

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  static TConfigData* config = MakeConfig();
  (void)config;
  if (size == 0) return 0;
  // Lone carriage returns are left out: string-list members keep them and lose
  // one to every save, which the stability check below would report as ours.
  std::string bytes;
  for (std::size_t i = 1; i < size; ++i)
    if (data[i] != '\r') bytes += static_cast<char>(data[i]);
  platform::TaggedReader in(platform::DecodeLegacyText(bytes));

  switch (data[0] % 4) {
    case 0: {
      ItemsCarried items;
      items.Read(in);
      std::string shown;
      for (ItemCarried& item : items) {
        item.GetFullName(shown);
        item.ComputeCost();
        item.GetCostText(shown);
        item.GetWeightText(shown, item.Size, item.Quantity);
        item.GetEnhancement();
      }
      RGStrings targets;
      items.GetAttachTargets(targets, 0);
      items.SetEquipState(0, kEquipWornArmor);
      // One pass settles what reading changes (attachments, affects of items
      // without object); from then on the text is stable.
      ItemsCarried settled;
      platform::TaggedReader first(AsSavedText(Written(items)));
      first.ReadLine();
      settled.Read(first);
      CheckStable(Written(settled), ItemsCarried());
      break;
    }
    case 1: {
      SkillsPicked picks;
      picks.Read(in);
      for (SkillPick& pick : picks) pick.SumRanks(kLevelSlots);
      picks.TotalPointsSpent();
      {
        // Fitting a level to a small budget takes ranks off: it must end for any ranks read.
        OneLevelCharacter character(picks);
        for (int level : {0, 1, 69}) picks.FitPointsAtLevel(character, level, 1);
      }
      picks.RemoveLevel(0);
      CheckStable(Written(picks), SkillsPicked());
      break;
    }
    case 2: {
      ClassLevels levels(70);
      levels.Read(in);
      levels.FindLastOfClassName("Wizard");
      CheckStable(Written(levels), ClassLevels(70));
      break;
    }
    case 3: {
      FeatPickedData pick;
      pick.Read(in);
      std::string text;
      pick.GetText(text, false, true);
      pick.IsListedAsFeat();
      CheckStable(Written(pick), FeatPickedData());
      break;
    }
  }
  return 0;
}
