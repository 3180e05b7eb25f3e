// The shipped creatures' organizations, special attacks and qualities, attack
// riders and speeds where they once strayed from the SRD, read as the program
// reads the creature file.
#include <string>
#include <vector>

#include "creatures/creature.h"
#include "creatures/monster_stats.h"
#include "rules/notes.h"
#include "tests/xmldata/shipped_creatures_fixture.h"

namespace {

// A creature's organization: the SRD's groups with their sizes, each a piece of
// the note; a `whole` note is the one piece and nothing more.
struct Organization {
  // Exact creature name passed to SelectByName; it also labels every failure through SCOPED_TRACE.
  const char* name;
  // Each piece must occur somewhere in the note as a plain substring, so a piece may stop
  // mid-group, as "squad (9-16" does, to match text that goes on to list leaders. When whole is
  // set, only front() is also compared against the entire note.
  std::vector<const char*> pieces;
  // Off by default, so most rows only check containment and tolerate extra groups beyond the
  // listed ones.
  bool whole = false;
  // Substrings that must not appear anywhere in the note. Defaulted empty so rows can end after
  // pieces or whole.
  std::vector<const char*> absent = {};
};

// A creature's special attacks and qualities by name: those it has and those it lacks.
struct Abilities {
  // Exact creature name to select; also the trace label.
  const char* name;
  // Feature names that must match a race feature's Name exactly, not as a substring.
  std::vector<const char*> has;
  // Names that must match no feature exactly. Because matching is whole-name, a scorpion row can
  // require "Constrict 1d2-4" and forbid "Constrict": a bare feature fails while the
  // damage-bearing one passes.
  std::vector<const char*> lacks = {};
};

// Linear scan of the race's feature list with case-sensitive, whole-string comparison; returns
// false when nothing matches, including for an empty list.
bool HasFeature(const RGCreature& creature, const std::string& name) {
  for (const RGClassFeature& feature : creature.race->Features)
    if (feature.Name == name) return true;
  return false;
}

}  // namespace

class ShippedCreatureAbilitiesTest : public ShippedCreaturesFixture {
 protected:
  // The named creature as read, without building its character.
  const RGCreature& Read(const char* name) {
    // EXPECT rather than ASSERT: a failed selection is reported with the name, and the test goes
    // on through the remaining rows.
    EXPECT_TRUE(db_->SelectByName(name)) << name;
    return *db_->CurrentCreature();
  }
};

