/*
 * Pulls figures out of each kind of character output as strings that can be compared with each
 * other. Drawn sheet pages are read from a RecordingCanvas by box position, and HTML sheets,
 * statblocks and spellsheets are parsed with libxml2's HTML parser. Each reader fills one
 * OutputFigures. HtmlPage owns a parsed document and lists its elements in document order, and
 * Tables, TableHeaded, ListBelow and the text helpers all work from that list. TransformWith makes
 * the HTML by running a shipped or given stylesheet over a character file through gXmlConfig, and
 * HtmlTableRows returns the data rows of one table.
 */
#include "tests/support/character_outputs.h"

#include <libxml/HTMLparser.h>

#include <algorithm>
#include <cctype>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <utility>

#include "character/character.h"
#include "charsheet/sheet_page_one.h"
#include "charsheet/sheet_pages.h"
#include "platform/recording_canvas.h"
#include "xmldata/transform_xml_file.h"
#include "xmldata/xml_config.h"

namespace {

using platform::CanvasOp;
using platform::RecordingCanvas;

// The value a sheet box framed from (x, y) shows; empty when none.
std::string SheetBoxValue(const RecordingCanvas& dc, int x, int y) {
  // Boxes draw their text 2 to the right of the frame, so a box framed at (300, q+25) matches a
  // TextInRect whose Left is 302; the first op in drawing order wins.
  for (const CanvasOp& op : dc.Ops())
    if (op.What == CanvasOp::Kind::TextInRect && op.Rect.Left == x + 2 && op.Rect.Top == y) return op.Text;
  return {};
}

// Each run of blanks, newlines, CRs and tabs becomes one space. Leading runs vanish because blank
// is only set once out holds text, and a trailing run is dropped because nothing follows it: "
// Str \n 18 " gives "Str 18".
std::string Squeezed(const std::string& text) {
  std::string out;
  bool blank = false;
  for (char ch : text) {
    if (ch == ' ' || ch == '\n' || ch == '\r' || ch == '\t') {
      blank = !out.empty();
      continue;
    }
    if (blank) out += ' ';
    blank = false;
    out += ch;
  }
  return out;
}

// All text below the node, joined and squeezed; a null content gives "". The libxml buffer is
// freed after it has been copied into the std::string.
std::string NodeText(xmlNode* node) {
  xmlChar* content = xmlNodeGetContent(node);
  std::string text = content ? reinterpret_cast<const char*>(content) : "";
  xmlFree(content);
  return Squeezed(text);
}

// Non-elements never match, and the name compare ignores case, so "TD" and "td" both count.
bool NameIs(const xmlNode* node, const char* name) {
  return node->type == XML_ELEMENT_NODE && xmlStrcasecmp(node->name, reinterpret_cast<const xmlChar*>(name)) == 0;
}

// Every element of the page in document order.
void Walk(xmlNode* node, std::vector<xmlNode*>& out) {
  // A node goes in before its children and they go in before its next sibling, so parents come
  // before their descendants.
  for (; node; node = node->next) {
    if (node->type == XML_ELEMENT_NODE) out.push_back(node);
    Walk(node->children, out);
  }
}

// Owns the parsed document; elements points into it, which is why copying is deleted. Network
// access is off and parse errors and warnings are silenced. When the parse fails, doc is null and
// elements stays empty.
struct HtmlPage {
  explicit HtmlPage(const std::string& html)
      : doc(htmlReadMemory(html.data(), static_cast<int>(html.size()), "page.html", "UTF-8",
                           HTML_PARSE_NONET | HTML_PARSE_NOERROR | HTML_PARSE_NOWARNING)) {
    if (doc) Walk(xmlDocGetRootElement(doc), elements);
  }
  ~HtmlPage() { xmlFreeDoc(doc); }
  HtmlPage(const HtmlPage&) = delete;
  HtmlPage& operator=(const HtmlPage&) = delete;

