// Every record of the shipped configuration written to XML and read back into
// an empty configuration, compared record by record.
#include <filesystem>
#include <memory>
#include <sstream>
#include <string>

#include "rules/config_data.h"
#include "tests/xmldata/xml_test_support.h"
#include "xmldata/xml_config.h"

namespace {

// Runs a record through the given writer into a string, so records that have no equality of their
// own can be compared by the text they write; `write` is called once with the stream and the
// record.
template <class Record, class Write>
std::string TextOf(const Record& record, Write write) {
  std::ostringstream out;
  write(out, record);
  return out.str();
}

// Every record of `o` has come back equal in `b`, in the same order.
void ExpectSameRecords(const TConfigData& b, const TConfigData& o) {
  // `b` is the configuration read back and `o` the original; plain lists and tables compare
  // directly with `==`.
  EXPECT_EQ(b.StatNames, o.StatNames);
  EXPECT_EQ(b.StatAbbrevs, o.StatAbbrevs);
  EXPECT_EQ(b.SaveNames, o.SaveNames);
  EXPECT_EQ(b.AlignmentNames, o.AlignmentNames);
  EXPECT_EQ(b.Languages, o.Languages);
  EXPECT_EQ(b.ExclusiveLanguages, o.ExclusiveLanguages);
  EXPECT_EQ(b.DamageCategories, o.DamageCategories);
  EXPECT_EQ(b.CreatureTypes, o.CreatureTypes);
  // Coins are compared by the text each side writes, not field by field.
  EXPECT_EQ(TextOf(b.Coins, [](std::ostream& out, const RGCoins& c) { c.Write(out); }),
            TextOf(o.Coins, [](std::ostream& out, const RGCoins& c) { c.Write(out); }));
  EXPECT_EQ(b.CustomPoints.Items, o.CustomPoints.Items);
  EXPECT_EQ(b.PointBuyTable.Rows, o.PointBuyTable.Rows);
  EXPECT_EQ(b.PointBuyTable.PointName, o.PointBuyTable.PointName);
  EXPECT_EQ(b.PointMethods, o.PointMethods);

  // A size mismatch stops the test here, before the indexed loop below could read past the end of
  // `b.Objects`. Each side is written by its own configuration's writer, and the streamed name
  // tells which record differs.
  ASSERT_EQ(b.Objects.size(), o.Objects.size());
  for (std::size_t i = 0; i < o.Objects.size(); ++i)
    EXPECT_EQ(TextOf(b.Objects[i], [&](std::ostream& out, const Obj_Data& r) { b.WriteObject(out, r); }),
              TextOf(o.Objects[i], [&](std::ostream& out, const Obj_Data& r) { o.WriteObject(out, r); }))
        << o.Objects[i].Name;
  ASSERT_EQ(b.Feats.Items.size(), o.Feats.Items.size());
  for (std::size_t i = 0; i < o.Feats.Items.size(); ++i)
    EXPECT_EQ(TextOf(b.Feats.Items[i], [](std::ostream& out, const FeatData& r) { r.Write(out); }),
              TextOf(o.Feats.Items[i], [](std::ostream& out, const FeatData& r) { r.Write(out); }))
        << o.Feats.Items[i].Name;
  ASSERT_EQ(b.Skills.size(), o.Skills.size());
  for (std::size_t i = 0; i < o.Skills.size(); ++i)
    EXPECT_EQ(TextOf(b.Skills[i], [&](std::ostream& out, const RGSkillClass& r) { b.WriteSkill(out, r); }),
              TextOf(o.Skills[i], [&](std::ostream& out, const RGSkillClass& r) { o.WriteSkill(out, r); }))
        << o.Skills[i].Name;
  ASSERT_EQ(b.Classes.size(), o.Classes.size());
  for (std::size_t i = 0; i < o.Classes.size(); ++i) {
    // `was` is the original class and `now` the one read back, both at the same position.
    const class_data& was = o.Classes[i];
    const class_data& now = b.Classes[i];
    EXPECT_EQ(TextOf(now, [&](std::ostream& out, const class_data& r) { b.WriteClass(out, r); }),
              TextOf(was, [&](std::ostream& out, const class_data& r) { o.WriteClass(out, r); }))
        << was.Name;
    // What the text form cannot hold.
    EXPECT_EQ(now.SpellsKnownTable, was.SpellsKnownTable) << was.Name;
    EXPECT_EQ(now.SpellsPerDayTable, was.SpellsPerDayTable) << was.Name;
    EXPECT_EQ(now.Spells, was.Spells) << was.Name;
    EXPECT_EQ(now.Progressions, was.Progressions) << was.Name;
  }
  ASSERT_EQ(b.Races.size(), o.Races.size());
  for (std::size_t i = 0; i < o.Races.size(); ++i) {
    EXPECT_EQ(TextOf(b.Races[i], [&](std::ostream& out, const race_data& r) { b.WriteRace(out, r); }),
              TextOf(o.Races[i], [&](std::ostream& out, const race_data& r) { o.WriteRace(out, r); }))
        << o.Races[i].Name;
    EXPECT_EQ(b.Races[i].Names, o.Races[i].Names) << o.Races[i].Name;
  }
  // As they are written: a generator's category position is worked out by the configuration, not kept.
  EXPECT_EQ(TextOf(b.ListGens, [](std::ostream& out, const RGListGenCollection& r) { r.WriteText(out); }),
            TextOf(o.ListGens, [](std::ostream& out, const RGListGenCollection& r) { r.WriteText(out); }));
  // The count is checked beside the text, so generators that write nothing still count.
  EXPECT_EQ(b.ListGens.Count(), o.ListGens.Count());
  EXPECT_EQ(TextOf(b.Professions, [](std::ostream& out, const RGProfessions& r) { r.WriteText(out); }),
            TextOf(o.Professions, [](std::ostream& out, const RGProfessions& r) { r.WriteText(out); }));
  // `At` returns a pointer that is dereferenced below, so the counts must match before the loop
  // runs.
  ASSERT_EQ(b.Domains.Count(), o.Domains.Count());
  for (int i = 0; i < o.Domains.Count(); ++i) {
    const RGDomain& was = *o.Domains.At(i);
    const RGDomain& now = *b.Domains.At(i);
    EXPECT_EQ(TextOf(now, [](std::ostream& out, const RGDomain& r) { r.WriteText(out); }),
              TextOf(was, [](std::ostream& out, const RGDomain& r) { r.WriteText(out); }))
        << was.Name;
    // Alignments and spells are compared directly as well as through the written text.
    EXPECT_EQ(now.AcceptableAlignments, was.AcceptableAlignments) << was.Name;
    EXPECT_EQ(now.Spells, was.Spells) << was.Name;
  }
  EXPECT_EQ(TextOf(b.Deities, [](std::ostream& out, const RGDeities& r) { r.WriteText(out); }),
            TextOf(o.Deities, [](std::ostream& out, const RGDeities& r) { r.WriteText(out); }));
  EXPECT_EQ(TextOf(b.Tables, [](std::ostream& out, const RGTableCollection& r) { r.WriteText(out); }),
            TextOf(o.Tables, [](std::ostream& out, const RGTableCollection& r) { r.WriteText(out); }));
  EXPECT_EQ(TextOf(b.Charts, [](std::ostream& out, const RGCharts& r) { r.WriteText(out); }),
            TextOf(o.Charts, [](std::ostream& out, const RGCharts& r) { r.WriteText(out); }));
  EXPECT_EQ(TextOf(b.SpellCharts, [](std::ostream& out, const RGCharts& r) { r.WriteText(out); }),
            TextOf(o.SpellCharts, [](std::ostream& out, const RGCharts& r) { r.WriteText(out); }));
  EXPECT_EQ(TextOf(b.MagicTables, [](std::ostream& out, const RGMagicTables& r) { r.WriteText(out); }),
            TextOf(o.MagicTables, [](std::ostream& out, const RGMagicTables& r) { r.WriteText(out); }));
}

// Adds nothing to `XmlDataTest`; `TempPath` and `Errors` used below come from that base.
class DefaultConfigRoundTripTest : public XmlDataTest {};

TEST_F(DefaultConfigRoundTripTest, EveryRecordComesBackEqual) {
  // Loads the shipped text configuration into the global `gConfigData`, which the XML writers
  // below read from.
  ASSERT_TRUE(gConfigData->ReadTextConfig(std::string(VELLUMAR_SOURCE_DATA) + "/default.vmc", true));
  // Takes ownership of the loaded configuration. `gConfigData` can then point at a fresh one while
  // the original survives for comparison and is freed when the test ends.
  std::unique_ptr<TConfigData> original(gConfigData);
  const TConfigData& o = *original;
  // Floors on the record counts make a load that yields next to nothing fail here, instead of
  // passing trivially when two empty configurations match.
  ASSERT_GT(o.Skills.size(), 10u);
  ASSERT_GT(o.Classes.size(), 5u);
  ASSERT_GT(o.Races.size(), 3u);
  ASSERT_GT(o.Objects.size(), 10u);

  // Written while the original is the configuration, as the writer runs.
  NewSchemaDoc written;
  // Every kind of record is written as a direct child of this one root, which is the only level
  // the `each` reader below walks.
  xmlNs* ns = written.ns;
  xmlNode* root = written.root;
  gXmlConfig.WriteStats(ns, root);
  gXmlConfig.WriteSaves(ns, root);
  gXmlConfig.WriteAlignments(ns, root);
  gXmlConfig.WriteLanguages(o.Languages, "Languages", ns, root);
  gXmlConfig.WriteLanguages(o.ExclusiveLanguages, "Exclusive-Languages", ns, root);
  gXmlConfig.WriteDamageCategories(o.DamageCategories, "Damage-Categories", ns, root);
  for (const RGCreatureType& t : o.CreatureTypes.Rows) gXmlConfig.WriteCreatureType(t, ns, root, false);
  gXmlConfig.WriteCoins(o.Coins, "Standard", ns, root);
  for (const RGCustomPoint& p : o.CustomPoints) gXmlConfig.WriteCustomPoint(p, ns, root);
  gXmlConfig.WritePointBuy(o.PointBuyTable, ns, root);
  gXmlConfig.WriteMethods(o.PointMethods, ns, root);
  for (const Obj_Data& object : o.Objects) gXmlConfig.WriteObject(object, ns, root, false);
  for (const FeatData& feat : o.Feats.Items) gXmlConfig.WriteFeat(feat, ns, root, false);
  for (const RGSkillClass& skill : o.Skills) gXmlConfig.WriteSkill(skill, ns, root, false);
  // Classes and races go through the non-const `original`, because `WriteClass` and
  // `WriteRaceElement` take non-const references.
  for (class_data& cls : original->Classes) gXmlConfig.WriteClass(cls, ns, root, false);
  for (race_data& race : original->Races) gXmlConfig.WriteRaceElement(race, ns, root, false);
  for (const RGListGen& gen : o.ListGens) gXmlConfig.WriteListGen(gen, ns, root, false);
  for (const Profession& p : o.Professions) gXmlConfig.WriteProfession(p, ns, root, false);
  gXmlConfig.WriteDomains(o.Domains, ns, root, false);
  for (const RGDeity& d : o.Deities) gXmlConfig.WriteDeity(d, ns, root, false);
  for (const RGTableGroup& g : o.Tables.Groups) gXmlConfig.WriteTableGroup(g, ns, root, false);
  for (const RGChart& c : o.Charts) gXmlConfig.WriteChart(c, ns, root, false);
  for (const RGChart& c : o.SpellCharts) gXmlConfig.WriteSpellChart(c, ns, root, false);
  for (const RGMagicSpecials& t : o.MagicTables.Tables) gXmlConfig.WriteMagicTable(t, ns, root, false);
  // The document goes to disk and is parsed back, so the comparison covers what actually reaches
  // the file rather than the in-memory tree.
  ASSERT_TRUE(SaveXmlDocument(written.doc.get(), TempPath("whole.xml")));

  // A fresh, empty configuration becomes the global, since readers such as `ReadStats` fill
  // `gConfigData`. `b` names it for the readers that take an explicit target.
  gConfigData = new TConfigData;
  TConfigData& b = *gConfigData;
  XmlDocPtr doc = ParseXmlFile(TempPath("whole.xml")).doc;
  ASSERT_TRUE(doc);
  // The namespace is looked up in the parsed document, because `written.ns` belongs to the other
  // tree.
  xmlNs* backNs = FindSchemaNamespace(doc.get());
  // Calls `read` on each root child whose schema name matches, in file order. Records of one kind
  // therefore come back in the order they were written, which the index-by-index comparison relies
  // on.
  auto each = [&](const char* name, auto read) {
    for (xmlNode* e = xmlDocGetRootElement(doc.get())->children; e; e = e->next)
      if (IsSchemaElement(e, name, backNs)) read(e);
  };
  each("Stats", [&](xmlNode* e) { gXmlConfig.ReadStats(doc.get(), backNs, e); });
  each("Saves", [&](xmlNode* e) { gXmlConfig.ReadSaves(doc.get(), backNs, e); });
  each("Alignments", [&](xmlNode* e) { gXmlConfig.ReadAlignments(doc.get(), backNs, e); });
  each("Languages", [&](xmlNode* e) { gXmlConfig.ReadLanguages(doc.get(), b.Languages, backNs, e); });
  each("Exclusive-Languages", [&](xmlNode* e) { gXmlConfig.ReadLanguages(doc.get(), b.ExclusiveLanguages, backNs, e); });
  each("Damage-Categories", [&](xmlNode* e) { gXmlConfig.ReadDamageCategories(doc.get(), b.DamageCategories, backNs, e); });
  // Cleared so the only rows are those read back; rows the new configuration started with would
  // otherwise sit ahead of them and break the size and order checks.
  b.CreatureTypes.Clear();
  each("Creature-Type", [&](xmlNode* e) {
    RGCreatureType t;
    gXmlConfig.ReadCreatureType(doc.get(), t, backNs, e);
    b.CreatureTypes.Rows.push_back(t);
  });
  each("Coins", [&](xmlNode* e) { gXmlConfig.ReadCoins(doc.get(), b.Coins, backNs, e); });
  each("CustomPoint", [&](xmlNode* e) {
    RGCustomPoint p;
    gXmlConfig.ReadCustomPoint(doc.get(), p, backNs, e);
    b.CustomPoints.AddUnique(p);
  });
  each("PointBuy", [&](xmlNode* e) { gXmlConfig.ReadPointBuy(doc.get(), b.PointBuyTable, backNs, e); });
  each("Methods", [&](xmlNode* e) { gXmlConfig.ReadMethods(doc.get(), b.PointMethods, backNs, e); });
  each("Object", [&](xmlNode* e) {
    Obj_Data object;
    gXmlConfig.ReadObject(doc.get(), object, backNs, e);
    b.Objects.push_back(std::move(object));
  });
  each("Feat", [&](xmlNode* e) {
    FeatData feat;
    gXmlConfig.ReadFeat(doc.get(), feat, backNs, e);
    b.Feats.Items.push_back(std::move(feat));
  });
  each("Skill", [&](xmlNode* e) {
    RGSkillClass skill;
    gXmlConfig.ReadSkill(doc.get(), skill, backNs, e);
    b.Skills.push_back(std::move(skill));
  });
  each("Class", [&](xmlNode* e) {
    // The placeholder names are what the class keeps unless `ReadClass` sets them, so a missing
    // name would show up as a mismatch.
    class_data cls("new class", "new");
    gXmlConfig.ReadClass(doc.get(), cls, backNs, e);
    b.Classes.push_back(std::move(cls));
  });
  each("Race", [&](xmlNode* e) {
    race_data race("new race");
    gXmlConfig.ReadRace(doc.get(), race, backNs, e);
    b.Races.push_back(std::move(race));
  });
  each("List-Gen", [&](xmlNode* e) {
    RGListGen gen;
    gXmlConfig.ReadListGen(doc.get(), gen, backNs, e);
    b.ListGens.Add(std::move(gen));
  });
  each("Profession", [&](xmlNode* e) {
    Profession p;
    gXmlConfig.ReadProfession(doc.get(), p, backNs, e);
    b.Professions.Add(p);
  });
  each("Domain", [&](xmlNode* e) {
    RGDomain d("New");
    gXmlConfig.ReadDomain(doc.get(), d, backNs, e);
    b.Domains.Add(std::move(d));
  });
  each("Deity", [&](xmlNode* e) {
    RGDeity d;
    gXmlConfig.ReadDeity(doc.get(), d, backNs, e);
    b.Deities.Add(std::move(d));
  });
  each("Table-Group", [&](xmlNode* e) {
    RGTableGroup g;
    gXmlConfig.ReadTableGroup(doc.get(), g, backNs, e);
    b.Tables.Groups.push_back(std::move(g));
  });
  each("Chart", [&](xmlNode* e) {
    RGChart c;
    gXmlConfig.ReadChart(doc.get(), c, backNs, e);
    b.Charts.Items.push_back(std::move(c));
  });
  each("SpellChart", [&](xmlNode* e) {
    RGChart c;
    gXmlConfig.ReadSpellChart(doc.get(), c, backNs, e);
    b.SpellCharts.Items.push_back(std::move(c));
  });
  each("Magic-Table", [&](xmlNode* e) {
    RGMagicSpecials t;
    gXmlConfig.ReadMagicTable(doc.get(), t, backNs, e);
    b.MagicTables.AddTable(std::move(t));
  });

  // Read-back first and original second, matching the parameter order `ExpectSameRecords` expects.
  ExpectSameRecords(b, o);
}

// This time the configuration is written through the program's own main-file writer, which splits
// records into sub-folders beside the main file; it is then read back from the main file and from
// an expanded single file.
TEST_F(DefaultConfigRoundTripTest, MainFileWithSubFilesReadsBackEveryRecord) {
  ASSERT_TRUE(gConfigData->ReadTextConfig(std::string(VELLUMAR_SOURCE_DATA) + "/default.vmc", true));
  const std::filesystem::path folder = TempPath("Rules");
  std::filesystem::create_directories(folder);
  const std::string mainPath = (folder / "Default.xml").string();
  // The writer takes the path set here; `WriteMainConfig` is called with no path of its own.
  RGXMLConfig::SetConfigPath(mainPath);
  ASSERT_TRUE(gXmlConfig.WriteMainConfig(true));
  EXPECT_EQ(gXmlConfig.FileName(), mainPath);
  // Each sub-folder named here must exist after writing the main file.
  for (const char* sub : {"Skills", "Feats", "Objects", "Classes", "Races", "Deities", "Creatures"})
    EXPECT_TRUE(std::filesystem::is_directory(folder / sub)) << sub;
  // As in the first test, the original is kept alive and owned here while the global is replaced.
  std::unique_ptr<TConfigData> original(gConfigData);

  gConfigData = new TConfigData;
  // Cleared for the same reason as in the first test: only rows read from the files may be
  // present.
  gConfigData->CreatureTypes.Clear();
  RGXMLConfig::SetConfigPath(mainPath);
  // Setting a different name first means the check below passes only if `ReadMainConfig` sets the
  // file name to the path it read.
  gXmlConfig.SetFileName("Other.xml");
  // `ReadMainConfig` reports success as 1.
  ASSERT_EQ(gXmlConfig.ReadMainConfig(mainPath), 1);
  EXPECT_EQ(gXmlConfig.FileName(), mainPath);
  // Writing races may ask the name generator for samples, which tests do not install.
  for (const std::string& error : Errors()) EXPECT_EQ(error.find("XML"), std::string::npos) << error;
  ExpectSameRecords(*gConfigData, *original);
  EXPECT_EQ(gConfigData->RuleSetName, original->RuleSetName);
  // These collections are checked only by count, not record by record.
  EXPECT_EQ(gConfigData->GeneralAffects.Count(), original->GeneralAffects.Count());
  EXPECT_EQ(gConfigData->Materials.Count(), original->Materials.Count());
  EXPECT_EQ(gConfigData->StandardFeatures.Count(), original->StandardFeatures.Count());
  EXPECT_EQ(gConfigData->Demographics.Count(), original->Demographics.Count());

  // The expanded single file holds the same records.
  ASSERT_EQ(gXmlConfig.BuildExpanded(mainPath, "Expanded.xml"), 1);
  // Frees the configuration read from the split files; the original is still owned by `original`.
  delete gConfigData;
  gConfigData = new TConfigData;
  gConfigData->CreatureTypes.Clear();
  RGXMLConfig::SetConfigPath(mainPath);
  // Reading the expanded file must give the same records as reading the main file with its
  // sub-folders.
  ASSERT_EQ(gXmlConfig.ReadMainConfig((folder / "Expanded.xml").string()), 1);
  ExpectSameRecords(*gConfigData, *original);
}

}  // namespace
