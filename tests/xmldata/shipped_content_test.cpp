// What the program ships is Open Game Content of the System Reference
// Document 3.5: every creature of the shipped creature file is one of its
// monster stat blocks (kept by name in tests/data), one of the variants its
// entries describe, or one of its templates applied to a character built by
// its rules; a stat block keeps its organization; no shipped file but the
// licence names what its legal section keeps back; and the Open Game License
// ships with it.
#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <cstdint>
#include <filesystem>
#include <optional>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "platform/case_fold.h"
#include "platform/text_file.h"
#include "tests/support/vellumar_test.h"

namespace fs = std::filesystem;

namespace {

std::string TextOf(const fs::path& path) {
  std::optional<std::string> bytes = platform::ReadFileBytes(path);
  EXPECT_TRUE(bytes) << path;
  return bytes.value_or(std::string());
}

// The words of a name, lower case and sorted: "Snake, Tiny Viper" and
// "Tiny Viper Snake" are one name written two ways.
using NameWords = std::vector<std::string>;
NameWords WordsOf(const std::string& name) {
  std::string text = platform::FoldCase(name);
  for (char& c : text)
    if (c == ',' || c == '(' || c == ')') c = ' ';
  std::istringstream in(text);
  NameWords words;
  for (std::string word; in >> word;) words.push_back(word);
  std::sort(words.begin(), words.end());
  return words;
}

// "1st-Level Warrior": the class part of a sample character's name.
bool IsClassLevel(const std::string& text, std::string& className) {
  const std::size_t dash = text.find("-Level ");
  if (dash == std::string::npos || dash < 3 || !std::isdigit(static_cast<unsigned char>(text[0]))) return false;
  className = text.substr(dash + 7);
  return true;
}

// Every way the file may write a stat block's name: its words in any order; a
// name after a group heading without the heading ("Angel, Solar" as "Solar");
// a race's sample character as the race alone or the race and its class
// ("Drow, 1st-Level Warrior" as "Drow" or "Drow Warrior").
std::set<NameWords> SrdNameForms(const std::vector<std::string>& names) {
  std::set<NameWords> forms;
  for (const std::string& name : names) {
    forms.insert(WordsOf(name));
    const std::size_t comma = name.find(", ");
    if (comma == std::string::npos) continue;
    const std::string head = name.substr(0, comma);
    const std::string tail = name.substr(comma + 2);
    std::string className;
    if (IsClassLevel(tail, className)) {
      forms.insert(WordsOf(head));
      forms.insert(WordsOf(head + " " + className));
    } else {
      forms.insert(WordsOf(tail));
    }
  }
  return forms;
}

std::vector<std::string> SrdMonsterNames() {
  std::istringstream in(TextOf(TestDataPath("srd_monster_names.txt")));
  std::vector<std::string> names;
  for (std::string line; std::getline(in, line);) {
    if (!line.empty() && line.back() == '\r') line.pop_back();
    if (!line.empty() && line[0] != '#') names.push_back(line);
  }
  return names;
}

// The creatures of the shipped creature file: each name, as its start tag gives
// it, with the text of its element.
struct ShippedCreatureText {
  std::string name;
  std::string element;
};
std::vector<ShippedCreatureText> ShippedCreatureTexts() {
  const std::string text = TextOf(fs::path(VELLUMAR_SOURCE_DATA) / "Creatures.xml");
  const std::string tag = "<vmxml:Creature Name=\"";
  std::vector<ShippedCreatureText> creatures;
  for (std::size_t at = text.find(tag); at != std::string::npos;) {
    const std::size_t name = at + tag.size();
    const std::size_t next = text.find(tag, name);
    creatures.push_back({text.substr(name, text.find('"', name) - name), text.substr(at, next - at)});
    at = next;
  }
  return creatures;
}

std::vector<std::string> ShippedCreatureNames() {
  std::vector<std::string> names;
  for (const ShippedCreatureText& creature : ShippedCreatureTexts()) names.push_back(creature.name);
  return names;
}

// The text of the race's "Organization" note, empty when it has none.
std::string OrganizationOf(const std::string& element) {
  const std::size_t race = element.find("<vmxml:Race ");
  const std::size_t note = element.find("<vmxml:Note Title=\"Organization\"", race);
  if (race == std::string::npos || note == std::string::npos) return {};
  const std::string open = "<vmxml:Body>";
  const std::size_t body = element.find(open, note);
  if (body == std::string::npos || body > element.find("</vmxml:Note>", note)) return {};
  const std::size_t start = body + open.size();
  std::string text = element.substr(start, element.find("</vmxml:Body>", start) - start);
  text.erase(0, text.find_first_not_of(" \t\r\n"));
  return text;
}

// Shipped names that stand for a stat block written another way, or for a
// variant an SRD entry describes within its own stat block's entry.
struct SrdNameAlias {
  const char* shipped;
  const char* srd;
};
constexpr SrdNameAlias kSrdNameAliases[] = {
    {"Hell Hound", "Hellhound"},
    {"Orca Whale", "Orca"},
    {"Megaraptor Skeleton", "Advanced Megaraptor Skeleton"},
    {"Werebear (Brown Bear Form)", "Werebear, Bear Form"},
    // The aquatic gargoyle of the gargoyle's entry.
    {"Kapoacinth", "Gargoyle"},
};

// The hydra's entry gives a fire and a cold variant of every hydra.
std::string HydraOfVariant(const std::string& name) {
  for (const char* variant : {"Pyrohydra", "Cryohydra"}) {
    const std::size_t at = name.find(variant);
    if (at != std::string::npos) return name.substr(0, at) + "Hydra";
  }
  return name;
}

// Templates of the SRD applied to a character of its rules, as the data's
// README says of each.
const char* const kSrdTemplateCreatures[] = {"Lich", "Vampire"};

// What the SRD's legal section keeps back from Open Game Content: product
// names, the publisher, worlds, planes and creatures (lower case). Words its
// plane names share with Open Game Content ("abyssal", "celestial", a spell's
// "sigil") are matched only in the full names.
const char* const kWithheldTerms[] = {
    "beholder", "gauth", "carrion crawler", "tanar'ri", "baatezu", "displacer", "githyanki", "githzerai",
    "mind flayer", "illithid", "umber hulk", "yuan-ti", "slaad", "dungeons & dragons", "dungeons &amp; dragons",
    "d&d", "d&amp;d", "player's handbook", "dungeon master", "monster manual", "d20 system", "wizards of the coast",
    "forgotten realms", "faer\xC3\xBBn", "faerun", "underdark", "red wizard", "city of union", "ysgard",
    "chaos of limbo", "depths of pandemonium", "layers of the abyss", "carceri", "waste of hades", "gehenna",
    "baator", "acheron", "mechanus", "kingdoms of arcadia", "heavens of celestia", "bytopia", "fields of elysium",
    "beastlands", "arborea", "outlands", "lady of pain", "book of exalted deeds", "book of vile darkness"};

// The Open Game License's own text names its publisher; it ships whole.
const char* const kLicenceFile = "OGL-1.0a.txt";

}  // namespace

