/*
 * Page three is built by feeding every entry through one AbilityList that alternates between a
 * left and a right column, so the languages section can start just below wherever the list ended.
 * The list must therefore be filled before the languages are drawn. Positions given to AbilityList
 * and DrawLanguages are canvas values, and each drawing call subtracts the offsets to land on the
 * page. The spell page draws its daily-spells table at fixed page coordinates, then the slice of
 * spell lines starting at spellPage times SpellLinesPerPage.
 */
#include "charsheet/sheet_page_three.h"

#include <climits>
#include <string>

#include "character/character.h"
#include "charsheet/sheet_pages.h"
#include "charsheet/sheet_primitives.h"
#include "editors/domains.h"
#include "platform/text_codec.h"
#include "rules/config_data.h"
#include "rules/feat_picks.h"
#include "rules/feats.h"
#include "rules/text_utils.h"

namespace charsheet {
namespace {

// The right column starts this far right of the left one; with entries 345 wide that leaves a gap
// of 5.
constexpr int kFeatColumnStep = 350;
constexpr int kEntryWidth = 345;
constexpr int kEntryStep = 20;
// Forty entries are twenty rows of two, which is what the 400-high frame box holds at 20 per row.
constexpr int kFrameEntries = 40;
// Measured in characters by Utf8Length, not in bytes.
constexpr int kLongEntry = 44;  // longer texts go in the small font
// Bounds the walks over the special abilities, whose ends the rules report.
constexpr int kMaxSpecialAbilities = 10000;

constexpr int kLanguageLeft = 25;
constexpr int kLanguageRight = 255;
constexpr int kLanguageWidth = 225;
constexpr int kLanguagesEnd = 2960;
// Canvas y where the languages box ends; the box height is this less its top.
constexpr int kPageThreeBottom = 2980;

// Spell levels 0 through 9, one small box each, 45 apart.
constexpr int kSpellLevels = 10;
constexpr int kSpellLineWidth = 750;

// The two-column list of feats and abilities; counts its entries.
class AbilityList {
 public:
  // row_ starts at the top of the frame box, 25 below the title bar, and each line is drawn
  // kEntryStep lower still.
  AbilityList(DrawingCanvas& dc, int x, int y, int xOffset, int yOffset)
      : dc_(dc), left_(x), column_(x), row_(y + 25), xOffset_(xOffset), yOffset_(yOffset) {}

  // Entries fill left then right, and after a right-column entry the next goes back left one row
  // down. With left 25 the entries go to x 25, then 375, then 25 on the next row.
  void Add(const std::string& text, int align) {
    DrawFieldLine(dc_, column_ - xOffset_, row_ + kEntryStep - yOffset_, kEntryWidth, {}, text, align);
    if (column_ != left_) {
      column_ = left_;
      row_ += kEntryStep;
    } else {
      column_ += kFeatColumnStep;
    }
    ++count_;
  }
  // Small font only for a text too long for the normal one.
  void AddFeatText(const std::string& text) {
    // Align 3 makes DrawFieldLine use the small style 7, left aligned, while 0 keeps the normal
    // style 4.
    Add(text, static_cast<int>(platform::Utf8Length(text)) > kLongEntry ? 3 : 0);
  }

  int Count() const { return count_; }
  // The row of the next entry: after an even count it is a fresh row below the last, and after an
  // odd count it is the row the last entry sits on.
  int Row() const { return row_; }

