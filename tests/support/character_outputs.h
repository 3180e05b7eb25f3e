#pragma once
// What each output of a character says, read as a player reads it: the boxes
// of the printed sheet, the cells and lists of the HTML sheet and the lines of
// the HTML statblock, made from the shipped stylesheets.
#include <filesystem>
#include <map>
#include <string>
#include <vector>

class character;

struct OutputFigures {
  std::string challengeRating;            // the statblock's "CR 1/3"
  std::string hitDice;                    // the statblock's "1d12 (6 hp)"
  std::string armorClass;
  std::string initiative;
  std::vector<std::string> saves;         // Fortitude, Reflex, Will, signed
  std::vector<std::string> saveParts;     // per save its base, ability and misc as written: "+4 0 +4", "4 0 4"
  std::vector<std::string> spellsPerDay;  // per casting class, "4/3+1/2+1"
  std::vector<std::string> languages;     // sorted
  std::string firstAttack;                // the first weapon's attack bonus, "+6"
  std::string firstFullAttack;            // its full attack as wielded: "+4/-1", "Flurry: +4/+4"
  std::string touch;
  std::string flatFooted;
  std::string armorClassParts;            // "(+4 dex, +1 size, ...)"; the printed boxes "+3 +4 0 +1 0 +1"
  std::string melee;                      // the melee and ranged totals besides the weapons, signed
  std::string ranged;
  std::string meleeParts;                 // the printed MELEE row: total, base, ability, size, misc
  std::string missileParts;               // and its MISSILE row
  std::string baseAttackGrapple;          // "+5/+0"
  std::vector<std::string> casterLevels;  // per casting class, "2"
  std::map<std::string, std::string> skills;  // skill name to its signed total
  std::string checkPenalty;               // "-3"
  std::string speed;                      // "20 ft."
  std::string loads;                      // light, medium and heavy load in pounds: "50/100/150"
  std::string carried;                    // "52 lbs."
  std::vector<std::string> abilities;     // the feats, then the features and special abilities, as listed
  std::string damageReduction;            // "10/magic", "5/-, 10/magic"; empty without
  std::string spellResistance;            // "30"; empty or "0" without, as the output writes it
};

OutputFigures PrintedSheetFigures(character& c);
OutputFigures HtmlSheetFigures(const std::string& html);
OutputFigures StatblockFigures(const std::string& html);
OutputFigures SpellsheetFigures(const std::string& html);

// Every text the printed sheet draws, page by page, in drawing order.
std::string PrintedSheetText(character& c);

enum class ShippedSheet { Sheet, Statblock, Spellsheet };
// The shipped stylesheet applied to a saved character document; the HTML text.
std::filesystem::path ShippedSheetPath(ShippedSheet sheet);
std::string TransformWithShipped(const std::string& documentPath, ShippedSheet sheet, const std::string& outputPath);
// Any stylesheet applied to a saved character document.
std::string TransformWith(const std::string& documentPath, const std::filesystem::path& stylesheet,
                          const std::string& outputPath);

// The entries of a ", " list, a comma inside parentheses kept with its entry:
// "Ki Strike (magic, lawful), Evasion" is two entries.
std::vector<std::string> ListEntries(const std::string& text);

// The cells of the rows of the first table whose first heading is the text,
// below its heading row.
std::vector<std::vector<std::string>> HtmlTableRows(const std::string& html, const std::string& firstHeading);
