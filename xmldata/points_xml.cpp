/*
 * Writes and reads the configuration's point tables: custom points, the point-buy cost table, and
 * the generation methods. The methods exist once for the configuration and once for each class or
 * race that has any. WriteOwnedMethods writes each owned table as a copy named after its owner.
 * ReadRoutedMethods uses that name and the "Owner" attribute to send each "Methods" element back
 * to its race, its class or the configuration's own table. ReadMethods keeps only methods whose
 * names match a custom point already in gConfigData, so custom points, classes and races must be
 * read before any methods.
 */
#include "xmldata/points_xml.h"

#include <string>

#include "rules/config_data.h"
#include "xmldata/skills_xml.h"
#include "xmldata/vocabulary_xml.h"
#include "xmldata/xml_attr.h"
#include "xmldata/xml_namespace.h"

namespace {

// An empty or missing attribute leaves the field unchanged instead of blanking it.
void ReadText(const xmlNode* element, const char* name, std::string& field) {
  std::string value;
  if (XmlGetNonEmptyAttr(element, value, name)) field = value;
}

}  // namespace

void WriteCustomPoint(const RGCustomPoint& point, xmlNs* ns, xmlNode* parent) {
  xmlNode* node = XmlAddChild(parent, ns, "CustomPoint");
  XmlSetText(node, "Name", point.Name);
  // The name sits on the element itself, and everything else sits on the "Statistics" child.
  xmlNode* stats = XmlAddChild(node, ns, "Statistics");
  XmlSetText(stats, "Abbrev", point.Abbreviation);
  XmlSetText(stats, "Source", point.Source);
  XmlSetInt(stats, "Flags", point.Flags);
  XmlSetInt(stats, "Min", point.Minimum);
  XmlSetInt(stats, "Max", point.Maximum);
}

void ReadCustomPoint(xmlDoc*, RGCustomPoint& point, xmlNs* ns, xmlNode* element) {
  if (!element) return;
  ReadText(element, "Name", point.Name);
  for (xmlNode* child = element->children; child; child = child->next) {
    // Each "Statistics" child is read in turn, so a later one overrides the fields an earlier one
    // set.
    if (!IsSchemaElement(child, "Statistics", ns)) continue;
    ReadText(child, "Abbrev", point.Abbreviation);
    ReadText(child, "Source", point.Source);
    XmlReadNonEmptyIntAttr(child, "Flags", point.Flags);
    XmlReadNonEmptyIntAttr(child, "Min", point.Minimum);
    XmlReadNonEmptyIntAttr(child, "Max", point.Maximum);
  }
}

void WritePointBuy(const RGPointBuyTable& table, xmlNs* ns, xmlNode* parent) {
  xmlNode* node = XmlAddChild(parent, ns, "PointBuy");
  XmlSetText(node, "Point", table.PointName);
  for (const RGPointBuy& row : table.Rows) {
    xmlNode* point = XmlAddChild(node, ns, "Point");
    XmlSetInt(point, "Value", row.Score);
    XmlSetInt(point, "Cost", row.Cost);
  }
}

void ReadPointBuy(xmlDoc*, RGPointBuyTable& table, xmlNs* ns, xmlNode* element) {
  if (!element) return;
  std::string value;
  // An empty or missing "Point" falls back to "Stat Points".
  table.PointName = XmlGetNonEmptyAttr(element, value, "Point") ? value : std::string("Stat Points");
  for (xmlNode* child = element->children; child; child = child->next) {
    if (!IsSchemaElement(child, "Point", ns)) continue;
    // The value -1 stands until an attribute gives a number. A row is passed on only when both
    // score and cost are 0 or more, so a row where either number stays negative is dropped.
    int score = -1;
    int cost = -1;
    XmlReadNonEmptyIntAttr(child, "Value", score);
    XmlReadNonEmptyIntAttr(child, "Cost", cost);
    // SetCost takes the cost first and the score second, the reverse of the attribute order.
    if (score >= 0 && cost >= 0) table.SetCost(cost, score);
  }
}

void WritePointMethod(const RGPointMethod& row, xmlNs* ns, xmlNode* parent) {
  xmlNode* node = XmlAddChild(parent, ns, "PointMethod");
  XmlSetInt(node, "Mult", row.Multiplier);
  XmlSetInt(node, "MinRoll", row.MinRoll);
  XmlSetInt(node, "MaxRoll", row.MaxRoll);
  XmlSetInt(node, "NumDice", row.Dice);
  XmlSetInt(node, "SizeDice", row.Sides);
  XmlSetInt(node, "Discards", row.Discards);
  XmlSetInt(node, "Modifier", row.Modify);
  XmlSetInt(node, "Levels", row.Levels);
  // The ability index is written as its configured stat name, and ReadPointMethod maps the name
  // back with IndexOf. Renaming a stat between save and load therefore changes which ability a row
  // names.
  XmlSetText(node, "Stat", NameAtOrNone(ConfiguredStatNames(), row.Ability));
  XmlSetInt(node, "StatMod", row.ModifierMult);
  XmlSetInt(node, "StatBonus", row.BonusMult);
  XmlSetInt(node, "StatValue", row.ValueMult);
  XmlSetText(node, "Other", row.Other);
}

