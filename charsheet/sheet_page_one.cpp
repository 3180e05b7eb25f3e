/*
 * Draws page one of the character sheet: heading, identity lines, class levels, ability scores,
 * attack and save rows, defences, load limits and the equipment section. DrawSheetPageOne fixes
 * the order. The class-level lines come before the lower sections because their last row sets q,
 * the y from which abilities, defences, loads and equipment are all placed. Each section reads
 * computed values from the character and formats them into boxes, title bars and field lines at
 * fixed canvas positions. The weapon, armour and gear rows come from the gear-section functions.
 */
#include "charsheet/sheet_page_one.h"

#include <algorithm>
#include <array>
#include <string>
#include <string_view>

#include "character/affect_types.h"
#include "character/character.h"
#include "charsheet/sheet_gear_sections.h"
#include "charsheet/sheet_primitives.h"
#include "editors/deities.h"
#include "platform/text_codec.h"
#include "rules/config_data.h"
#include "rules/experience_and_loads.h"
#include "rules/int_range.h"
#include "rules/object_data.h"
#include "rules/text_utils.h"
#include "rules/vocabulary.h"

namespace charsheet {
namespace {

using platform::DrawingCanvas;

// The small value font for a signed text of three or more characters (+10, -10).
unsigned SmallFromThree(const std::string& text) { return TextLength(text) >= 3 ? BoxSmallValue : 0u; }

// A note's text on one line, or the fallback when the note is missing.
std::string NoteOr(const std::string* note, std::string_view fallback) {
  // Line breaks are removed so that a multi-line note fits its single field line.
  return note ? StripLineBreaks(*note) : std::string(fallback);
}

std::string ClassName(int index) {
  // Without configuration data, or for a negative index or a class the data does not return, the
  // class reads "None".
  const class_data* data = gConfigData && index >= 0 ? gConfigData->ClassAt(index) : nullptr;
  return data ? data->Name : std::string("None");
}

std::string AlignmentName(int index) {
  // Missing configuration data or an index outside the alignment names gives "None".
  if (!gConfigData || index < 0 || index >= gConfigData->AlignmentNames.Count()) return "None";
  return gConfigData->AlignmentNames[static_cast<std::size_t>(index)];
}

std::string SizeName(int size) {
  // A size outside kSizeWords prints as empty text.
  return size >= 0 && size < static_cast<int>(kSizeWords.size()) ? std::string(kSizeWords[static_cast<std::size_t>(size)])
                                                                   : std::string();
}

void DrawIdentity(DrawingCanvas& dc, character& c) {
  // The CLASS line shows only the first entry of ClassLevels; the levels of every class follow in
  // DrawClassLevels.
  DrawFieldLine(dc, 25, 55, 120, "CLASS", ClassName(c.ClassLevels[0].ClassIndex), 2);
  DrawFieldLine(dc, 155, 55, 120, "RACE", c.ShownRaceName(), 2);
  DrawFieldLine(dc, 300, 55, 120, "ALIGNMENT", AlignmentName(c.ShownAlignment()), 2);
  // Without a deity the DEITY line is drawn blank, with 0 as its last argument instead of 2.
  if (!c.Deity.Name().empty())
    DrawFieldLine(dc, 430, 55, 120, "DEITY", c.Deity.Name(), 2);
  else
    DrawFieldLine(dc, 430, 55, 120, "DEITY", {}, 0);
  // A gender of 0 reads Male; every other value reads Female.
  DrawFieldLine(dc, 25, 80, 55, "GENDER", c.Gender == 0 ? "Male" : "Female", 2);
  // Height is kept in inches: 70 prints 5'10''.
  DrawFieldLine(dc, 90, 80, 55, "HEIGHT", FormatToString("%d'%d''", c.Height / 12, c.Height % 12), 2);
  DrawFieldLine(dc, 155, 80, 55, "WEIGHT", FormatToString("%d lb.", c.Weight), 2);
  DrawFieldLine(dc, 220, 80, 55, "HAIR", NoteOr(c.GetHair(), "None"), 2);
  DrawFieldLine(dc, 300, 80, 120, "EYES", NoteOr(c.GetEyes(), "Eyes"), 2);
  DrawFieldLine(dc, 430, 80, 120, "SIZE", SizeName(c.GetSize()), 2);
  DrawFieldLine(dc, 300, 105, 120, "HOMELAND", NoteOr(c.GetHomeland(), "None"), 2);
  DrawFieldLine(dc, 430, 105, 120, "VISION", c.Race.Vision, 2);
}

void DrawHeading(DrawingCanvas& dc, character& c) {
  DrawFieldLine(dc, 25, 30, 250, "CHARACTER NAME", c.Name, 0);
  DrawFieldLine(dc, 300, 30, 270, "PLAYER", NoteOr(c.GetPlayer(), "None"), 2);
  DrawBox(dc, 580, 30, 150, 75, "EXPERIENCE", {}, BoxLabelInsideTop, 1);
  DrawFieldLine(dc, 670, 68, 50, "NEEDED", {}, 2);
  DrawBox(dc, 600, 50, 70, 20, {}, {}, BoxNoFrame, 1);
  // LastLevel plus one plus the race's hit dice, negative dice counting as none: LastLevel 4 with
  // 2 racial hit dice shows 7.
  const int level = c.LastLevel + 1 + std::max(c.GetRaceHitDice(), 0);
  DrawShadedBar(dc, 705, 80, 25, 25, FormatToString("%d", level), {}, false);
}

// One attack row: its total, then base attack, ability, size and what every
// attack takes besides (attack affects, armour penalties), which add up to it.
void DrawAttackRow(DrawingCanvas& dc, int y, const char* title, unsigned labelSide, int base, int ability, int size,
                   int misc) {
  const std::string baseText = SignedAboveZero(base);
  const std::string abilityText = SignedAboveZero(ability);
  const std::string miscText = SignedAboveZero(misc);
  // The sum is taken in long long so that four large ints cannot overflow before ClampToInt brings
  // the total back into int range; base 5, ability 3, size -1 and misc 0 give 7.
  const long long total = static_cast<long long>(base) + ability + size + misc;
  DrawTitleBar(dc, 550, y, 65, 23, title, "BASE");
  // Only the total box has the grey thick frame; labelSide puts captions above the melee row and
  // below the missile row.
  DrawBox(dc, 620, y, 35, 23, "TOTAL", SignedAboveZero(ClampToInt(total)), labelSide | BoxGreyFrame | BoxThickFrame, 1);
  DrawBox(dc, 660, y, 23, 23, "Base", baseText, labelSide | SmallFromThree(baseText), 1);
  DrawBox(dc, 685, y, 23, 23, "Stat", abilityText, labelSide | SmallFromThree(abilityText), 1);
  DrawBox(dc, 710, y, 23, 23, "Size", SignedAboveZero(size), labelSide, 1);
  DrawBox(dc, 735, y, 23, 23, "Misc", miscText, labelSide | SmallFromThree(miscText), 1);
}

void DrawAttacksAndSaves(DrawingCanvas& dc, character& c) {
  // Base, size and misc are read once and shared by both attack rows; only the ability differs
  // between them.
  const int base = c.GetBaseAttack();
  const int sizeModifier = c.GetSizeModifier();
  const int misc = c.GetAttackMisc();
  // The modifiers as every other output gives them: the race's adjustment and
  // affects counted, whatever order the scores were set in.
  DrawAttackRow(dc, 230, "MELEE", BoxLabelAbove, base, c.GetAbilityModifier(kStrength, true), sizeModifier, misc);
  DrawAttackRow(dc, 260, "MISSILE", BoxLabelBelow, base, c.GetAbilityModifier(kDexterity, true), sizeModifier, misc);

  // Base, ability and misc (a cloak's resistance, luck, feats) add up to the
  // save, each in the column of its kind in the attack rows above; a save has no size.
  constexpr std::array<const char*, 3> kSaveTitles = {"FORT", "REF", "WILL"};
  // Each index i is passed to every save getter and selects its title; the rows are 25 apart from
  // y 300.
  for (int i = 0; i < 3; ++i) {
    const int y = 300 + 25 * i;
    const std::string baseSave = SignedAboveZero(c.GetSaveBase(i));
    const std::string abilityText = SignedAboveZero(c.GetSaveAbilityModifier(i));
    const std::string miscText = SignedAboveZero(c.GetSaveMisc(i));
    DrawTitleBar(dc, 550, y, 65, 23, kSaveTitles[static_cast<std::size_t>(i)], "SAVE");
    DrawBox(dc, 620, y, 35, 23, {}, SignedAboveZero(c.GetSave(i)), BoxLabelBelow | BoxGreyFrame | BoxThickFrame, 1);
    DrawBox(dc, 660, y, 23, 23, {}, baseSave, BoxLabelBelow | SmallFromThree(baseSave), 1);
    DrawBox(dc, 685, y, 23, 23, {}, abilityText, BoxLabelBelow | SmallFromThree(abilityText), 1);
    // An empty size box keeps the save rows in the attack rows' columns.
    DrawBox(dc, 710, y, 23, 23, {}, {}, BoxLabelBelow, 1);
    DrawBox(dc, 735, y, 23, 23, {}, miscText, BoxLabelBelow | SmallFromThree(miscText), 1);
  }
}

// q is the top of the defences: HP sits at q, AC at q+25, initiative at q+85 and base attack at
// q+125.
void DrawDefences(DrawingCanvas& dc, character& c, int q) {
  DrawTitleBar(dc, 240, q, 54, 23, "HP", "Hit Points");
  DrawBox(dc, 300, q, 35, 23, "TOTAL", FormatToString("%d", c.HitPoints), BoxLabelAbove | BoxGreyFrame | BoxThickFrame,
          1);
  DrawBox(dc, 340, q, 120, 23, "Wounds/Current HP", {}, BoxLabelAbove, 1);
  DrawBox(dc, 465, q, 120, 23, "SUBDUAL DAMAGE", {}, BoxLabelAbove, 1);
  // Damage reduction of every kind the character has, and spell resistance.
  std::string reduction;
  c.GetDamageReductionText(reduction);
  DrawBox(dc, 590, q, 95, 23, "DAMAGE REDUCTION", reduction,
          BoxLabelAbove | (TextLength(reduction) > 8 ? BoxSmallValue : 0u), 1);
  const int resistance = c.GetSpellResistance();
  // A resistance of 0 or less leaves the SR box empty.
  DrawBox(dc, 690, q, 40, 23, "SR", resistance > 0 ? FormatToString("%d", resistance) : std::string(), BoxLabelAbove,
          1);

  const int ac = q + 25;
  // Each part in its box; the boxes add up to the total.
  const ArmorClassParts parts = c.GetArmorClassParts();
  DrawTitleBar(dc, 240, ac, 54, 23, "AC", "Armor Class");
  DrawBox(dc, 300, ac, 35, 23, "TOTAL", FormatToString("%d", parts.total), BoxLabelBelow | BoxGreyFrame | BoxThickFrame,
          1);
  // The bar shows the base as "= N+" in front of the part boxes.
  DrawShadedBar(dc, 340, ac, 55, 23, FormatToString("= %d+", parts.base), {}, false);
  DrawBox(dc, 400, ac, 30, 23, "Armor\r\nBonus", SignedAboveZero(parts.armor), BoxLabelBelow, 2);
  DrawBox(dc, 433, ac, 30, 23, "Dex\r\nMod", SignedAboveZero(parts.dex), BoxLabelBelow, 2);
  DrawBox(dc, 466, ac, 30, 23, "Shield\r\nBonus", SignedAboveZero(parts.shield), BoxLabelBelow, 2);
  DrawBox(dc, 499, ac, 30, 23, "Size\r\nBonus", SignedAboveZero(parts.size), BoxLabelBelow, 2);
  DrawBox(dc, 532, ac, 30, 23, "Natural\r\nArmor", SignedAboveZero(parts.natural), BoxLabelBelow, 2);
  DrawBox(dc, 565, ac, 30, 23, "Misc\r\nBonus", SignedAboveZero(parts.misc), BoxLabelBelow, 2);
  DrawBox(dc, 603, ac, 35, 23, "Touch\r\nAC", FormatToString("%d", c.GetTouchAC()), BoxLabelBelow | BoxGreyFrame, 2);
  DrawBox(dc, 643, ac, 35, 23, "Flat-\r\nFooted", FormatToString("%d", c.GetFlatFootedAC()), BoxLabelBelow | BoxGreyFrame,
          2);

  const int init = q + 85;
  // Improved Initiative and other initiative affects stand apart from Dexterity.
  const int initiativeMisc = c.GetInitiativeMisc();
  DrawTitleBar(dc, 240, init, 84, 23, "INITIATIVE", "MODIFIER");
  DrawBox(dc, 330, init, 35, 23, "TOTAL", SignedText(c.GetInitiative()),
          BoxLabelBelow | BoxGreyFrame | BoxThickFrame, 1);
  DrawBox(dc, 370, init, 23, 23, "DEX", SignedAboveZero(c.GetAbilityModifier(kDexterity, true)), BoxLabelBelow, 2);
  // A zero misc leaves the box empty instead of showing a zero.
  DrawBox(dc, 395, init, 23, 23, "Misc", initiativeMisc != 0 ? SignedAboveZero(initiativeMisc) : std::string(),
          BoxLabelBelow, 2);

  const int attack = q + 125;
  const int base = c.GetBaseAttack();
  std::string attacks;
  FormatAttackBonuses(base, base, attacks, 6, 0);
  DrawTitleBar(dc, 240, attack, 99, 23, "BASE ATTACK", "BONUS");
  DrawBox(dc, 345, attack, 145, 23, "TOTAL", attacks, BoxLabelBelow | BoxGreyFrame | BoxThickFrame, 1);
}

std::string SpellFailureText(character& c) {
  // When CanCastSpells(-1) is false the box reads N/A; otherwise it shows the percentage, with %%
  // printing one percent sign.
  if (!c.CanCastSpells(-1)) return "N/A";
  return FormatToString("%d%%", c.GetSpellFailure());
}

void DrawLoads(DrawingCanvas& dc, character& c, int q) {
  // The load row sits 190 below q, under the defences.
  const int y = q + 190;
  struct Load {
    int X;
    const char* Label;
    int Lines;
  };
  constexpr std::array<Load, 6> kLoads = {{{25, "Light\r\nLoad", 2},
                                            {75, "Medium\r\nLoad", 2},
                                            {125, "Heavy\r\nLoad", 2},
                                            {175, "Lift\r\nOver\r\nHead", 3},
                                            {225, "Lift\r\nOff\r\nGround", 3},
                                            {275, "Drag", 1}}};
  // kind runs from 0 to 5 and is passed to GetLoadLimit in the order of the kLoads labels; the
  // boxes are 50 apart.
  for (int kind = 0; kind < 6; ++kind) {
    const Load& load = kLoads[static_cast<std::size_t>(kind)];
    DrawBox(dc, load.X, y, 45, 23, load.Label, FormatToString("%d", c.GetLoadLimit(kind)),
            BoxLabelBelow, load.Lines);
  }
  DrawBox(dc, 355, y, 55, 23, "ARCANE\r\nSPELL\r\nFAILURE", SpellFailureText(c), BoxLabelBelow, 3);
  // Printed negated, so a penalty of 3 from GetArmorCheckPenalty shows as -3.
  DrawBox(dc, 415, y, 55, 23, "ARMOR\r\nCHECK\r\nPENALTY", FormatToString("%d", -c.GetArmorCheckPenalty()),
          BoxLabelBelow, 3);
  // Only GetSpeed's returned speed is drawn; these two variables are not read afterwards.
  int maxDex = 0;
  int checkPenalty = 0;
  DrawBox(dc, 475, y, 70, 23, "SPEED", FormatToString("%d ft.", c.GetSpeed(maxDex, checkPenalty)), BoxLabelBelow, 1);
}

void DrawEquipment(DrawingCanvas& dc, character& c, int q) {
  // Weapons start 280 below q, and at least three weapon rows are drawn, with empty rows filling
  // the count.
  int y = q + 280;
  bool header = true;
  // With more than three weapons this goes negative, and no empty rows are drawn.
  int rowsLeft = 3;
  for (int i = 0; i < c.ItemsCarried.Count(); ++i) {
    // Only items that FightsWith accepts get a weapon row; the caption bars go on the first row
    // drawn, whichever it is.
    if (!c.FightsWith(i)) continue;
    // The row is drawn for this very item, whatever its name.
    y = DrawWeaponRow(dc, c, 25, y, 0, 0, i, header);
    header = false;
    --rowsLeft;
  }
  // A monk that carries no unarmed strike still fights with one.
  if (std::optional<character> armed = c.CopyWithUnarmedStrike()) {
    // The copy's last carried item is taken as the added unarmed strike, and its row reads the
    // copy's values.
    y = DrawWeaponRow(dc, *armed, 25, y, 0, 0, armed->ItemsCarried.Count() - 1, header);
    header = false;
    --rowsLeft;
  }
  if (rowsLeft > 0) y = DrawEmptyWeaponRows(dc, 25, y, 0, 0, rowsLeft, header);

  // Armour rows start 40 below the last weapon row.
  y += 40;
  for (int i = 0; i < c.ItemsCarried.Count(); ++i) {
    const int state = c.ItemsCarried[static_cast<std::size_t>(i)].EquipState;
    // Worn armour and shields each get a row, 50 apart, because DrawArmorRow returns the y it drew
    // at.
    if (state != kEquipWornArmor && state != kEquipShield) continue;
    y = DrawArmorRow(dc, c, 25, y, 0, 0, i);
    y += 50;
  }
  // An empty armour row always follows the filled ones, and its y anchors the gear section below.
  const int g = DrawEmptyArmorRow(dc, 25, y, 0, 0);
  DrawTitleBar(dc, 25, g + 30, 201, 23, "GEAR AND EQUIPMENT", {});
  // Gear boxes start under the 23-high title bar, with at least 60 slots.
  DrawGearList(dc, c, 25, g + 53, 0, 0, 60);
  // Six ammunition blocks are drawn 55 apart at x 635, to the right of the gear list.
  for (int k = 0; k < 6; ++k) DrawAmmunition(dc, 635, g + 53 + 55 * k, 0, 0);
}

}  // namespace

void DrawSheetPageOne(DrawingCanvas& dc, character& c) {
  DrawHeading(dc, c);
  DrawAttacksAndSaves(dc, c);
  DrawIdentity(dc, c);
  // DrawClassLevels returns 30 below its current row; one row from 105 gives 135, so 140 is used
  // and the lower sections never start above it.
  const int q = std::max(DrawClassLevels(dc, c, 0, 105, 0), 140);
  DrawAbilities(dc, c, 15, q);
  DrawDefences(dc, c, q);
  DrawLoads(dc, c, q);
  DrawEquipment(dc, c, q);
}

void DrawAbilities(DrawingCanvas& dc, character& c, int x, int y) {
  constexpr std::array<std::pair<const char*, const char*>, 6> kTitles = {{{"STR", "Strength"},
                                                                           {"DEX", "Dexterity"},
                                                                           {"CON", "Constitution"},
                                                                           {"INT", "Intelligence"},
                                                                           {"WIS", "Wisdom"},
                                                                           {"CHA", "Charisma"}}};
  // Six rows 24 apart; the box captions are drawn only above the first row.
  for (int i = 0; i < 6; ++i) {
    const int row = y + 24 * i;
    const bool first = i == 0;
    const auto& [abbreviation, name] = kTitles[static_cast<std::size_t>(i)];
    DrawTitleBar(dc, x, row, 59, 23, abbreviation, name);
    // An ability the character lacks (a skeleton's Constitution) has no score and no modifier.
    const bool lacks = c.LacksAbility(i);
    DrawBox(dc, x + 60, row, 35, 23, first ? "Ability\r\nScore" : "", c.GetAbilityScoreText(i), BoxLabelAbove, 2);
    const std::string modifier =
        lacks ? std::string(character::kNoAbilityText) : SignedAboveZero(c.GetAbilityModifier(i, true));
    DrawBox(dc, x + 97, row, 38, 23, first ? "Ability\r\nModifier" : "", modifier, BoxLabelAbove, 2);
    // The temp score and modifier boxes are left blank, to be filled in by hand.
    DrawBox(dc, x + 140, row, 35, 23, first ? "Temp\r\nScore" : "", {}, BoxLabelAbove | BoxGreyFrame | BoxThickFrame, 2);
    DrawBox(dc, x + 180, row, 38, 23, first ? "Temp\r\nModifier" : "", {},
            BoxLabelAbove | BoxGreyFrame | BoxThickFrame, 2);
  }
}

int DrawClassLevels(DrawingCanvas& dc, character& c, int xOffset, int y, int yOffset) {
  int x = 25 - xOffset;
  const int firstRow = y;
  const int classes = gConfigData ? gConfigData->ClassCount() : 0;
  // Classes are walked in configuration order; only those with levels get a line, each 65 to the
  // right of the last.
  for (int k = 0; k < classes; ++k) {
    const int levels = c.GetClassLevels(k);
    if (levels <= 0) continue;
    DrawFieldLine(dc, x, y - yOffset, 55, ClassName(k), FormatToString("%d", levels), 2);
    x += 65;
    // The first row shares its right half with the HOMELAND and VISION lines:
    // a fifth class goes to the next row rather than over HOMELAND.
    if (x == 285) x = y == firstRow ? 430 : 300;
    if (x > 400) {
      x = 25;
      y += 30;
    }
  }
  // Up to three classes on the first row return 135; a fourth has already moved y to 135, so 165
  // is returned.
  return y + 30;
}

}  // namespace charsheet