  // The tables of the page, each a list of rows of cell texts.
  std::vector<std::vector<std::vector<std::string>>> Tables() const {
    std::vector<std::vector<std::vector<std::string>>> tables;
    for (xmlNode* e : elements) {
      if (!NameIs(e, "table")) continue;
      auto& table = tables.emplace_back();
      std::vector<xmlNode*> inside;
      // Rows come from every descendant, so the rows of a table nested inside this one also land
      // in this table's list.
      Walk(e->children, inside);
      for (xmlNode* row : inside) {
        if (!NameIs(row, "tr")) continue;
        auto& cells = table.emplace_back();
        // Only the row's direct td and th children become cells.
        for (xmlNode* cell = row->children; cell; cell = cell->next)
          if (NameIs(cell, "td") || NameIs(cell, "th")) cells.push_back(NodeText(cell));
      }
    }
    return tables;
  }

  htmlDocPtr doc;
  std::vector<xmlNode*> elements;
};

// Returns the first table whose first row starts with the given text, or nullptr. The pointer
// points into tables, so the caller must keep that vector alive while using it.
const std::vector<std::vector<std::string>>* TableHeaded(
    const std::vector<std::vector<std::vector<std::string>>>& tables, const std::string& first) {
  for (const auto& table : tables)
    if (!table.empty() && !table.front().empty() && table.front().front() == first) return &table;
  return nullptr;
}

// Empty text gives no parts. Otherwise n separators give n+1 parts, empty ones included: Split("a
// or b", " or ") gives {"a", "b"}, and Split("x", ", ") gives {"x"}.
std::vector<std::string> Split(const std::string& text, const std::string& separator) {
  std::vector<std::string> parts;
  std::size_t from = 0;
  while (!text.empty()) {
    const std::size_t at = text.find(separator, from);
    parts.push_back(text.substr(from, at == std::string::npos ? std::string::npos : at - from));
    if (at == std::string::npos) break;
    from = at + separator.size();
  }
  return parts;
}

}  // namespace

// Splits on ", " only outside parentheses, so "Power Attack, Weapon Focus (longsword, dagger)"
// gives two entries. A comma with no space after it stays in its entry, and a stray ")" never
// drives depth below zero.
std::vector<std::string> ListEntries(const std::string& text) {
  std::vector<std::string> entries;
  if (text.empty()) return entries;
  std::string entry;
  int depth = 0;
  for (std::size_t i = 0; i < text.size(); ++i) {
    const char ch = text[i];
    if (ch == '(') ++depth;
    if (ch == ')' && depth > 0) --depth;
    // ++i skips the blank after the comma, so the next entry starts at its first letter.
    if (ch == ',' && depth == 0 && i + 1 < text.size() && text[i + 1] == ' ') {
      entries.push_back(entry);
      entry.clear();
      ++i;
      continue;
    }
    entry += ch;
  }
  entries.push_back(entry);
  return entries;
}