 private:
  DrawingCanvas& dc_;
  int left_;
  int column_;
  int row_;
  int xOffset_;
  int yOffset_;
  int count_ = 0;
};

// Virtual picks are left out even when they are templates.
bool IsTemplate(const FeatPickedData& pick) { return pick.PickKind != kPickVirtual && pick.IsTemplate(); }

// pick is 0 or 1. A character with too few domain picks, an unresolved domain or no right to pick
// domains lists nothing.
void ListDomain(AbilityList& list, character& c, int pick) {
  if (c.DomainPicks.Count() <= pick) return;
  const RGDomain* domain = c.DomainPicks.Items[static_cast<std::size_t>(pick)].GetDomain();
  if (!domain || !c.CanPickDomains()) return;
  list.Add(domain->Name + ": " + domain->GrantedPowersSummary, 3);
}

// Uses the same two-column walk as AbilityList, but with its own narrower columns; row is a canvas
// y.
void DrawLanguages(DrawingCanvas& dc, character& c, int row, int xOffset, int yOffset) {
  int column = kLanguageLeft;
  const auto step = [&] {
    if (column == kLanguageRight) {
      column = kLanguageLeft;
      row += kEntryStep;
    } else {
      column = kLanguageRight;
    }
  };
  for (const std::string& language : c.GetSpokenLanguages()) {
    DrawFieldLine(dc, column - xOffset, row + kEntryStep - yOffset, kLanguageWidth, {}, language, 0);
    step();
    // Once the row passes kLanguagesEnd, no further languages are drawn.
    if (row > kLanguagesEnd) break;
  }
  // Blank lines fill the rest of the box down to kLanguagesEnd.
  do {
    DrawFieldLine(dc, column - xOffset, row + kEntryStep - yOffset, kLanguageWidth, {}, {}, 0);
    step();
  } while (row <= kLanguagesEnd);
}

}  // namespace

void DrawFeatsAndLanguages(DrawingCanvas& dc, character& c, int x, int y, int xOffset, int yOffset) {
  const int px = x - xOffset;
  const int py = y - yOffset;
  DrawTitleBar(dc, px, py, 700, 25, "FEATS", "AND CHARACTER ABILITIES");
  // 400 high fits the 20 rows of kFrameEntries at 20 per row.
  DrawBox(dc, px, py + 25, 700, 400, {}, {}, BoxCenterValue, 1);

  AbilityList list(dc, x, y, xOffset, yOffset);
  std::string text;
  // Listing order: feat texts, templates, class features, the two domains, feat special abilities,
  // then item special abilities.
  for (const std::string& feat : c.ListedFeatTexts()) list.AddFeatText(feat);
  for (const FeatPickedData& pick : c.FeatsPicked) {
    if (!IsTemplate(pick)) continue;
    text.clear();
    pick.GetText(text, true, true);
    list.AddFeatText("Template: " + text);
  }
  const int features = c.CountClassFeatures();
  for (int n = 0; n < features; ++n) {
    text.clear();
    // A feature whose text comes back empty takes no slot.
    if (c.GetClassFeatureText(n, false, -1, text) && !text.empty()) list.Add(text, 3);
  }
  ListDomain(list, c, 0);
  ListDomain(list, c, 1);
  // Each walk stops at the first index the rules reject.
  for (int n = 0; n < kMaxSpecialAbilities; ++n) {
    text.clear();
    if (!c.GetFeatSpecialAbilityText(n, text, -1)) break;
    list.Add(text, 3);
  }
  for (int n = 0; n < kMaxSpecialAbilities; ++n) {
    text.clear();
    if (!c.GetItemSpecialAbilityText(n, text)) break;
    list.Add(text, 3);
  }
  while (list.Count() < kFrameEntries) list.Add({}, 0);

  // With exactly 40 entries, row_ goes from 2075 to 2475, so the languages title bar sits at
  // canvas 2525, which is page 525, and the box is 2980 - 2550 = 430 high.
  const int r = list.Row();
  DrawTitleBar(dc, kLanguageLeft - xOffset, r + 50 - yOffset, 455, 25, "LANGUAGES", {});
  DrawBox(dc, kLanguageLeft - xOffset, r + 75 - yOffset, 455, kPageThreeBottom - (r + 75), {}, {}, BoxCenterValue, 1);
  DrawLanguages(dc, c, r + 75, xOffset, yOffset);
}

// Canvas y 2050 with offset 2000 puts the title bar at page y 50.
void DrawSheetPageThree(DrawingCanvas& dc, character& c) { DrawFeatsAndLanguages(dc, c, 25, 2050, 0, 2000); }

void DrawSpellPage(DrawingCanvas& dc, character& c, int spellPage) {
  // Without configured classes, or for a negative page, nothing is drawn.
  if (!gConfigData || gConfigData->ClassCount() == 0 || spellPage < 0) return;
  // Drawn at the origin: page y stands for canvas y less the page's top.
  DrawTitleBar(dc, 25, 65, 700, 15, {}, {});
  DrawTitleBar(dc, 25, 50, 170, 30, "Daily Spells", "(DC)");
  for (int s = 0; s < kSpellLevels; ++s) DrawTitleBar(dc, 200 + 45 * s, 65, 40, 15, {}, "Lv" + std::to_string(s));

  // rowY moves down 30 for each class with caster level 1 or more, so the spell lines start lower
  // the more classes cast.
  int rowY = 65;
  for (int j = 0; j < gConfigData->ClassCount(); ++j) {
    const int casterLevel = c.GetCasterLevel(j, false);
    if (casterLevel < 1) continue;
    rowY += 30;
    const class_data* cls = gConfigData->ClassAt(j);
    // A ranger or paladin casts at half its class level.
    const std::string title = FormatToString("%s (%d)", cls ? cls->Name.c_str() : "", c.GetCasterLevel(j, true));
    DrawBox(dc, 25, rowY, 170, 25, {}, title, BoxCenterValue, 1);
    for (int s = 0; s < kSpellLevels; ++s) {
      const std::string perDay = c.GetSpellsPerDayText(s, j);
      // A level without spells per day shows "--"; otherwise the per-day text is followed by the
      // save DC in parentheses.
      const std::string value = perDay.empty() ? std::string("--") : perDay + " (" + std::to_string(c.GetSpellSaveDC(s, j)) + ")";
      DrawBox(dc, 195 + 45 * s, rowY, 45, 25, {}, value, BoxSmallValue | BoxLabelAbove | BoxCenterValue, 1);
    }
  }

  // The block of this page: as many lines as fit below the class rows, so that
  // every spell line is printed on some page.
  const int perPage = SpellLinesPerPage(c);
  // long long keeps spellPage times perPage from overflowing; indices past INT_MAX are skipped
  // below.
  const long long firstLine = static_cast<long long>(spellPage) * perPage;
  int lineY = rowY + 50;
  int drawn = 0;
  std::string text;
  // A line the character gives no text for takes no vertical room, but it still counts toward
  // perPage.
  for (int k = 0; k < perPage && lineY < kSpellLinesBottom; ++k) {
    text.clear();
    if (firstLine + k > INT_MAX || !c.GetSpellText(static_cast<int>(firstLine + k), text, true)) continue;
    DrawFieldLine(dc, 25, lineY, kSpellLineWidth, {}, text, 0);
    lineY += kSpellLineHeight;
    ++drawn;
  }
  // Blank lines then fill the block up to perPage lines, unless the bottom is reached first.
  for (; drawn < perPage && lineY < kSpellLinesBottom; ++drawn, lineY += kSpellLineHeight)
    DrawFieldLine(dc, 25, lineY, kSpellLineWidth, {}, {}, 0);
}

}  // namespace charsheet