void WriteMethod(const RGMethod& method, xmlNs* ns, xmlNode* parent) {
  xmlNode* node = XmlAddChild(parent, ns, "Method");
  XmlSetText(node, "Name", method.Name);
  for (const RGPointMethod& row : method.Rows) WritePointMethod(row, ns, node);
}

void WriteMethods(const RGMethods& table, xmlNs* ns, xmlNode* parent) {
  xmlNode* node = XmlAddChild(parent, ns, "Methods");
  // The table's name goes into "Class". For owned tables, WriteOwnedMethods sets it to the owner's
  // name, and ReadRoutedMethods routes on it.
  XmlSetText(node, "Class", table.Name);
  for (const RGMethod& method : table.Items) WriteMethod(method, ns, node);
}

void ReadPointMethod(xmlDoc*, RGPointMethod& row, xmlNs*, xmlNode* element) {
  if (!element) return;
  XmlReadNonEmptyIntAttr(element, "Mult", row.Multiplier);
  XmlReadNonEmptyIntAttr(element, "MinRoll", row.MinRoll);
  XmlReadNonEmptyIntAttr(element, "MaxRoll", row.MaxRoll);
  XmlReadNonEmptyIntAttr(element, "NumDice", row.Dice);
  XmlReadNonEmptyIntAttr(element, "SizeDice", row.Sides);
  XmlReadNonEmptyIntAttr(element, "Discards", row.Discards);
  XmlReadNonEmptyIntAttr(element, "Modifier", row.Modify);
  XmlReadNonEmptyIntAttr(element, "Levels", row.Levels);
  std::string value;
  if (XmlGetNonEmptyAttr(element, value, "Stat")) row.Ability = ConfiguredStatNames().IndexOf(value);
  XmlReadNonEmptyIntAttr(element, "StatMod", row.ModifierMult);
  XmlReadNonEmptyIntAttr(element, "StatBonus", row.BonusMult);
  XmlReadNonEmptyIntAttr(element, "StatValue", row.ValueMult);
  ReadText(element, "Other", row.Other);
}

void ReadMethod(xmlDoc* doc, RGMethod& method, xmlNs* ns, xmlNode* element) {
  if (!element) return;
  ReadText(element, "Name", method.Name);
  for (xmlNode* child = element->children; child; child = child->next) {
    if (!IsSchemaElement(child, "PointMethod", ns)) continue;
    RGPointMethod row;
    ReadPointMethod(doc, row, ns, child);
    method.Rows.push_back(std::move(row));
  }
}

void ReadMethods(xmlDoc* doc, RGMethods& table, xmlNs* ns, xmlNode* element) {
  if (!element) return;
  ReadText(element, "Class", table.Name);
  for (xmlNode* child = element->children; child; child = child->next) {
    if (!IsSchemaElement(child, "Method", ns)) continue;
    RGMethod method;
    ReadMethod(doc, method, ns, child);
    // A method is kept only when a custom point of the same name exists, and with no configuration
    // loaded none is kept. A second method with a name already in the table is dropped, so the
    // first one wins.
    if (!gConfigData || gConfigData->CustomPoints.FindByName(method.Name) < 0) continue;
    if (table.FindByName(method.Name) >= 0) continue;
    table.Items.push_back(std::move(method));
  }
}

void WriteOwnedMethods(const TConfigData& config, xmlNs* ns, xmlNode* parent) {
  auto write = [ns, parent](const RGMethods& table, const std::string& owner, bool race) {
    if (table.Empty()) return;
    // The copy carries the owner's name, so the stored table's own name is left unchanged.
    RGMethods named = table;
    named.Name = owner;
    WriteMethods(named, ns, parent);
    // xmlGetLastChild picks the "Methods" element that WriteMethods just appended. Classes get no
    // "Owner", which the reader treats as a class.
    if (race) XmlSetText(xmlGetLastChild(parent), "Owner", "Race");
  };
  for (const class_data& cls : config.Classes) write(cls.PointMethods, cls.Name, false);
  for (const race_data& race : config.Races) write(race.PointMethods, race.Name, true);
}

void ReadRoutedMethods(xmlDoc* doc, TConfigData& config, xmlNs* ns, xmlNode* element) {
  if (!element) return;
  std::string owner;
  std::string kind;
  XmlGetNonEmptyAttr(element, owner, "Class");
  XmlGetAttr(element, kind, "Owner");
  // A race table needs "Class" set and "Owner" exactly "Race". When the race is not found, the
  // element is dropped rather than falling back to another table.
  if (!owner.empty() && kind == "Race") {
    if (race_data* race = config.RaceByName(owner)) {
      ReadMethods(doc, race->PointMethods, ns, element);
      race->PointMethods.Name = race->Name;
      race->PointMethods.Kind = RGMethods::kRaceKind;
    }
    return;
  }
  // Name and kind are set after reading, tying the table to the class found. A name that matches
  // no class falls through to the configuration's own table.
  if (class_data* cls = owner.empty() ? nullptr : config.ClassByName(owner, false)) {
    ReadMethods(doc, cls->PointMethods, ns, element);
    cls->PointMethods.Name = cls->Name;
    cls->PointMethods.Kind = RGMethods::kClassKind;
    return;
  }
  // An empty "Class" also lands here.
  ReadMethods(doc, config.PointMethods, ns, element);
}