namespace {

// Takes its list by value and returns it sorted, so lists read in different orders compare equal.
std::vector<std::string> Sorted(std::vector<std::string> list) {
  std::sort(list.begin(), list.end());
  return list;
}

// The number between "(" and ")" closing the text, or after the marker: "Paladin (2)", "(caster level 2; ...".
std::string NumberAfter(const std::string& text, const std::string& marker) {
  const std::size_t at = text.find(marker);
  if (at == std::string::npos) return {};
  // Takes the digits and minus signs right after the first marker. For "Paladin (2)" with "(", at
  // is 8 and the scan stops at ")", giving "2"; a missing marker, or no digits after it, gives "".
  std::size_t end = at + marker.size();
  while (end < text.size() && (std::isdigit(static_cast<unsigned char>(text[end])) || text[end] == '-')) ++end;
  return text.substr(at + marker.size(), end - at - marker.size());
}

// The items of the list items below an h2 heading, up to the next heading.
std::vector<std::string> ListBelow(const HtmlPage& page, const std::string& heading) {
  std::vector<std::string> items;
  for (std::size_t i = 0; i < page.elements.size(); ++i) {
    // Every h2 whose text matches starts a scan, so the items under all such headings are
    // collected; "None" items are skipped.
    if (!NameIs(page.elements[i], "h2") || NodeText(page.elements[i]) != heading) continue;
    for (std::size_t j = i + 1; j < page.elements.size() && !NameIs(page.elements[j], "h2"); ++j)
      if (NameIs(page.elements[j], "li") && NodeText(page.elements[j]) != "None")
        items.push_back(NodeText(page.elements[j]));
  }
  return items;
}

// The attack of the first weapon of "Name +6 melee (1d8+2, ...) or ... ranged ...".
std::string FirstAttackOf(const std::string& entries) {
  const std::string first = Split(entries, " or ").front();
  // Whichever of " melee (" and " ranged (" comes first ends the bonus. For "Longsword +6 melee
  // (1d8+2)" end is 12, the blank before it is at 9, and the result is "+6".
  std::size_t end = std::min(first.find(" melee ("), first.find(" ranged ("));
  if (end == std::string::npos) return {};
  const std::size_t start = first.rfind(' ', end - 1);
  return first.substr(start + 1, end - start - 1);
}

// The attacks of the first entry of "Name +4/-1 melee (...) and ..." or "Name Flurry: +4/+4 melee (...)".
std::string FirstFullAttackOf(const std::string& entries) {
  // Keeps only the text before the first " or " and then before the first " and ".
  std::string first = Split(Split(entries, " or ").front(), " and ").front();
  first = first.substr(0, std::min(first.find(" melee ("), first.find(" ranged (")));
  const std::size_t flurry = first.find("Flurry: ");
  // A flurry keeps everything from "Flurry: " on, so "Unarmed Flurry: +4/+4" gives "Flurry:
  // +4/+4"; otherwise the last word is kept, so "Longsword +4/-1" gives "+4/-1".
  return flurry != std::string::npos ? first.substr(flurry) : first.substr(first.rfind(' ') + 1);
}

}  // namespace

