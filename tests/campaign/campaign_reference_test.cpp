/*
 * Tests how a campaign reference is written to and read back from tagged text, how it resolves
 * against a campaign, and how EditReference fills it in through the fake UI's queued list picks. A
 * reference is a kind number with an optional link name and an optional group name. The last two
 * tests cover intercom messages: fields split at each tilde, and a length cap counted in
 * characters rather than bytes.
 */
#include "campaign/campaign_reference.h"

#include "campaign/campaign.h"
#include "campaign/reference_choice.h"
#include "platform/tagged_reader.h"
#include "rules/config_data.h"
#include "tests/campaign/campaign_fixture.h"

namespace {

// Builds a reader over the text and lets ReadText consume it. The text must start at the kind
// line, after any opening tag.
RGCampaignReference Read(const std::string& text) {
  platform::TaggedReader in(text);
  RGCampaignReference reference;
  reference.ReadText(in);
  return reference;
}

}  // namespace

TEST(CampaignReferenceText, WritesOnlyTheTextsItHas) {
  std::string bare;
  RGCampaignReference().WriteText(bare);
  // A default reference has kind 0 and no link or group, so only the kind line sits between the
  // tags.
  EXPECT_EQ(bare, "<reference>\n0\n<\\reference>\n");

  std::string full;
  RGCampaignReference(2, "Crypt", "Bog Barrow").WriteText(full);
  EXPECT_EQ(full, "<reference>\n2\n<link>\nCrypt\n<group>\nBog Barrow\n<\\reference>\n");
  // The opening "<reference>" line is cut off first, because ReadText starts reading at the kind
  // line.
  const RGCampaignReference back = Read(full.substr(full.find('\n') + 1));
  EXPECT_EQ(back.kind, 2);
  EXPECT_EQ(back.link, "Crypt");
  EXPECT_EQ(back.group, "Bog Barrow");
}

TEST(CampaignReferenceText, ReadingStopsAtAnEmptyLineOrTheEndTagAndKeepsTheLastText) {
  struct Case {
    const char* text;
    int kind;
    std::optional<std::string> link;
    std::optional<std::string> group;
  };
  // Tags match in any case, and a later <link> replaces an earlier one. An empty line or the end
  // tag ends the block, so the <group> and <link> after them are never read. Only the leading
  // number of the kind line counts, and unknown lines are skipped.
  const Case cases[] = {
      {"3 rest of line\n<link>\nInn\n\n<group>\nNever\n", 3, "Inn", std::nullopt},
      {"4\n<GROUP>\nRoad\n<LINK>\nFirst\n<link>\nSecond\n<\\REFERENCE>\n<link>\nAfter\n", 4, "Second", "Road"},
      {"1\nstray line\n<link>\nKeep\n", 1, "Keep", std::nullopt},
      {"x\n<link>\nA\n", 0, "A", std::nullopt},   // a damaged kind is no reference; the block goes on
      {"99\n<link>\nB\n", 0, "B", std::nullopt},  // so is a kind past the list
      {"-1\n<\\reference>\n", 0, std::nullopt, std::nullopt},
      {"5\n<link>\n", 5, "", std::nullopt},       // the text ends early
  };
  for (const Case& c : cases) {
    const RGCampaignReference r = Read(c.text);
    EXPECT_EQ(r.kind, c.kind) << c.text;
    EXPECT_EQ(r.link, c.link) << c.text;
    EXPECT_EQ(r.group, c.group) << c.text;
  }
  // Lines are read to 511 characters.
  const RGCampaignReference longLink = Read("1\n<link>\n" + std::string(600, 'q') + "\n");
  ASSERT_TRUE(longLink.link);
  EXPECT_EQ(longLink.link->size(), 511u);
}

