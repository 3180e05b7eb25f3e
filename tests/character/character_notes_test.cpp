// A character's descriptive notes, custom notes and numbered log.
#include <string>
#include <vector>

#include "character/character.h"
#include "platform/clock.h"
#include "tests/character/character_fixture.h"

namespace {

using CharacterNotesTest = CharacterTest;

// This collects the top-level note titles in order, so tests can compare both which notes exist
// and their sequence.
std::vector<std::string> Titles(const character& c) {
  std::vector<std::string> titles;
  for (const RGDungeonNote& n : c.Notes) titles.push_back(n.Title);
  return titles;
}

TEST_F(CharacterNotesTest, DescriptiveNotesAreReplacedByCategory) {
  character c("Noted");
  EXPECT_EQ(c.GetEyes(), nullptr);
  c.SetDefaultHair();
  // A second call replaces the Hair note rather than adding one, as the four titles below show.
  c.SetDefaultHair();
  c.SetDefaultEyes();
  c.SetDefaultPlayer();
  c.SetDefaultHomeland();
  c.SetHomeland("Misty Vale");
  EXPECT_EQ(Titles(c), (std::vector<std::string>{"Hair", "Eyes", "Player", "Homeland"}));
  EXPECT_EQ(*c.GetHair(), "Normal");
  EXPECT_EQ(*c.GetEyes(), "Normal");
  EXPECT_EQ(*c.GetPlayer(), "New Player");
  EXPECT_EQ(*c.GetHomeland(), "Misty Vale");
  const RGDungeonNote& hair = c.Notes[0];
  // Flags holds the note's category: the Beard note below is given 1, Hair's value, and so counts
  // as a hair note.
  EXPECT_EQ(hair.Flags, 1u);
  EXPECT_EQ(hair.MaxLength, 80);
  EXPECT_EQ(c.Notes[3].Flags, 32u);

  // A note found by its category, whatever its title; only the first of a category is replaced.
  c.Notes[0].Title = "Mane";
  RGDungeonNote second;
  second.Title = "Beard";
  second.Text = "Braided";
  second.Flags = 1;
  c.Notes.AddNote(second, "None", true);
  // The first hair-category note, renamed "Mane", is removed and a new Hair note is appended.
  // Beard is now first of its category, so GetHair returns its text.
  c.SetDefaultHair();
  EXPECT_EQ(Titles(c), (std::vector<std::string>{"Eyes", "Player", "Homeland", "Beard", "Hair"}));
  EXPECT_EQ(*c.GetHair(), "Braided");
}

TEST_F(CharacterNotesTest, LogEntriesAreNumberedAndRenumbered) {
  character c("Diarist");
  std::vector<std::int64_t> stamps;
  for (int hour = 0; hour < 3; ++hour) {
    // Fixing the clock an hour apart gives each log entry a known stamp.
    platform::SetFixedTime(1700000000 + hour * 3600);
    stamps.push_back(1700000000 + hour * 3600);
    c.AddLogEntry();
  }
  c.AddCustomNote();
  c.AddCustomNote();
  ASSERT_EQ(c.Notes.Count(), 4);
  EXPECT_EQ(c.Notes[3].Title, "Custom Note");
  EXPECT_EQ(c.Notes[3].Text, "New Custom Note");
  for (int i = 0; i < 3; ++i) {
    const RGDungeonNote& entry = c.Notes[static_cast<std::size_t>(i)];
    // Log titles are "Log Entry N: " followed by the note's own formatted time, with N counting
    // from 1.
    EXPECT_EQ(entry.Title, "Log Entry " + std::to_string(i + 1) + ": " + entry.FormatTime());
    EXPECT_EQ(entry.TimeStamp, stamps[static_cast<std::size_t>(i)]);
    EXPECT_EQ(entry.Text, "New Log Entry");
    EXPECT_EQ(entry.Flags, 8u);
  }

  EXPECT_TRUE(c.DeleteNote(c.Notes[0].Title));
  EXPECT_FALSE(c.DeleteNote("No Such Note"));
  // After the first entry is deleted, renumbering calls the two remaining entries 1 and 2, keeping
  // the stamps of the original second and third.
  c.RenumberLogEntries();
  ASSERT_EQ(c.Notes.Count(), 3);
  for (int i = 0; i < 2; ++i) {
    const RGDungeonNote& entry = c.Notes[static_cast<std::size_t>(i)];
    EXPECT_EQ(entry.Title, "Log Entry " + std::to_string(i + 1) + ": " + entry.FormatTime());
    EXPECT_EQ(entry.TimeStamp, stamps[static_cast<std::size_t>(i + 1)]);
  }
  EXPECT_NE(c.Notes[0].Title, c.Notes[1].Title);
}

TEST_F(CharacterNotesTest, DeleteNoteFindsSubNotes) {
  character c("Nested");
  c.AddCustomNote();
  RGDungeonNote child;
  child.Title = "Old Wound";
  c.Notes[0].ChildNotes().AddNote(child, "None", true);
  // The search reaches child notes and matches the title in lower case. It removes only the child,
  // leaving the parent custom note.
  EXPECT_TRUE(c.DeleteNote("old wound"));
  EXPECT_EQ(c.Notes[0].GetChildCount(), 0);
  EXPECT_EQ(c.Notes.Count(), 1);
}

}  // namespace