// Draws each page onto a recording canvas and reads the values back from fixed box positions on
// it.
OutputFigures PrintedSheetFigures(character& c) {
  OutputFigures figures;
  RecordingCanvas one;
  charsheet::DrawSheetPageOne(one, c);
  const CanvasOp* abilities = one.FirstText("STR");
  // Most page-one boxes sit at offsets from the top of the "STR" label; 140 is used when no "STR"
  // text was drawn.
  const int q = abilities ? abilities->Rect.Top : 140;
  figures.armorClass = SheetBoxValue(one, 300, q + 25);
  figures.initiative = SheetBoxValue(one, 330, q + 85);
  for (int y : {300, 325, 350}) figures.saves.push_back(SheetBoxValue(one, 620, y));
  const std::string bonuses = SheetBoxValue(one, 225, q + 280);
  // Keeps the text before the first '/', so "+6/+1" gives "+6"; without a '/' the whole value is
  // kept.
  figures.firstAttack = bonuses.substr(0, bonuses.find('/'));
  // A monk's flurry stands in the SPECIAL box beside the plain attack.
  const std::string special = SheetBoxValue(one, 600, q + 280);
  figures.firstFullAttack = special.empty() ? bonuses : special;
  figures.touch = SheetBoxValue(one, 603, q + 25);
  figures.flatFooted = SheetBoxValue(one, 643, q + 25);
  // Joins the six box values with single spaces. An empty box still adds its space, so the number
  // of spaces stays the same.
  for (int x : {400, 433, 466, 499, 532, 565})
    figures.armorClassParts += (x == 400 ? "" : " ") + SheetBoxValue(one, x, q + 25);
  // Builds meleeParts from row y 230 and missileParts from row y 260, each from five boxes joined
  // the same way; these rows, and the save rows, use fixed y values rather than q.
  for (const auto& [y, row] : {std::pair{230, &figures.meleeParts}, std::pair{260, &figures.missileParts}})
    for (int x : {620, 660, 685, 710, 735}) *row += (x == 620 ? "" : " ") + SheetBoxValue(one, x, y);
  figures.melee = SheetBoxValue(one, 620, 230);
  figures.ranged = SheetBoxValue(one, 620, 260);
  // Each save's parts are the boxes at x 660, 685 and 735; the box at 710 is not read.
  for (int y : {300, 325, 350})
    figures.saveParts.push_back(SheetBoxValue(one, 660, y) + ' ' + SheetBoxValue(one, 685, y) + ' ' +
                                SheetBoxValue(one, 735, y));
  // The three load boxes at x 25, 75 and 125, joined with '/'.
  figures.loads = SheetBoxValue(one, 25, q + 190) + '/' + SheetBoxValue(one, 75, q + 190) + '/' +
                  SheetBoxValue(one, 125, q + 190);
  figures.checkPenalty = SheetBoxValue(one, 415, q + 190);
  figures.speed = SheetBoxValue(one, 475, q + 190);
  figures.damageReduction = SheetBoxValue(one, 590, q);
  figures.spellResistance = SheetBoxValue(one, 690, q);

  // A skill's name stands on its line, its total in the box 222 to the right.
  RecordingCanvas two;
  charsheet::DrawSheetPageTwo(two, c);
  for (const CanvasOp& name : two.Ops()) {
    // Only TextAt ops are names, and the first op with a given text wins; later ops with the same
    // text are skipped.
    if (name.What != CanvasOp::Kind::TextAt || name.Text.empty() || figures.skills.count(name.Text)) continue;
    // The +220 plus the 2-pixel inset in SheetBoxValue give the 222, and the box's top is 8 above
    // the name's.
    const std::string total = SheetBoxValue(two, name.Rect.Left + 220, name.Rect.Top - 8);
    if (!total.empty()) figures.skills[name.Text] = total;
  }

  RecordingCanvas three;
  charsheet::DrawSheetPageThree(three, c);
  bool listed = false;
  bool below = false;
  // After "AND CHARACTER ABILITIES", each non-empty TextAt is an ability until "LANGUAGES". After
  // that, every non-empty text of any kind is a language. The two headings themselves are added to
  // neither list.
  for (const CanvasOp& op : three.Ops()) {
    if (op.Text == "AND CHARACTER ABILITIES") listed = true;
    else if (op.Text == "LANGUAGES") below = true;
    else if (below && !op.Text.empty()) figures.languages.push_back(op.Text);
    else if (listed && !below && op.What == CanvasOp::Kind::TextAt && !op.Text.empty()) figures.abilities.push_back(op.Text);
  }
  figures.languages = Sorted(figures.languages);

  RecordingCanvas spells;
  charsheet::DrawSpellPage(spells, c, 0);
  // Spell rows are 30 apart from y 95 and end at the first row whose box at x 195 is empty. Each
  // row's caster level is the number in parentheses in its name box. Its ten per-day boxes, 45
  // apart, are joined with '/' after dropping "--" boxes and anything from " (" on, so "3", "2
  // (1)", "--" gives "3/2".
  for (int row = 95; !SheetBoxValue(spells, 195, row).empty(); row += 30) {
    figures.casterLevels.push_back(NumberAfter(SheetBoxValue(spells, 25, row), "("));
    std::string joined;
    for (int level = 0; level < 10; ++level) {
      const std::string box = SheetBoxValue(spells, 195 + 45 * level, row);
      if (box == "--") continue;
      if (!joined.empty()) joined += '/';
      joined += box.substr(0, box.find(" ("));
    }
    figures.spellsPerDay.push_back(joined);
  }
  return figures;
}

std::string PrintedSheetText(character& c) {
  charsheet::SheetPages pages(c);
  // PrepareToDraw runs before PageCount and SpellLineCount are read.
  pages.PrepareToDraw();
  std::string text;
  for (int page = 0; page < pages.PageCount; ++page) {
    RecordingCanvas dc;
    charsheet::DrawSheetPage(dc, c, page, pages.SpellLineCount);
    // Each non-empty text of each page goes on its own line, in drawing order.
    for (const CanvasOp& op : dc.Ops())
      if (!op.Text.empty()) text += op.Text + '\n';
  }
  return text;
}