// Kind 1 finds a dungeon by link, and kind 2 finds a room by link inside the dungeon named by
// group. Kind 3 finds an encounter group, kind 4 an encounter by link inside the group named by
// group, and kind 5 a configuration table. Kinds 0, 6 and -1 find nothing.
TEST_F(CampaignTest, ReferencesResolveByKindAndNameIgnoringCase) {
  Campaign campaign;
  campaign.AddDungeon("Bog Barrow");
  campaign.Dungeons.items[0].rooms[3].SetName("Crypt");
  campaign.EncounterGroups.Add(Group("Fen Road", 2));
  Campaign other;

  Dungeon* barrow = &campaign.Dungeons.items[0];
  DungeonRoom* crypt = &barrow->rooms[3];
  RGAdventureEncounters* road = campaign.EncounterGroups.At(0);
  RGEncounterTable* level2 = gConfigData->FindEncounterTable("Level 2");

  struct Case {
    int kind;
    std::optional<std::string> link;
    std::optional<std::string> group;
    const void* found;
  };
  const Case cases[] = {
      {0, "Bog Barrow", std::nullopt, nullptr},
      {1, "bog barrow", std::nullopt, barrow},
      {1, std::nullopt, "Bog Barrow", nullptr},
      {1, "Missing", std::nullopt, nullptr},
      {2, "CRYPT", "Bog Barrow", crypt},
      {2, "Crypt", std::nullopt, nullptr},  // no dungeon named
      {2, "Crypt", "Missing", nullptr},
      {3, "fen road", std::nullopt, road},
      {3, "", std::nullopt, nullptr},
      {4, "Fen Road 2", "FEN ROAD", road->At(1)},
      {4, "Fen Road 2", std::nullopt, nullptr},
      {4, "Fen Road 2", "Other", nullptr},
      {5, "level 2", std::nullopt, level2},
      {5, "Level 99", std::nullopt, nullptr},
      {6, "Bog Barrow", std::nullopt, nullptr},
      {-1, "Bog Barrow", std::nullopt, nullptr},
  };
  for (const Case& c : cases) {
    const RGCampaignReference reference(c.kind, c.link, c.group);
    const RGReferenceTarget target = reference.Resolve(campaign);
    // Takes the first target pointer that is set, in this fixed order. Each case expects at most
    // one pointer to be set.
    const void* found = target.dungeon     ? static_cast<const void*>(target.dungeon)
                        : target.room      ? static_cast<const void*>(target.room)
                        : target.group     ? static_cast<const void*>(target.group)
                        : target.encounter ? static_cast<const void*>(target.encounter)
                                           : static_cast<const void*>(target.table);
    EXPECT_EQ(found, c.found) << "kind " << c.kind << " " << c.link.value_or("-") << " / " << c.group.value_or("-");
    EXPECT_EQ(static_cast<bool>(target), c.found != nullptr);
    // A campaign without that content finds nothing but the configuration's tables.
    if (c.kind != 5) {
      // Kind 5 is skipped here because its tables come from gConfigData, which the empty campaign
      // shares.
      EXPECT_FALSE(reference.Resolve(other));
    }
  }
}

// EditReference always asks for a type first. The list that follows depends on the type, and a
// room or an encounter needs a second list after its dungeon or group.
TEST_F(CampaignTest, EditReferenceSetsTheChosenKindAndOnlyTheNamesItUses) {
  Campaign campaign;
  campaign.AddDungeon("Bog Barrow");
  campaign.AddDungeon("Sunken Keep");
  campaign.Dungeons.items[1].rooms[2].SetName("Well Room");
  campaign.EncounterGroups.Add(Group("Fen Road", 2));
  campaign.EncounterGroups.Add(Group("Old Mill", 3));

  struct Case {
    std::vector<int> picks;  // the positions chosen, one per list; -1 cancels
    int kind;
    std::optional<std::string> link;
    std::optional<std::string> group;
    std::vector<std::string> captions;  // the lists shown, in order
  };
  const std::optional<std::string> oldLink = "Old link", oldGroup = "Old group";
  // Picks {4, 1, 2} choose Encounter, then "Old Mill" at index 1, then its third encounter. Kinds
  // 1, 3 and 5 set only the link and keep the old group.
  const Case cases[] = {
      {{1, 1}, 1, "Sunken Keep", oldGroup, {"Reference Type Selection", "Dungeon Selection"}},
      {{2, 1, 2}, 2, "Well Room", "Sunken Keep", {"Reference Type Selection", "Dungeon Selection", "Dungeon Selection"}},
      {{3, 1}, 3, "Old Mill", oldGroup, {"Reference Type Selection", "Locale Selection"}},
      {{4, 1, 2}, 4, "Old Mill 3", "Old Mill",
       {"Reference Type Selection", "Locale Selection", "Encounter Selection"}},
      {{5, 1}, 5, "Level 2", oldGroup, {"Reference Type Selection", "Encounter Table Selection"}},
      // "None", a cancel at any step and a list without entries leave the reference as it was.
      {{0}, 4, oldLink, oldGroup, {"Reference Type Selection"}},
      {{-1}, 4, oldLink, oldGroup, {"Reference Type Selection"}},
      {{2, 0, -1}, 4, oldLink, oldGroup, {"Reference Type Selection", "Dungeon Selection", "Dungeon Selection"}},
      {{4, -1}, 4, oldLink, oldGroup, {"Reference Type Selection", "Locale Selection"}},
  };
  for (const Case& c : cases) {
    ui.calls.clear();
    // Each InputBox call takes the next answer in order, and -1 answers as a cancel.
    ui.pickAnswers.assign(c.picks.begin(), c.picks.end());
    RGCampaignReference reference(4, oldLink, oldGroup);
    EditReference(reference, campaign);
    const std::string label = "picks starting " + std::to_string(c.picks.front());
    EXPECT_EQ(reference.kind, c.kind) << label;
    EXPECT_EQ(reference.link, c.link) << label;
    EXPECT_EQ(reference.group, c.group) << label;
    std::vector<std::string> captions;
    for (const platform::UiCall& call : ui.CallsOf("InputBox")) captions.push_back(call.caption);
    EXPECT_EQ(captions, c.captions) << label;
  }
  // The lists hold the names in their order, unsorted, under their own questions.
  ui.calls.clear();
  // Picking Dungeon Room, then Sunken Keep, then cancelling the room list leaves the default
  // reference at kind 0.
  ui.pickAnswers.assign({2, 1, -1});
  RGCampaignReference reference;
  EditReference(reference, campaign);
  const auto lists = ui.CallsOf("InputBox");
  ASSERT_EQ(lists.size(), 3u);
  EXPECT_EQ(lists[0].text, "Choose the Reference Type:");
  EXPECT_EQ(lists[0].items, (std::vector<std::string>{"None", "Dungeon", "Dungeon Room", "Locales", "Encounter",
                                                      "Encounter Table"}));
  EXPECT_EQ(lists[1].items, (std::vector<std::string>{"Bog Barrow", "Sunken Keep"}));
  EXPECT_EQ(lists[2].text, "Choose the Dungeon Room Reference:");
  EXPECT_EQ(lists[2].items.at(2), "Well Room");
  // The room list's question names the chosen kind, and its entries stay in room order, so "Well
  // Room" is index 2.
  EXPECT_EQ(lists[2].flags, 0u);
  EXPECT_EQ(reference.kind, 0);
}

