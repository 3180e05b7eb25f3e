/*
 * Writes and reads table groups, tables, table rolls, charts and spell charts. Group, chart and
 * spell chart writers either append their element to the parent or hand the same builder to
 * WriteItemSubFile. Groups and charts go to the Tables folder; spell charts go to Spells under a
 * "Spells" root. Readers skip children outside the schema namespace and fill the object passed in,
 * so values already there stay unless the element gives new ones. Spell charts share the chart
 * layout and differ only in their element name.
 */
#include "xmldata/tables_charts_xml.h"

#include <cstdint>
#include <string>

#include "xmldata/sub_file_xml.h"
#include "xmldata/xml_attr.h"
#include "xmldata/xml_namespace.h"

namespace {

// Flags are written as the signed number of the same bits, as they are read.
void ReadFlags(const xmlNode* element, std::uint32_t& field) {
  std::string value;
  // Example: flags 0x80000000 are written as -2147483648 and read back as 0x80000000.
  if (XmlGetNonEmptyAttr(element, value, "Flags")) field = static_cast<std::uint32_t>(XmlAttrToInt(value));
}
void WriteFlags(xmlNode* element, std::uint32_t flags) {
  XmlSetInt(element, "Flags", static_cast<std::int32_t>(flags));
}

void AppendGroupElement(const RGTableGroup& group, xmlNs* ns, xmlNode* parent) {
  xmlNode* node = XmlAddChild(parent, ns, "Table-Group");
  XmlSetText(node, "Name", group.Name);
  WriteFlags(node, group.Flags);
  // Each table becomes a "TableFile" child through WriteTable.
  for (const RGTableClass& table : group.Tables) WriteTable(table, ns, node);
}

void AppendChartElement(const RGChart& chart, const char* elementName, xmlNs* ns, xmlNode* parent) {
  xmlNode* node = XmlAddChild(parent, ns, elementName);
  XmlSetText(node, "Name", chart.Name);
  for (const RGChartColumn& column : chart.Columns) {
    xmlNode* element = XmlAddChild(node, ns, "Column");
    XmlSetText(element, "Name", column.Name);
    XmlSetInt(element, "Type", column.Type);
    XmlSetInt(element, "Width", column.Width);
  }
  for (const RGStrings& row : chart.Rows) {
    xmlNode* element = XmlAddChild(node, ns, "Row");
    // The row's Name is its first cell, but every cell, the first included, is also written as a
    // Cell. ReadChart rebuilds rows from the Cells alone.
    XmlSetText(element, "Name", row.Empty() ? std::string() : row[0]);
    for (const std::string& cell : row) XmlAddTextChild(element, ns, "Cell", cell);
  }
}

}  // namespace

void WriteTableRoll(const RGTableRoll& roll, xmlNs* ns, xmlNode* parent) {
  // The roll's result is the element's text; weight, previous, reroll and flags are attributes.
  xmlNode* node = XmlAddTextChild(parent, ns, "TableRoll", roll.Result);
  XmlSetInt(node, "Weight", roll.Weight);
  XmlSetInt(node, "Prev", roll.Prev);
  XmlSetInt(node, "Reroll", roll.Reroll);
  WriteFlags(node, roll.Flags);
}

void WriteTable(const RGTableClass& table, xmlNs* ns, xmlNode* parent) {
  xmlNode* node = XmlAddChild(parent, ns, "TableFile");
  // The name goes out as "FileName"; ReadTable accepts either "Name" or "FileName".
  XmlSetText(node, "FileName", table.Name);
  xmlNode* stats = XmlAddChild(node, ns, "Statistics");
  XmlSetInt(stats, "NumDice", table.NumDice);
  XmlSetInt(stats, "NumSides", table.NumSides);
  XmlSetInt(stats, "Modifier", table.Modifier);
  XmlSetInt(stats, "Start", table.Start);
  WriteFlags(stats, table.Flags);
  for (const RGTableRoll& roll : table.Rolls) WriteTableRoll(roll, ns, node);
}

void WriteTableGroup(const RGTableGroup& group, xmlNs* ns, xmlNode* parent, bool subFile) {
  if (!subFile) {
    AppendGroupElement(group, ns, parent);
    return;
  }
  // The save result is not returned here. Failed saves are counted for FailedSubFileSaves, and the
  // include stays in the parent either way.
  WriteItemSubFile(parent, "Tables", "Table", group.Name, &group, true,
                   [&group](xmlNs* fileNs, xmlNode* root) { AppendGroupElement(group, fileNs, root); });
}

