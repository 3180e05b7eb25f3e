/*
 * Rolls the custom point gains and reads and writes the tagged text of point methods. A row
 * (RGPointMethod) rolls dice within bounds and discards, then adds its ability and Other parts.
 * RGMethod sums its rows, and RGMethods sums every method named after a point, falling back once
 * to the configuration's general table. Rolling a point holds a PointGuard on the character, so an
 * Other that leads back to that point gets 0. ReadCustomPointMethods routes each block through
 * PointMethodTables to the general, a class or a race table, and reads it into a discarded scratch
 * table when no owner exists.
 */
#include "chargen/point_methods.h"

#include <algorithm>
#include <climits>
#include <optional>

#include "chargen/point_character.h"
#include "platform/case_fold.h"
#include "platform/tagged_writer.h"
#include "rules/class_data.h"
#include "rules/config_data.h"
#include "rules/dice.h"
#include "rules/int_range.h"
#include "rules/messages.h"
#include "rules/race_data.h"
#include "rules/text_utils.h"

namespace {

constexpr std::size_t kPointMethodLine = 128;
constexpr std::size_t kNameBuffer = 256;
// Dice counts come from configuration files or ability scores; a row never
// rolls more dice than this.
constexpr int kMostDice = 1000;
// Rerolls of one die before it is brought into its bounds; the normalised bounds
// always admit a face, so only absurdly wide dice ever reach this.
constexpr int kMostRerolls = 10000;

}  // namespace

// Ability must index the configuration's stat names; without a configuration no row has an
// ability.
bool RGPointMethod::HasAbility() const {
  return Ability >= 0 && gConfigData && Ability < gConfigData->StatNames.Count();
}

int RGPointMethod::RollDice() { return RollDiceOf(Dice); }

int RGPointMethod::RollDiceOf(int dice) {
  // With no dice or no sides the row is just the product of Multiplier and Modify, and the bounds
  // are left untouched.
  if (dice == 0 || Sides == 0) return MulClamped(Multiplier, Modify);
  // The bounds are normalised in this order and written back into the row's fields; e.g. Sides 6,
  // MinRoll 6, MaxRoll 0 becomes MaxRoll 6, then MinRoll 5, and MaxRoll stays 6.
  if (MaxRoll > Sides) MaxRoll = Sides;
  if (MaxRoll == 0) MaxRoll = Sides;
  if (MinRoll >= Sides) MinRoll = SubClamped(Sides, 1);
  if (MaxRoll <= MinRoll) MaxRoll = AddClamped(MinRoll, 1);
  if (MaxRoll <= 1) MaxRoll = 2;

  // A negative dice count (a -1 or -2 left unresolved) rolls no dice, and counts above kMostDice
  // are cut to it.
  std::vector<int> kept(static_cast<std::size_t>(std::clamp(dice, 0, kMostDice)), 0);
  for (int& die : kept) {
    int value = ::RollDice(1, Sides);
    // Faces outside the bounds are rerolled up to kMostRerolls tries, and the last value is
    // clamped, so a kept die never lies outside MinRoll..MaxRoll.
    for (int tries = 1; (value < MinRoll || value > MaxRoll) && tries < kMostRerolls; ++tries)
      value = ::RollDice(1, Sides);
    die = std::clamp(value, MinRoll, MaxRoll);
  }
  // Each discard zeroes the lowest die still above 0, the last of equal ones.
  for (int d = 0; d < Discards; ++d) {
    int* lowest = nullptr;
    for (int& die : kept)
      if (die > 0 && (!lowest || die <= *lowest)) lowest = &die;
    // No die above 0 is left, so later discards could find none either.
    if (!lowest) break;
    *lowest = 0;
  }
  // The sum is taken in 64 bits before the multiplier; e.g. dice 3, 5, 2, 6 with one discard zero
  // the 2, giving 14, and Modify 1 with Multiplier 2 gives 30; a negative result gives 0.
  long long sum = Modify;
  for (int die : kept) sum += die;
  long long result = MulWide(Multiplier, sum);
  return result < 0 ? 0 : ClampToInt(result);
}

int RGPointMethod::Roll(PointCharacter* character, int level) {
  int dice = Dice;
  bool ability = character && HasAbility();
  // Dice -1 or -2 take their count from the ability's score or modifier with bonuses; without a
  // character or an ability the negative count rolls no dice.
  if (ability && Dice == -1) dice = character->GetAbilityScore(Ability, true);
  if (ability && Dice == -2) dice = character->GetAbilityModifier(Ability, true);
  // The dice are rolled before the level test, so a row that does not apply
  // still draws from the random source.
  long long value = RollDiceOf(dice);

  // Levels 0 applies at level index 0 only, and Levels n at n, 2n and so on; e.g. Levels 3 gives
  // points at 3, 6 and 9 but not at 0 or 4.
  if (level > 0 && Levels == 0) return 0;
  if (level == 0 && Levels > 0) return 0;
  if (level > 0 && Levels > 0 && level % Levels != 0) return 0;

  if (ability) {
    long long score = character->GetAbilityScore(Ability, true);
    long long modifier = character->GetAbilityModifier(Ability, true);
    // The bonus part counts only a positive modifier; e.g. score 14, modifier 2, ValueMult 0,
    // ModifierMult 1 and BonusMult 1 add 4.
    value += score * ValueMult + modifier * ModifierMult;
    if (modifier > 0) value += modifier * BonusMult;
  }
  // Other "None", in any case, adds nothing; otherwise both the point total and the point-type
  // value of that name are added, and a point leading back to the one being rolled is answered 0
  // by the guard in RGMethods::Roll.
  if (character && !platform::EqualsNoCase(Other, "None")) {
    value += character->GetCustomPointValue(Other);
    value += character->GetPointTypeValue(Other, {});
  }
  return ClampToInt(value);
}