TEST(ShippedContentTest, EveryCreatureIsAnSrdStatBlockVariantOrTemplate) {
  const std::vector<std::string> srd = SrdMonsterNames();
  ASSERT_EQ(srd.size(), 566u);
  const std::set<NameWords> forms = SrdNameForms(srd);
  const std::set<std::string> srdNames(srd.begin(), srd.end());
  for (const SrdNameAlias& alias : kSrdNameAliases) EXPECT_EQ(srdNames.count(alias.srd), 1u) << alias.srd;

  const fs::path readmeFile = fs::path(VELLUMAR_SOURCE_DATA) / "README-rules.md";
  const std::string readme = platform::FoldCase(TextOf(readmeFile));
  const std::vector<std::string> shipped = ShippedCreatureNames();
  ASSERT_FALSE(shipped.empty());
  for (const std::string& name : shipped) {
    std::string srdName = HydraOfVariant(name);
    for (const SrdNameAlias& alias : kSrdNameAliases)
      if (name == alias.shipped) srdName = alias.srd;
    if (forms.count(WordsOf(srdName)) > 0) continue;
    const bool isTemplate = std::find(std::begin(kSrdTemplateCreatures), std::end(kSrdTemplateCreatures), name) !=
                            std::end(kSrdTemplateCreatures);
    if (isTemplate) {
      EXPECT_NE(readme.find("the " + platform::FoldCase(name) + " template"), std::string::npos)
          << name << " is kept as a template creature, which the data's README does not say";
      continue;
    }
    ADD_FAILURE() << name << " has no stat block in the SRD";
  }
}