void ReadTable(xmlDoc*, RGTableClass& table, xmlNs* ns, xmlNode* element) {
  if (!element) return;
  std::string value;
  // "Name" is tried before "FileName". If both are missing or empty, the table keeps its name.
  if (XmlGetNonEmptyAttr(element, value, "Name") || XmlGetNonEmptyAttr(element, value, "FileName"))
    table.Name = value;
  for (xmlNode* child = element->children; child; child = child->next) {
    if (child->type != XML_ELEMENT_NODE || !IsInSchemaNamespace(child, ns)) continue;
    if (XmlNameIs(child, "Statistics")) {
      XmlReadNonEmptyIntAttr(child, "NumDice", table.NumDice);
      XmlReadNonEmptyIntAttr(child, "NumSides", table.NumSides);
      XmlReadNonEmptyIntAttr(child, "Modifier", table.Modifier);
      XmlReadNonEmptyIntAttr(child, "Start", table.Start);
      ReadFlags(child, table.Flags);
    } else if (XmlNameIs(child, "TableRoll")) {
      RGTableRoll roll;
      XmlReadNonEmptyIntAttr(child, "Weight", roll.Weight);
      XmlReadNonEmptyIntAttr(child, "Prev", roll.Prev);
      XmlReadNonEmptyIntAttr(child, "Reroll", roll.Reroll);
      ReadFlags(child, roll.Flags);
      roll.Result = XmlNodeText(child);
      table.Rolls.push_back(std::move(roll));
    }
  }
}

void ReadTableGroup(xmlDoc* doc, RGTableGroup& group, xmlNs* ns, xmlNode* element) {
  if (!element) return;
  std::string value;
  if (XmlGetNonEmptyAttr(element, value, "Name")) group.Name = value;
  ReadFlags(element, group.Flags);
  for (xmlNode* child = element->children; child; child = child->next) {
    // Both "Table" and "TableFile" elements are read as tables.
    if (!IsSchemaElement(child, "Table", ns) && !IsSchemaElement(child, "TableFile", ns)) continue;
    RGTableClass table;
    ReadTable(doc, table, ns, child);
    // Example: two tables named "Loot" in one group keep only the first one read.
    if (group.FindTable(table.Name) < 0) group.AddTable(table);
  }
}

void WriteChart(const RGChart& chart, xmlNs* ns, xmlNode* parent, bool subFile) {
  if (!subFile) {
    AppendChartElement(chart, "Chart", ns, parent);
    return;
  }
  // The chart's own address is what lets SubFilePath tell it apart from another chart with the
  // same safe name.
  WriteItemSubFile(parent, "Tables", "Chart", chart.Name, &chart, true,
                   [&chart](xmlNs* fileNs, xmlNode* root) { AppendChartElement(chart, "Chart", fileNs, root); });
}

void WriteSpellChart(const RGChart& chart, xmlNs* ns, xmlNode* parent, bool subFile) {
  if (!subFile) {
    AppendChartElement(chart, "SpellChart", ns, parent);
    return;
  }
  // Unlike other sub-files, the root is "Spells", the name ReadSpellChartFile requires of a spells
  // file's root.
  WriteItemSubFile(
      parent, "Spells", "SpellChart", chart.Name, &chart, true,
      [&chart](xmlNs* fileNs, xmlNode* root) { AppendChartElement(chart, "SpellChart", fileNs, root); }, "Spells");
}

void ReadChartCells(xmlDoc*, RGStrings& cells, xmlNs* ns, xmlNode* element) {
  // A null element reads no cells. Cells are appended to what the list already holds.
  for (xmlNode* child = element ? element->children : nullptr; child; child = child->next)
    if (IsSchemaElement(child, "Cell", ns)) cells.Add(XmlNodeText(child));
}

void ReadChart(xmlDoc* doc, RGChart& chart, xmlNs* ns, xmlNode* element) {
  if (!element) return;
  std::string value;
  if (XmlGetNonEmptyAttr(element, value, "Name")) chart.Name = value;
  for (xmlNode* child = element->children; child; child = child->next) {
    if (child->type != XML_ELEMENT_NODE || !IsInSchemaNamespace(child, ns)) continue;
    if (XmlNameIs(child, "Column")) {
      RGChartColumn column;
      if (XmlGetNonEmptyAttr(child, value, "Name")) column.Name = value;
      XmlReadNonEmptyIntAttr(child, "Type", column.Type);
      XmlReadNonEmptyIntAttr(child, "Width", column.Width);
      chart.AddColumn(column, "--");
    } else if (XmlNameIs(child, "Row")) {
      RGStrings cells;
      ReadChartCells(doc, cells, ns, child);
      // Rows are added in document order, each built only from its Cell children.
      chart.AddRow(cells);
    }
  }
}

// Spell charts use the chart layout unchanged.
void ReadSpellChart(xmlDoc* doc, RGChart& chart, xmlNs* ns, xmlNode* element) { ReadChart(doc, chart, ns, element); }