// Field n is the text between the nth and (n+1)th tildes, counted from 0. The output is
// overwritten even when the field is missing, as the false cases show.
TEST(IntercomFields, FieldsAreSplitAtEachTilde) {
  struct Case {
    const char* message;
    int n;
    bool found;
    const char* field;
  };
  const Case cases[] = {
      {"A~B~C~", 0, true, "A"},   {"A~B~C~", 1, true, "B"}, {"A~B~C~", 2, true, "C"},
      {"A~B~C~", 3, false, "~"},  {"A~B~C", 2, false, "~C"}, {"~~x~", 1, true, ""},
      {"~~x~", 2, true, "x"},     {"no tilde", 0, false, "no tilde"}, {"", 0, false, ""},
      {"A~B~", -1, false, "~"},
  };
  for (const Case& c : cases) {
    std::string out = "old";
    EXPECT_EQ(GetIntercomField(c.message, c.n, out), c.found) << c.message << " " << c.n;
    EXPECT_EQ(out, c.field) << c.message << " " << c.n;
  }
}

// Appending swaps each '~' in the name for '-' and then adds a closing '~', so a name can never
// add a field.
TEST(IntercomFields, SentNamesCannotShiftTheFieldsOrOverflowTheMailbox) {
  std::string message;
  ASSERT_TRUE(AppendIntercomField(message, "Room~7"));
  ASSERT_TRUE(AppendIntercomField(message, "Bog Barrow"));
  EXPECT_EQ(message, "Room-7~Bog Barrow~");
  std::string field;
  ASSERT_TRUE(GetIntercomField(message, 1, field));
  EXPECT_EQ(field, "Bog Barrow");

  // A message carries 1023 characters; "é" is one of them, though two bytes.
  std::string full = std::string(1017, 'x') + "\xC3\xA9~";
  const std::string before = full;
  // "x"×1017 + "é~" is 1019 characters. Adding "abcd~" would make 1024 characters, past the 1023
  // allowed, so the message is left untouched.
  EXPECT_FALSE(AppendIntercomField(full, "abcd"));
  EXPECT_EQ(full, before);
  // "abc~" brings the message to exactly 1023 characters, which is 1024 bytes because "é" takes
  // two bytes.
  EXPECT_TRUE(AppendIntercomField(full, "abc"));
  EXPECT_EQ(full.size(), 1024u);
}