// Four table-driven checks run in turn on read creatures: organization notes, special attacks and
// qualities, attack riders, then the mummy lord's prepared spells and two speed strings.
TEST_F(ShippedCreatureAbilitiesTest, OrganizationsAbilitiesAndSpeedsAreTheSrdOnes) {
  const Organization organizations[] = {
      {"Abyssal Greater Basilisk", {"Solitary", "colony (3-6)"}},
      {"Bat Swarm", {"Solitary", "flight (2-4 swarms)", "colony (11-20 swarms)"}},
      // Animated objects: Tiny ones come four together, Small ones in pairs, larger alone.
      {"Tiny Animated Object", {"Group (4)"}, true},
      {"Small Animated Object", {"Pair"}, true},
      {"Medium Animated Object", {"Solitary"}, true},
      {"Large Animated Object", {"Solitary"}, true},
      {"Huge Animated Object", {"Solitary"}, true},
      {"Gargantuan Animated Object", {"Solitary"}, true},
      {"Colossal Animated Object", {"Solitary"}, true},
      {"Duergar Warrior",
       {"Team (2-4)", "squad (9-16", "three 3rd-level sergeants", "3rd-8th level", "clan (20-80",
        "25% noncombatants", "sergeant for every 5 adults", "3-6 6th-level lieutenants", "1-4 9th-level captains"}},
      {"Elasmosaurus", {"Solitary", "pair", "herd (5-8)"}},
      {"Elder Xorn", {"Solitary", "pair", "party (6-11)"}, false, {"cluster"}},
      {"Greater Barghest", {"Solitary", "pack (3-6)"}},
      {"Hellwasp Swarm", {"fright (2-4 swarms)", "terror (5-8 swarms)"}},
      {"Horned Devil", {"Solitary", "team (2-4)", "squad (6-10)"}, false, {"pair"}},
      {"Huge Monstrous Scorpion", {"Solitary", "colony (2-5)"}},
      {"Huge Monstrous Spider", {"Solitary", "colony (2-5)"}},
      {"Ice Devil", {"team (2-4)", "squad (6-10)", "troupe (1-2 ice devils", "7-12 bearded devils", "1-4 bone devils"}},
      {"Lammasu", {"Solitary"}, true},
      {"Magmin", {"gang (2-4)", "squad (6-10)"}},
      {"Shadow Mastiff", {"pair", "pack (5-12)"}},
      {"Small Monstrous Scorpion", {"Colony (2-5)", "swarm (6-11)"}},
      {"Small Monstrous Centipede", {"Colony (2-5)", "swarm (6-11)"}},
      {"Spider Eater", {"Solitary"}, true},
      {"Erinyes", {"Solitary"}, true},
      {"Rakshasa", {"Solitary"}, true},
      {"Svirfneblin Warrior",
       {"Company (2-4)", "squad (11-20", "two 3rd-level lieutenants", "band (30-50", "sergeant for every 20 adults",
        "five 5th-level lieutenants", "three 7th-level captains", "2-5 Medium earth elementals"}},
      {"Grimlock", {"Gang (2-4)", "pack (10-20)", "tribe (10-60", "3rd-5th level for every 10 adults"}, false,
       {"cluster"}},
      {"Vrock", {"pair", "gang (3-5)", "squad (6-10)"}},
      {"Pit Fiend", {"team (3-4)", "troupe (1-2 pit fiends", "2-5 horned devils", "2-5 barbed devils"}},
      {"Tiefling", {"pair", "gang (3-4)"}, false, {"team"}},
      {"Shrieker", {"Solitary", "patch (3-5)"}},
      {"Violet Fungus", {"patch (2-4)", "mixed patch (2-4 violet fungi", "3-5 shriekers"}},
      {"Mohrg", {"gang (2-4)", "mob (2-4", "5-10 zombies"}},
      {"Porpoise", {"Solitary", "pair", "school (3-20)"}, false, {"pod"}},
      {"Darkmantle", {"pair", "clutch (3-9)", "swarm (6-15)"}},
      {"Drow Warrior",
       {"Squad (2-4)", "patrol (5-8", "two 2nd-level sergeants", "band (20-50", "10% noncombatants",
        "2nd-level sergeant for every 5 adults", "2d4 6th-level lieutenants", "1d4 9th-level captains"}},
      {"Werewolf Lord (Human Form)", {"pack (1-2 werewolf lords", "2-4 werewolves", "5-8 wolves"}},
      {"Werewolf Lord (Hybrid Form)", {"pack (1-2 werewolf lords", "2-4 werewolves", "5-8 wolves"}},
      {"Werewolf Lord (Dire Wolf Form)", {"pack (1-2 werewolf lords", "2-4 werewolves", "5-8 wolves"}},
      {"Derro",
       {"Team (2-4)", "squad (5-8 plus 1 3rd-level sorcerer)", "band (11-20", "30% noncombatants",
        "3 3rd-level sorcerers", "1 sorcerer of 5th-8th level"},
       false,
       {"leader"}},
      {"Glabrezu", {"troupe (1 glabrezu", "1 succubus", "2-5 vrocks"}},
      // Night hags gather only with their own kind, each on her nightmare.
      {"Night Hag", {"mounted (1 plus 1 nightmare)", "covey (3 plus 3 nightmares"}, false, {"any kind", "1-3"}},
      {"Green Hag", {"covey (3 hags of any kind", "1-8 ogres", "1-4 evil giants"}},
      {"Annis", {"covey (3 hags of any kind", "1-8 ogres", "1-4 evil giants"}},
      {"Noble Salamander", {"noble party (9-14)"}, false, {"flamebrothers", "average"}},
  };
  // Every failure inside the loop body carries the row's creature name.
  for (const Organization& o : organizations) {
    SCOPED_TRACE(o.name);
    // Looks up the race note titled "Organization"; Find gives null when the creature has none.
    const RGDungeonNote* note = Read(o.name).race->Notes.Find("Organization");
    // A missing note counts as one failure and skips the row, since the checks below dereference
    // it.
    if (!note) {
      ADD_FAILURE() << "no organization";
      continue;
    }
    if (o.whole) {
      // Trailing CR/LF are dropped before the exact comparison: for "Solitary\r\n" the last other
      // character is at index 7, so substr(0, 8) yields "Solitary". Any other trailing text makes
      // the comparison fail.
      EXPECT_EQ(note->Text.substr(0, note->Text.find_last_not_of("\r\n") + 1), o.pieces.front());
    }
    // The failing piece is streamed so a row with several pieces shows which one is missing.
    for (const char* piece : o.pieces) EXPECT_NE(note->Text.find(piece), std::string::npos) << piece;
    // Guards against text that must not appear, such as "cluster" for Elder Xorn or "pair" for
    // Horned Devil.
    for (const char* piece : o.absent) EXPECT_EQ(note->Text.find(piece), std::string::npos) << piece;
  }

  // Rows list features by exact name; the second list, when given, is what the creature must not
  // carry.
  const Abilities abilities[] = {
      {"Gray Render", {"Improved grab", "Rend 2d6+9"}},
      {"Giant Squid", {"Constrict 1d6+8"}},
      {"Noble Salamander", {"Constrict 2d8+3 plus 1d8 fire"}},  // its tail slap's damage and fire
      {"Leonal", {"Rake 1d6+8"}},
      {"Violet Fungus", {"Poison"}, {"Rot"}},
      {"Abyssal Greater Basilisk", {"Petrifying gaze (Fortitude DC 21)"}},
      {"Wererat (Hybrid Form)", {"Curse of lycanthropy", "Disease"}},
      {"Drow Warrior", {"Poison", "Spell-like abilities"}},
      // An oversized weapon is the cloud giant's, not the storm giant's.
      {"Storm Giant", {"Spell-like abilities"}, {"Oversized weapon"}},
      {"Cloud Giant", {"Oversized weapon"}},
      {"Giant Praying Mantis", {"Improved grab"}, {"Squeeze"}},
      {"Formian Taskmaster", {"Dominate monster", "Dominated creature", "Poison"}},
      {"Phasm",
       {"Alternate form", "Amorphous", "Resilient", "Scent", "Telepathy 100 ft.", "Tremorsense 60 ft."},
       {"Darkvision 60 ft.", "Shapechange"}},
      {"Retriever", {"Fast healing 5"}},
      {"Delver", {"Immunity to acid"}},
      {"Digester", {"Darkvision 60 ft.", "Immunity to acid", "Low-light vision", "Scent"}},
      {"Porpoise", {"Blindsight 120 ft."}, {"Blindsense 120 ft."}},
      {"Ettin", {"Low-light vision", "Superior two-weapon fighting"}, {"Darkvision 90 ft."}},
      {"Xill", {"Darkvision 60 ft.", "Planewalk", "Spell resistance 21"}},
      {"Lantern Archon", {"Magic circle against evil"}},
      {"Nixie", {"Water breathing"}},
      {"Ethereal Filcher", {"Darkvision 60 ft.", "Detect magic", "Ethereal jaunt"}},
      {"Young Adult Red Dragon Skeleton", {"Immunity to cold and fire"}},
      {"Couatl", {"Ethereal jaunt"}, {"Etherealness"}},
      {"Aranea", {"Change shape"}, {"Alternate form"}},
      {"Efreeti", {"Change size"}, {"Change shape"}},
      {"Barbed Devil", {"Spell-like abilities", "See in darkness"}},
      {"Pegasus", {"Spell-like abilities", "Scent"}},
      {"Wereboar (Human Form)", {"Ferocity"}},
      {"Wereboar (Hybrid Form)", {"Ferocity"}},
      // A skeleton keeps these of the creature it was.
      {"Ettin Skeleton", {"Superior two-weapon fighting"}},
      {"Cloud Giant Skeleton", {"Oversized weapon"}},
      // A monstrous scorpion constricts for its claw's damage.
      {"Tiny Monstrous Scorpion", {"Constrict 1d2-4"}, {"Constrict"}},
      {"Small Monstrous Scorpion", {"Constrict 1d3-1"}, {"Constrict"}},
      {"Medium Monstrous Scorpion", {"Constrict 1d4+1"}, {"Constrict"}},
      {"Huge Monstrous Scorpion", {"Constrict 1d8+6"}, {"Constrict"}},
      {"Gargantuan Monstrous Scorpion", {"Constrict 2d6+10"}, {"Constrict"}},
      {"Colossal Monstrous Scorpion", {"Constrict 2d8+12"}, {"Constrict"}},
      {"Ravid", {"Positive energy lash"}, {"Positive energy"}},
  };
  for (const Abilities& a : abilities) {
    SCOPED_TRACE(a.name);
    // Read selects the creature without building a character, so only what the file reader sets on
    // the race is checked.
    const RGCreature& creature = Read(a.name);
    // HasFeature is called once per name, so each missing one is reported on its own.
    for (const char* name : a.has) EXPECT_TRUE(HasFeature(creature, name)) << name;
    for (const char* name : a.lacks) EXPECT_FALSE(HasFeature(creature, name)) << name;
  }

  // What an attack carries besides its damage.
  struct Rider {
    // Creature whose attacks are searched.
    const char* creature;
    // Attack name, compared exactly with each attack's name.
    const char* attack;
    // Text the attack's other field must equal exactly, e.g. "poison" for the violet fungus
    // tentacle.
    const char* other;
  };
  // Rider{...} is spelled out on each element so the braced list deduces as an initializer_list of
  // Rider.
  for (const Rider& r : {Rider{"Violet Fungus", "Tentacle", "poison"}, Rider{"Wererat (Hybrid Form)", "Bite", "disease"}}) {
    const RGCreature& creature = Read(r.creature);
    // Keeps "no attack of that name" apart from "wrong rider". Every attack of the name is
    // checked, so duplicates must all carry the rider.
    bool found = false;
    for (const RGCreatureAttack& attack : creature.attacks.Items) {
      if (attack.name != r.attack) continue;
      found = true;
      EXPECT_EQ(attack.other, r.other) << r.creature;
    }
    // Fails when no attack had the name at all.
    EXPECT_TRUE(found) << r.creature;
  }

  // The mummy lord's cleric spells, slot by slot at the levels that once strayed.
  const RGDungeonNote* spells = Read("Mummy Lord").race->Notes.Find("Spells Prepared");
  // ASSERT ends the test here, because the loop below dereferences the note.
  ASSERT_NE(spells, nullptr);
  // Each piece is a whole slot line up to its semicolon, asterisks included, so any added, dropped
  // or misspelled spell in that level fails the search.
  for (const char* piece : {"2nd: bull's strength, death knell*, hold person, resist energy, silence, spiritual weapon;",
                            "3rd: animate dead*, deeper darkness, dispel magic, invisibility purge, searing light;",
                            "4th: air walk, dismissal, divine power, giant vermin, spell immunity*;"})
    EXPECT_NE(spells->Text.find(piece), std::string::npos) << piece;

  // The storm giant's breastplate slows its swimming too.
  EXPECT_NE(Read("Storm Giant").stats->speed.find("35 ft., swim 30 ft. in breastplate"), std::string::npos);
  // Both the armoured land and swim figures and the unarmoured swim speed must appear in the same
  // speed string.
  EXPECT_NE(Read("Storm Giant").stats->speed.find("swim 40 ft."), std::string::npos);
  // The mummy lord's speed must carry its armoured figure as written.
  EXPECT_NE(Read("Mummy Lord").stats->speed.find("15 ft. in half-plate armor"), std::string::npos);
}