void RGPointMethod::WriteText(std::ostream& out) const {
  platform::WriteLine(out, "<point method>");
  // Twelve numbers on one line, in the order ReadText reads them back.
  out << Multiplier << ' ' << MinRoll << ' ' << MaxRoll << ' ' << Dice << ' ' << Sides << ' ' << Discards << ' '
      << Modify << ' ' << Levels << ' ' << Ability << ' ' << ModifierMult << ' ' << BonusMult << ' ' << ValueMult
      << '\n';
  platform::WriteLine(out, "<other>");
  platform::WriteLine(out, Other);
  platform::WriteLine(out, "<\\point method>");
}

void RGPointMethod::ReadText(platform::TaggedReader& in) {
  // The field order must match WriteText; EndNumberLine finishes the number line before the tag
  // lines are read.
  for (int* field : {&Multiplier, &MinRoll, &MaxRoll, &Dice, &Sides, &Discards, &Modify, &Levels, &Ability,
                     &ModifierMult, &BonusMult, &ValueMult})
    *field = in.ReadInt();
  in.EndNumberLine();
  std::string line;
  // An empty line or the end tag ends the row; the line after "<other>" replaces Other, and any
  // other line is ignored.
  while (in.ReadLine(line, kPointMethodLine)) {
    if (line.empty() || IsExactTag(line, "<\\point method>")) break;
    if (IsExactTag(line, "<other>")) in.ReadLine(Other, kPointMethodLine);
  }
}

int RGMethod::Roll(PointCharacter* character, int level) {
  long long sum = 0;
  for (auto& row : Rows) sum += row.Roll(character, level);
  return ClampToInt(sum);
}

void RGMethod::WriteText(std::ostream& out) const {
  platform::WriteLine(out, "<method>");
  platform::WriteLine(out, Name);
  for (const auto& row : Rows) row.WriteText(out);
  platform::WriteLine(out, "<\\method>");
}

void RGMethod::ReadText(platform::TaggedReader& in) {
  in.ReadLine(Name, kNameBuffer);
  // An empty name line makes the method "All".
  if (Name.empty()) Name = "All";
  std::string line;
  while (in.ReadLine(line, kNameBuffer)) {
    if (line.empty() || IsExactTag(line, "<\\method>")) break;
    if (!IsExactTag(line, "<point method>")) continue;
    RGPointMethod row;
    row.ReadText(in);
    Rows.push_back(std::move(row));
  }
}

int RGMethods::FindByName(std::string_view name) const {
  // An empty name never matches; names compare without regard to case.
  if (name.empty()) return -1;
  for (std::size_t i = 0; i < Items.size(); ++i)
    if (platform::EqualsNoCase(Items[i].Name, name)) return static_cast<int>(i);
  return -1;
}

bool RGMethods::Add(const RGMethod& method) {
  int at = FindByName(method.Name);
  // A name equal in any case replaces the whole method in its place; the result is true either
  // way.
  if (at >= 0)
    Items[static_cast<std::size_t>(at)] = method;
  else
    Items.push_back(method);
  return true;
}

int RGMethods::Roll(PointCharacter* character, int level, std::string_view pointName, bool noFallback) {
  if (pointName.empty()) return 0;
  long long sum = 0;
  bool matched = false;
  {
    // A row whose Other leads back to the point being rolled gets 0 for it.
    std::optional<PointCharacter::PointGuard> guard;
    if (character) {
      guard.emplace(*character, PointCharacter::PointWork::Rolling, pointName);
      // A refused guard means this point is already being rolled on this character, so the nested
      // roll yields 0.
      if (!guard->Entered()) return 0;
    }
    // Every method of the point's name adds in, not only the first.
    for (auto& method : Items) {
      if (!platform::EqualsNoCase(method.Name, pointName)) continue;
      matched = true;
      sum += method.Roll(character, level);
    }
  }
  // The guard has been released by now, so the general table's own roll can take a guard for the
  // same point instead of being refused.
  if (matched || noFallback) return ClampToInt(sum);
  if (!gConfigData) return 0;
  // The fallback passes noFallback, so it is asked at most once; when this is the general table,
  // the second pass finds nothing again and gives 0.
  return gConfigData->PointMethods.Roll(character, level, pointName, true);
}