OutputFigures HtmlSheetFigures(const std::string& html) {
  OutputFigures figures;
  HtmlPage page(html);
  for (const auto& table : page.Tables()) {
    for (const auto& row : table) {
      if (row.size() < 2) continue;
      if (row[0] == "Armor Class") figures.armorClass = row[1];
      if (row[0] == "Armor Class" && row.size() > 2) figures.armorClassParts = row[2];
      if (row[0] == "Touch / Flat-Footed" && row.size() > 2) {
        figures.touch = row[1];
        figures.flatFooted = row[2];
      }
      // Base Attack goes in front and Grapple appends "/value", so either row order gives "+3/+5"
      // for a base of "+3" and a grapple of "+5".
      if (row[0] == "Base Attack") figures.baseAttackGrapple = row[1] + figures.baseAttackGrapple;
      if (row[0] == "Grapple") figures.baseAttackGrapple += '/' + row[1];
      if (row[0] == "Melee") figures.melee = row[1];
      if (row[0] == "Ranged") figures.ranged = row[1];
      if (row[0] == "Armor Check Penalty") figures.checkPenalty = row[1];
      if (row[0] == "Initiative") figures.initiative = row[1];
      if (row[0] == "Damage Reduction") figures.damageReduction = row[1];
      if (row[0] == "Spell Resistance") figures.spellResistance = row[1];
      for (const char* save : {"Fortitude", "Reflex", "Will"}) {
        // A prefix test, so "Fortitude (Con)" matches; saves are kept in table order, and parts
        // only when the row has at least five cells.
        if (row[0].rfind(save, 0) != 0) continue;
        figures.saves.push_back(row[1]);
        if (row.size() > 4) figures.saveParts.push_back(row[2] + ' ' + row[3] + ' ' + row[4]);
      }
    }
  }
  // Kept in a local so the pointers that TableHeaded returns stay valid for the rest of the
  // function.
  const auto tables = page.Tables();
  if (const auto* spells = TableHeaded(tables, "Class")) {
    // Row 0 is the heading row; rows with two cells or fewer are skipped.
    for (std::size_t r = 1; r < spells->size(); ++r) {
      if ((*spells)[r].size() <= 2) continue;
      figures.casterLevels.push_back((*spells)[r][1]);
      figures.spellsPerDay.push_back((*spells)[r][2]);
    }
  }
  if (const auto* identity = TableHeaded(tables, "Alignment"); identity && identity->size() > 1) {
    const auto& heads = identity->front();
    // Speed is the second row's cell in the column headed "Speed".
    for (std::size_t i = 0; i < heads.size() && i < (*identity)[1].size(); ++i)
      if (heads[i] == "Speed") figures.speed = (*identity)[1][i];
  }
  if (const auto* skills = TableHeaded(tables, "Skill")) {
    for (std::size_t r = 1; r < skills->size(); ++r) {
      const auto& row = (*skills)[r];
      if (row.size() < 3) continue;
      std::string name = row[0];
      // " (cross-class)" is cut so the key is the bare skill name: "Hide (cross-class)" gives
      // "Hide".
      if (const std::size_t cross = name.find(" (cross-class)"); cross != std::string::npos) name.erase(cross);
      figures.skills[name] = row[2];
    }
  }
  if (const auto* gear = TableHeaded(tables, "Item")) {
    for (const auto& row : *gear) {
      if (row.empty() || row[0].rfind("Carried: ", 0) != 0) continue;
      const std::string& text = row[0];
      // 9 is the length of "Carried: ". The weight is the text up to " Light load", and the three
      // loads come from the numbers after "Light load ", "medium " and "heavy ".
      figures.carried = text.substr(9, text.find(" Light load") - 9);
      figures.loads = NumberAfter(text, "Light load ") + '/' + NumberAfter(text, "medium ") + '/' +
                      NumberAfter(text, "heavy ");
    }
  }
  // Feats come first, then the character abilities.
  figures.abilities = ListBelow(page, "FEATS");
  for (const std::string& feature : ListBelow(page, "CHARACTER ABILITIES")) figures.abilities.push_back(feature);
  // A table without weapons has one row that says so.
  if (const auto* weapons = TableHeaded(tables, "Weapon"); weapons && weapons->size() > 1 && (*weapons)[1].size() > 1) {
    // The first data row holds the attack in its second cell and the full attack in its third.
    figures.firstAttack = (*weapons)[1][1];
    if ((*weapons)[1].size() > 2) figures.firstFullAttack = (*weapons)[1][2];
  }
  for (std::size_t i = 0; i < page.elements.size(); ++i) {
    // Collects the non-"None" list items under each "LANGUAGES" heading up to the next h2.
    if (!NameIs(page.elements[i], "h2") || NodeText(page.elements[i]) != "LANGUAGES") continue;
    for (std::size_t j = i + 1; j < page.elements.size() && !NameIs(page.elements[j], "h2"); ++j)
      if (NameIs(page.elements[j], "li") && NodeText(page.elements[j]) != "None")
        figures.languages.push_back(NodeText(page.elements[j]));
  }
  figures.languages = Sorted(figures.languages);
  return figures;
}

