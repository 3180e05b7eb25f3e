/*
 * Two opt-in tests print data instead of checking it, and each skips unless its environment
 * variable is set. Dump reads the text configuration named by H14_IN and echoes each UI call
 * recorded while reading to standard error. It then writes the configuration back to the file
 * named by H14_OUT. Records builds one small record of each kind and prints their text to standard
 * output.
 */
#include <gtest/gtest.h>
#include <fstream>
#include <sstream>
#include <cstdlib>
#include <iostream>
#include "rules/config_data.h"
#include "tests/support/vellumar_test.h"
class H14Dump : public VellumarTest {};
TEST_F(H14Dump, Dump) {
  const char* in = std::getenv("H14_IN");
  if (!in) GTEST_SKIP();
  ASSERT_TRUE(gConfigData->ReadTextConfig(in, true));
  for (const auto& call : ui.calls) std::cerr << call.kind << ": " << call.text << "\n";
  std::ostringstream out;
  gConfigData->WriteTextConfig(out);
  std::ofstream(std::getenv("H14_OUT")) << out.str();
}
TEST_F(H14Dump, Records) {
  if (!std::getenv("H14_REC")) GTEST_SKIP();
  std::ostringstream o;
  RGListGen gen; gen.name = "Town Guards"; gen.category = "Military"; gen.rows.push_back(RGListGenItem{}); gen.WriteText(o);
  RGEncounterTable t; t.name = "Forest Low"; t.encounterLevel = 2; t.AddDefaultEntry(); t.WriteText(o);
  RGDeity d("Solanar"); d.Title = "The Bright"; d.WriteText(o);
  // The "GROUP" and "CHART" lines are written ahead of these two records' text, marking where each
  // begins in the output.
  RGTableGroup g; g.Name = "Weather"; RGTableClass tc; tc.AddRoll(RGTableRoll{}); g.AddTable(tc); o << "GROUP\n"; g.WriteText(o);
  RGChart c; c.Name = "Sorcerer Spells"; c.AddColumn("Spell", "None", 0, 10); c.AddColumn("Level", "0", 0, 4); c.AddRow("Light"); o << "CHART\n"; c.WriteText(o);
  RGMagicTables mt; RGMagicSpecials sp; sp.name = "Minor Rings"; sp.Add(RGMagicSpecial{}); mt.AddTable(sp); mt.WriteText(o);
  std::cout << o.str();
}