// Every SRD stat block gives how the creature is met (alone, in pairs, in bands
// of so many); a shipped creature that is one keeps it in its race's
// "Organization" note.
TEST(ShippedContentTest, EverySrdStatBlockKeepsItsOrganization) {
  const std::set<NameWords> forms = SrdNameForms(SrdMonsterNames());
  int checked = 0;
  for (const ShippedCreatureText& creature : ShippedCreatureTexts()) {
    std::string srdName = HydraOfVariant(creature.name);
    for (const SrdNameAlias& alias : kSrdNameAliases)
      if (creature.name == alias.shipped) srdName = alias.srd;
    if (forms.count(WordsOf(srdName)) == 0) continue;
    ++checked;
    EXPECT_FALSE(OrganizationOf(creature.element).empty()) << creature.name << " has no organization";
  }
  EXPECT_GT(checked, 500);
}

// Forms that the matching of names must tell apart: a name of the rules that
// is no stat block, or only part of one, finds none.
TEST(ShippedContentTest, NameFormsMatchOnlyWholeStatBlockNames) {
  const std::set<NameWords> forms =
      SrdNameForms({"Snake, Tiny Viper", "Drow, 1st-Level Warrior", "Human Warrior Skeleton", "Angel, Solar"});
  struct Case {
    const char* name;
    bool found;
  } const cases[] = {{"Tiny Viper", true},     {"Viper Snake Tiny", true}, {"Drow", true},
                     {"Drow Warrior", true},   {"Solar", true},            {"Human Warrior", false},
                     {"Skeleton", false},      {"Drow Cleric", false},     {"Viper", false},
                     {"Warrior", false},       {"Angel", false}};
  for (const Case& c : cases) EXPECT_EQ(forms.count(WordsOf(c.name)) > 0, c.found) << c.name;
}

TEST(ShippedContentTest, NoShippedFileNamesAWithheldTerm) {
  std::vector<fs::path> files = {fs::path(VELLUMAR_SOURCE_DATA) / ".." / "README.md"};
  for (const auto& entry : fs::recursive_directory_iterator(VELLUMAR_SOURCE_DATA))
    if (entry.is_regular_file()) files.push_back(entry.path());
  ASSERT_GT(files.size(), 10u);
  for (const fs::path& file : files) {
    if (file.filename() == kLicenceFile) continue;
    std::string text = platform::FoldCase(TextOf(file));
    // A typographic apostrophe reads as the plain one.
    for (std::size_t at = text.find("\xE2\x80\x99"); at != std::string::npos; at = text.find("\xE2\x80\x99", at))
      text.replace(at, 3, "'");
    for (const char* term : kWithheldTerms)
      EXPECT_EQ(text.find(term), std::string::npos) << file.lexically_normal().string() << " names " << term;
  }
}

// The content ships with the licence it comes under, whole: the published text
// (its length and FNV-1a hash, with no line added) and, in its section 15, the
// notices of the SRD 3.5 and of Vellumar's own Open Game Content.
TEST(ShippedContentTest, TheOpenGameLicenseShipsWholeWithTheContentsNotices) {
  const std::string text = TextOf(fs::path(VELLUMAR_SOURCE_DATA) / kLicenceFile);
  const std::string ours = "Vellumar Copyright 2026, the Vellumar developers.\n\n";
  const std::size_t at = text.find(ours);
  ASSERT_NE(at, std::string::npos);
  const std::string published = text.substr(0, at) + text.substr(at + ours.size());
  std::uint64_t hash = 0xcbf29ce484222325u;
  for (unsigned char c : published) hash = (hash ^ c) * 0x100000001b3u;
  EXPECT_EQ(published.size(), 6487u);
  EXPECT_EQ(hash, 0x8c2b5bd1491d2d45u);

  const char* const inOrder[] = {
      "OPEN GAME LICENSE Version 1.0a\n", "\n1. Definitions:", "\n6.Notice of License Copyright:",
      "\n10. Copy of this License:", "\n15. COPYRIGHT NOTICE\n",
      "\nOpen Game License v 1.0a Copyright 2000, Wizards of the Coast, Inc.\n",
      "\nSystem Reference Document Copyright 2000-2003, Wizards of the Coast, Inc.; Authors Jonathan Tweet,",
      "based on original material by E. Gary Gygax and Dave Arneson.\n", "\nVellumar Copyright 2026, the Vellumar developers.\n",
      "\nEND OF LICENSE\n"};
  std::size_t from = 0;
  for (const char* piece : inOrder) {
    const std::size_t found = text.find(piece, from);
    EXPECT_NE(found, std::string::npos) << piece;
    if (found != std::string::npos) from = found;
  }
  EXPECT_EQ(text.rfind("END OF LICENSE\n"), text.size() - 15);
}