void RGMethods::WriteText(std::ostream& out) const {
  // A table without methods writes nothing, not even its tags.
  if (Items.empty()) return;
  platform::WriteLine(out, "<custom point methods>");
  // The kind line comes before the owner name, the order ReadCustomPointMethods reads them in.
  if (Kind == kClassKind) platform::WriteLine(out, "<class>");
  if (Kind == kRaceKind) platform::WriteLine(out, "<race>");
  platform::WriteLine(out, Name);
  for (const auto& method : Items) method.WriteText(out);
  platform::WriteLine(out, "<\\custom point methods>");
}

void RGMethods::ReadText(platform::TaggedReader& in) {
  std::string line;
  while (in.ReadLine(line, kPointMethodLine)) {
    if (line.empty() || IsExactTag(line, "<\\custom point methods>")) break;
    if (!IsExactTag(line, "<method>")) continue;
    RGMethod method;
    method.ReadText(in);
    // Methods without rows are dropped, and a repeated name replaces the earlier one through Add.
    if (!method.Rows.empty()) Add(method);
  }
}

namespace {

// The configuration's tables. Classes and races answer here once the
// configuration holds them; until then no class or race table exists.
class ConfigTables : public PointMethodTables {
 public:
  // These dereference gConfigData; ReadCustomPointMethods(in) only hands them out when it exists.
  RGMethods& General() override { return gConfigData->PointMethods; }
  RGMethods* ClassTable(std::string_view name, std::string& owner) override {
    class_data* c = gConfigData->ClassByName(name, false);
    if (!c) return nullptr;
    // The owner gets the class's stored name, so the table is named as the configuration spells it
    // rather than as the block did.
    owner = c->Name;
    return &c->PointMethods;
  }
  RGMethods* RaceTable(std::string_view name, std::string& owner) override {
    race_data* r = gConfigData->RaceByName(name);
    if (!r) return nullptr;
    owner = r->Name;
    return &r->PointMethods;
  }
  int RaceCount() override { return gConfigData->RaceCount(); }
  RGMethods* RaceTableAt(int position, std::string& owner) override {
    race_data* r = gConfigData->RaceAt(position);
    if (!r) return nullptr;
    owner = r->Name;
    return &r->PointMethods;
  }
};

// Consumes a block up to its end tag and keeps nothing, so the reader stays in step when no table
// takes the block.
void ReadIntoScratch(platform::TaggedReader& in) {
  RGMethods scratch;
  scratch.ReadText(in);
}

void ReadOwnedTable(platform::TaggedReader& in, RGMethods& table, const std::string& ownerName, int kind) {
  table.ReadText(in);
  // Name and Kind come from the owner, not from the block.
  table.Name = ownerName;
  table.Kind = kind;
}

}  // namespace

PointMethodTables& ConfigPointMethodTables() {
  static ConfigTables tables;
  return tables;
}

void ReadCustomPointMethods(platform::TaggedReader& in, PointMethodTables& tables) {
  std::string kind = in.ReadLine(kPointMethodLine);
  std::string name = in.ReadLine(kPointMethodLine);
  std::string ownerName;

  // Any kind line other than "<race>" is handled as a class block; an empty or "all" owner name
  // goes to the general table, which is renamed "All".
  if (!IsExactTag(kind, "<race>")) {
    if (name.empty() || IsExactTag(name, "all")) {
      RGMethods& general = tables.General();
      general.ReadText(in);
      general.Name = "All";
      return;
    }
    RGMethods* table = tables.ClassTable(name, ownerName);
    if (!table) {
      // An unknown class is reported, and its block is read and discarded.
      ErrorMessage("Class %s not found.  Skipping method.", name.c_str());
      ReadIntoScratch(in);
      return;
    }
    ReadOwnedTable(in, *table, ownerName, RGMethods::kClassKind);
    return;
  }

  // For race "all", the same block is read into every race's table.
  if (IsExactTag(name, "all")) {
    int races = tables.RaceCount();
    if (races <= 0) {
      ReadIntoScratch(in);
      return;
    }
    // Every race reads the same block from its start.
    std::size_t start = in.Tell();
    // Each pass seeks back to the block's start; a failure raised by an earlier pass is cleared,
    // but one present before the first pass is kept. The reader is left after the last race's
    // pass.
    bool failedBefore = in.Failed();
    for (int i = 0; i < races; ++i) {
      in.Seek(start);
      if (!failedBefore) in.ClearFailure();
      RGMethods* table = tables.RaceTableAt(i, ownerName);
      if (table)
        ReadOwnedTable(in, *table, ownerName, RGMethods::kRaceKind);
      else
        ReadIntoScratch(in);
    }
    return;
  }

  RGMethods* table = tables.RaceTable(name, ownerName);
  if (table)
    ReadOwnedTable(in, *table, ownerName, RGMethods::kRaceKind);
  else
    ReadIntoScratch(in);
}

void ReadCustomPointMethods(platform::TaggedReader& in) {
  // Without a configuration the block is still consumed, into scratch.
  if (!gConfigData) {
    ReadIntoScratch(in);
    return;
  }
  ReadCustomPointMethods(in, ConfigPointMethodTables());
}
