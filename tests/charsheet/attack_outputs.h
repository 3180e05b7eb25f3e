#pragma once
// The attack lines of every output for one character, as a player reads them:
// the printed sheet's weapon rows, the HTML sheet's weapon table and gear list,
// the HTML statblock's Attack and Full Attack lines and the RTF statblock's attacks.
#include <sstream>
#include <string>
#include <vector>

#include "character/gear_trade.h"
#include "charsheet/character_exports.h"
#include "charsheet/sheet_page_one.h"
#include "platform/recording_canvas.h"
#include "tests/charsheet/shipped_characters.h"
#include "tests/support/character_outputs.h"
#include "xmldata/character_document.h"

class AttackOutputsTest : public ShippedDocumentTest {
 protected:
  // Bought as the gear page buys it, made for the buyer's size.
  static void Buy(character& c, const std::string& object, int state) {
    ASSERT_EQ(gear::BuyObject(c, gConfigData->FindObject(object, false), true, 1), gear::TradeResult::Done) << object;
    if (state != kEquipNone) c.ItemsCarried.SetEquipState(c.ItemsCarried.Count() - 1, state);
  }

  // The cells of a weapon row of the printed sheet: name, bonus, damage,
  // critical, range, weight, size, type, special.
  static std::vector<std::string> PrintedWeaponRow(character& c, int row) {
    platform::RecordingCanvas dc;
    charsheet::DrawSheetPageOne(dc, c);
    std::vector<std::string> cells;
    for (int x : {25, 225, 300, 350, 400, 450, 500, 550, 600}) cells.push_back(BoxValue(dc, x, 420 + 25 * row));
    return cells;
  }

  struct Outputs {
    std::string printed;                      // every text of the printed sheet
    std::vector<std::vector<std::string>> weapons;  // the HTML sheet's weapon rows
    std::vector<std::vector<std::string>> gear;     // its gear rows, the carried total last
    std::string attack, fullAttack;           // the statblock's lines
    std::string rtf;                          // the RTF statblock's long form
  };

  Outputs OutputsOf(character& c) {
    Outputs o;
    o.printed = PrintedSheetText(c);
    const std::string path = TempPath("attacks.xml").string();
    EXPECT_TRUE(WriteCharacterDocument(c, path));
    const std::string sheet = TransformWithShipped(path, ShippedSheet::Sheet, TempPath("sheet.html").string());
    o.weapons = HtmlTableRows(sheet, "Weapon");
    o.gear = HtmlTableRows(sheet, "Item");
    const std::string block = TransformWithShipped(path, ShippedSheet::Statblock, TempPath("block.html").string());
    o.attack = LineOf(block, "Attack:");
    o.fullAttack = LineOf(block, "Full Attack:");
    std::ostringstream rtf;
    c.WriteStatBlock(rtf, 2);
    o.rtf = rtf.str();
    return o;
  }

  // The text of the statblock line with that label, without tags.
  static std::string LineOf(const std::string& html, const std::string& label) {
    const std::size_t at = html.find(label + " </span>");
    if (at == std::string::npos) return "<none>";
    const std::size_t from = at + label.size() + 8;
    return html.substr(from, html.find("</p>", from) - from);
  }
};