// Each paragraph is read as "Label: value", and a matching label fills its figure.
OutputFigures StatblockFigures(const std::string& html) {
  OutputFigures figures;
  HtmlPage page(html);
  for (xmlNode* e : page.elements) {
    if (!NameIs(e, "p")) continue;
    const std::string line = NodeText(e);
    // The challenge rating is whatever follows the last "; CR ", even on a line with no "Label: "
    // form.
    if (const std::size_t rating = line.rfind("; CR "); rating != std::string::npos)
      figures.challengeRating = line.substr(rating + 5);
    const std::size_t colon = line.find(": ");
    if (colon == std::string::npos) continue;
    const std::string label = line.substr(0, colon);
    const std::string value = line.substr(colon + 2);
    if (label == "Hit Dice") figures.hitDice = value;
    if (label == "Armor Class") {
      figures.armorClass = value.substr(0, value.find(' '));
      const std::size_t open = value.find(" (");
      const std::size_t close = value.find("), touch ");
      // The parts keep their parentheses: for "18 (+8 armor), touch 10, flat-footed 18", open is 2
      // and the substring runs from "(" to ")", giving "(+8 armor)".
      if (open != std::string::npos && close != std::string::npos)
        figures.armorClassParts = value.substr(open + 1, close - open);
      figures.touch = NumberAfter(value, "touch ");
      figures.flatFooted = NumberAfter(value, "flat-footed ");
    }
    if (label == "Base Attack/Grapple") figures.baseAttackGrapple = value;
    if (label == "Speed") figures.speed = value;
    if (label == "Skills" && value != "None") {
      for (const std::string& skill : Split(value, ", ")) {
        // The name is everything before the last blank, so "Move Silently +5" gives "Move
        // Silently" and "+5".
        const std::size_t blank = skill.rfind(' ');
        figures.skills[skill.substr(0, blank)] = skill.substr(blank + 1);
      }
    }
    if (label == "Feats" && value != "None")
      for (const std::string& entry : ListEntries(value)) figures.abilities.push_back(entry);
    if (label == "Special Qualities") {
      // The figures close the line: "..., DR 5/-, 10/magic, SR 30".
      std::string features = value;
      // SR is cut first because it ends the line, then DR. Each must start a word, and erasing
      // from two places before it drops the ", " too. So "darkvision 60 ft., DR 5/-, 10/magic, SR
      // 30" gives SR "30", DR "5/-, 10/magic" and the ability "darkvision 60 ft.". If nothing is
      // left, ListEntries adds no abilities.
      if (const std::size_t sr = features.rfind("SR "); sr != std::string::npos && (sr == 0 || features[sr - 1] == ' ')) {
        figures.spellResistance = features.substr(sr + 3);
        features.erase(sr >= 2 ? sr - 2 : 0);
      }
      if (const std::size_t dr = features.find("DR "); dr != std::string::npos && (dr == 0 || features[dr - 1] == ' ')) {
        figures.damageReduction = features.substr(dr + 3);
        features.erase(dr >= 2 ? dr - 2 : 0);
      }
      if (features != "None")
        for (const std::string& entry : ListEntries(features)) figures.abilities.push_back(entry);
    }
    if (label == "Initiative") figures.initiative = value;
    if (label == "Saves")
      for (const std::string& save : Split(value, ", ")) figures.saves.push_back(save.substr(save.rfind(' ') + 1));
    if (label == "Languages" && value != "None") figures.languages = Sorted(Split(value, ", "));
    // 15 is the length of " spells per day", and the label must be longer than that. The per-day
    // text runs up to " (caster level", and the level is the number after it.
    if (label.size() > 15 && label.substr(label.size() - 15) == " spells per day") {
      figures.spellsPerDay.push_back(value.substr(0, value.find(" (caster level")));
      figures.casterLevels.push_back(NumberAfter(value, "(caster level "));
    }
    if (label == "Attack") figures.firstAttack = FirstAttackOf(value);
    if (label == "Full Attack") figures.firstFullAttack = FirstFullAttackOf(value);
  }
  return figures;
}

