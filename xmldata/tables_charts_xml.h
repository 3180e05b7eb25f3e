#pragma once
// Random table groups and charts in sub-files of the folder Tables, and spell
// charts in sub-files of the folder Spells.
#include <libxml/tree.h>

#include "generators/charts.h"
#include "generators/random_tables.h"
#include "rules/rg_strings.h"

void WriteTableGroup(const RGTableGroup& group, xmlNs* ns, xmlNode* parent, bool subFile);
// The "TableFile" element of one table, and the "TableRoll" of one entry.
void WriteTable(const RGTableClass& table, xmlNs* ns, xmlNode* parent);
void WriteTableRoll(const RGTableRoll& roll, xmlNs* ns, xmlNode* parent);
// Adds each "Table" or "TableFile" whose name the group lacks.
void ReadTableGroup(xmlDoc* doc, RGTableGroup& group, xmlNs* ns, xmlNode* element);
void ReadTable(xmlDoc* doc, RGTableClass& table, xmlNs* ns, xmlNode* element);

void WriteChart(const RGChart& chart, xmlNs* ns, xmlNode* parent, bool subFile);
// The same chart element under the name "SpellChart", in a document of the spells kind.
void WriteSpellChart(const RGChart& chart, xmlNs* ns, xmlNode* parent, bool subFile);
// Columns given after rows pad those rows with "--".
void ReadChart(xmlDoc* doc, RGChart& chart, xmlNs* ns, xmlNode* element);
void ReadSpellChart(xmlDoc* doc, RGChart& chart, xmlNs* ns, xmlNode* element);
// The texts of the row's "Cell" children in order; a cell without text keeps
// its place as an empty text, so later cells stay in their columns.
void ReadChartCells(xmlDoc* doc, RGStrings& cells, xmlNs* ns, xmlNode* element);