OutputFigures SpellsheetFigures(const std::string& html) {
  OutputFigures figures;
  HtmlPage page(html);
  for (xmlNode* e : page.elements)
    if (NameIs(e, "h2")) {
      // Only headings that carry "(caster level " add a level; the others give "" and are skipped.
      const std::string level = NumberAfter(NodeText(e), "(caster level ");
      if (!level.empty()) figures.casterLevels.push_back(level);
    }
  return figures;
}

std::filesystem::path ShippedSheetPath(ShippedSheet sheet) {
  const std::filesystem::path data(VELLUMAR_SOURCE_DATA);
  // Any value other than Sheet and Statblock picks the spellsheet; paths are under
  // VELLUMAR_SOURCE_DATA.
  return sheet == ShippedSheet::Sheet       ? data / "Character Sheets/Character Sheet.XSL"
         : sheet == ShippedSheet::Statblock ? data / "Stylesheets/Character Statblock 35.XSL"
                                            : data / "Stylesheets/Character Spellsheet.XSL";
}

std::string TransformWithShipped(const std::string& documentPath, ShippedSheet sheet, const std::string& outputPath) {
  return TransformWith(documentPath, ShippedSheetPath(sheet), outputPath);
}

std::string TransformWith(const std::string& documentPath, const std::filesystem::path& stylesheet,
                          const std::string& outputPath) {
  // The transform applies the stylesheet to the document last classified, as the export does.
  if (gXmlConfig.LoadAndClassify(documentPath) != kXmlCharacter) return {};
  const bool written = TransformXmlFile(documentPath, stylesheet.string(), outputPath);
  // TakeDocument runs whether or not the transform wrote its file, before written is checked.
  gXmlConfig.TakeDocument();
  if (!written) return {};
  // Returns the whole output file read in binary; "" means the document was not a character or the
  // transform failed.
  std::ifstream in(outputPath, std::ios::binary);
  std::ostringstream text;
  text << in.rdbuf();
  return text.str();
}

std::vector<std::vector<std::string>> HtmlTableRows(const std::string& html, const std::string& firstHeading) {
  HtmlPage page(html);
  const auto tables = page.Tables();
  const auto* table = TableHeaded(tables, firstHeading);
  if (!table) return {};
  // The rows after the heading row; empty when no table starts with firstHeading.
  return {table->begin() + 1, table->end()};
}
