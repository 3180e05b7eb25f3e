/*
 * Checks how a character list turns a character's name into a file path inside its list folder,
 * how entries and lists are found by name, and how a collection is written to the tagged text
 * format and read back. Paths are always made by appending an entry first and then calling
 * SetPathFromName, so the entry is already part of its list and collection when a free file name
 * is chosen. Write and Read are a matched pair. Read consumes the opening collection tag itself,
 * because ReadText is handed the reader just after that line. Files made with Touch sit under the
 * program folder, and their presence makes a name count as taken.
 */
#include "chargen/character_lists.h"

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "platform/folders.h"
#include "rules/program_folders.h"
#include "tests/support/vellumar_test.h"

namespace {

namespace fs = std::filesystem;

class CharacterListTest : public VellumarTest {
 protected:
  // Sets only path and name; every other field of the entry keeps its default until the entry is
  // appended to a list.
  static RGCharListItem Entry(std::string path, std::string name) {
    RGCharListItem entry;
    entry.path = std::move(path);
    entry.name = std::move(name);
    return entry;
  }

  // Captures WriteText into a string so the tests can compare the exact text, including line order
  // and closing tags.
  static std::string Write(const RGCharListCollection& collection) {
    std::ostringstream out;
    collection.WriteText(out);
    return out.str();
  }

  // The text must begin with the collection's opening tag; this helper reads that line and checks
  // it, then lets ReadText take the rest. A wrong first line is reported, but the read still goes
  // on.
  static RGCharListCollection Read(const std::string& text) {
    platform::TaggedReader in(text);
    EXPECT_EQ(in.ReadLine(), "<character list collection>");
    RGCharListCollection collection;
    collection.ReadText(in);
    return collection;
  }

  // The path an entry named so gets in the list.
  static std::string PathFor(RGCharList& list, std::string_view name) {
    // The entry is appended before its path is set, so SetPathFromName can see the entries already
    // in the list and choose a name none of them holds.
    RGCharListItem& entry = list.AppendEntry(RGCharListItem{});
    entry.SetPathFromName(name);
    return entry.path;
  }

  // Creates any missing folders and then the file, so a name whose file is on disk counts as
  // taken.
  static void Touch(const fs::path& file) {
    fs::create_directories(file.parent_path());
    std::ofstream(file) << "<character/>";
  }
};

// The "$p" token is kept as written in the stored path and is only replaced by the program folder
// when FilePath resolves it. The backslashes of the stored form come out as separate path
// components, so the result equals ProgramFolder()/"Characters"/"Ann.xml".
TEST_F(CharacterListTest, ProgramFolderTokenIsStoredAndResolvedIntoTheProgramFolder) {
  RGCharList list;
  list.folder = "$p\\Characters";
  const std::string path = PathFor(list, "Ann");
  EXPECT_EQ(path, "$p\\Characters\\Ann.xml");
  EXPECT_EQ(list.entries[0].FilePath(), platform::ProgramFolder() / "Characters" / "Ann.xml");

  // Every occurrence of the token is expanded, not just a leading one. A path without the token
  // comes back unchanged.
  EXPECT_EQ(ExpandProgramFolderToken("$p/a/$p"), GetProgramFolder() + "/a/" + GetProgramFolder());
  EXPECT_EQ(ExpandProgramFolderToken("/plain/Ann.xml"), "/plain/Ann.xml");

  // A file whose name differs only in case is still found.
  Touch(platform::ProgramFolder() / "characters" / "ANN.XML");
  // Once only a differently cased file exists, FilePath returns that file's spelling on disk
  // rather than the stored spelling.
  EXPECT_EQ(list.entries[0].FilePath(), platform::ProgramFolder() / "characters" / "ANN.XML");
}

// Each character name becomes a single file name. Slashes, backslashes, colons and tabs become
// underscores, while dots and spaces are kept. So "../../escape" becomes ".._.._escape.xml" and
// ".." becomes "...xml", and neither can climb out of the list folder.
TEST_F(CharacterListTest, FileNamesFromNamesStayInTheListFolder) {
  struct Case {
    const char* name;
    const char* path;
  };
  const std::vector<Case> cases = {
      {"../../escape", "$p\\Party\\.._.._escape.xml"},
      {"a/b", "$p\\Party\\a_b.xml"},
      {"a\\b", "$p\\Party\\a_b.xml"},
      {"..", "$p\\Party\\...xml"},
      {"C:x", "$p\\Party\\C_x.xml"},
      {"Tab\tName", "$p\\Party\\Tab_Name.xml"},
      {"Ann Lee", "$p\\Party\\Ann Lee.xml"},
  };
  // Every resolved path must have exactly this parent. It is checked apart from the stored text,
  // so a name that slipped through unchanged still cannot resolve elsewhere.
  const fs::path folder = platform::ProgramFolder() / "Party";
  for (const Case& c : cases) {
    // Each case gets a fresh list, so no earlier case's file makes this one take a number suffix.
    RGCharList list;
    list.folder = "$p\\Party";
    EXPECT_EQ(PathFor(list, c.name), c.path) << c.name;
    EXPECT_EQ(list.entries[0].FilePath().parent_path(), folder) << c.name;
  }
}

// A taken name gets a " (n)" suffix counting up from 2. The clash check ignores case, so "ANN",
// coming after "Ann" and "Ann (2)", becomes "ANN (3)" while keeping its own spelling.
TEST_F(CharacterListTest, AnEntryNeverTakesAnotherEntrysFile) {
  RGCharList list;
  list.folder = "$p\\Characters";
  EXPECT_EQ(PathFor(list, "Ann"), "$p\\Characters\\Ann.xml");
  EXPECT_EQ(PathFor(list, "Ann"), "$p\\Characters\\Ann (2).xml");
  EXPECT_EQ(PathFor(list, "ANN"), "$p\\Characters\\ANN (3).xml");

  // A file already in the folder belongs to someone else.
  Touch(platform::ProgramFolder() / "Characters" / "Bob.xml");
  // No entry is named Bob, but Bob.xml exists on disk, so the first free name is "Bob (2)".
  EXPECT_EQ(PathFor(list, "Bob"), "$p\\Characters\\Bob (2).xml");

  // An entry keeps its own file when its path is made again.
  Touch(platform::ProgramFolder() / "Characters" / "Ann.xml");
  // Ann.xml now exists, but it is entry 0's own path. It is not treated as a clash, so no suffix
  // is added.
  list.entries[0].SetPathFromName("Ann");
  EXPECT_EQ(list.entries[0].path, "$p\\Characters\\Ann.xml");

  // Lists of one collection share their folder.
  RGCharListCollection collection;
  // Both lists use the same folder. The second list's "Cid" gets "(2)" because the first list
  // already holds Cid.xml, so the check covers every list in the collection, not only the list's
  // own entries.
  RGCharList& first = collection.AppendList(RGCharList{});
  first.folder = "$p\\Shared";
  PathFor(first, "Cid");
  RGCharList& second = collection.AppendList(RGCharList{});
  second.folder = "$p\\Shared";
  EXPECT_EQ(PathFor(second, "Cid"), "$p\\Shared\\Cid (2).xml");
}

TEST_F(CharacterListTest, EmptyNamesAndFoldersAsStored) {
  RGCharList list;
  RGCharListItem& entry = list.AppendEntry(Entry("kept.xml", ""));
  // An empty name leaves "kept.xml" as it was instead of building a new path.
  entry.SetPathFromName("");
  EXPECT_EQ(entry.path, "kept.xml");
  entry.SetPathFromName("Ann");  // a list without a folder keeps its characters in the Characters folder
  EXPECT_EQ(entry.path, "$p\\Characters\\Ann.xml");
}

// Both lookups ignore case and return the first matching index, so "ANN" finds 0 even though index
// 1 also matches. An empty name or no match gives -1.
TEST_F(CharacterListTest, FindsEntriesAndListsIgnoringCase) {
  RGCharListCollection collection;
  RGCharList& list = collection.AppendList(RGCharList{});
  list.name = "Guards";
  list.AppendEntry(Entry("a.xml", "Ann"));
  list.AppendEntry(Entry("b.xml", "ann"));
  EXPECT_EQ(list.FindEntry("ANN"), 0);
  EXPECT_EQ(list.FindEntry(""), -1);
  EXPECT_EQ(list.FindEntry("Bea"), -1);
  EXPECT_EQ(collection.FindList("guards"), 0);
  EXPECT_EQ(collection.FindList(""), -1);
  EXPECT_EQ(collection.FindList("Thieves"), -1);
}

// Each value takes a line of its own between an opening tag and a closing tag written "<\...>". A
// list writes its name before its folder, and an item writes its path before its name. This list
// has no notes, and none appear in the text.
TEST_F(CharacterListTest, CollectionBlockHasItsLinesInOrder) {
  RGCharListCollection collection;
  RGCharList& list = collection.AppendList(RGCharList{});
  list.name = "Guards";
  list.folder = "$p\\Characters";
  list.AppendEntry(Entry("$p\\Characters\\Ann.xml", "Ann"));
  EXPECT_EQ(Write(collection),
            "<character list collection>\n<character list>\nGuards\n$p\\Characters\n"
            "<character list item>\n$p\\Characters\\Ann.xml\nAnn\n<\\character list item>\n"
            "<\\character list>\n<\\character list collection>\n");
}

TEST_F(CharacterListTest, CollectionRoundTripsListsEntriesAndNotes) {
  RGCharListCollection collection;
  RGCharList& guards = collection.AppendList(RGCharList{});
  guards.name = "Guards";
  guards.folder = "$p\\Characters";
  guards.AppendEntry(Entry("$p\\Characters\\Ann.xml", "Ann"));
  guards.AppendEntry(Entry("/srv/party/Bea.xml", "Bea"));
  guards.notes.AddText("Orders", "Hold the gate", "", true);
  RGCharList& thieves = collection.AppendList(RGCharList{});
  thieves.name = "Guards";  // names need not be unique
  thieves.folder = "/tmp/elsewhere";

  // Writing the copy that was read back must give byte-identical text, so nothing these fields
  // hold is lost on the way through. The last check shows that a list without notes writes no
  // "<notes>" block at all.
  const std::string text = Write(collection);
  RGCharListCollection back = Read(text);
  ASSERT_EQ(back.Count(), 2);
  EXPECT_EQ(back.lists[0].name, "Guards");
  EXPECT_EQ(back.lists[0].folder, "$p\\Characters");
  ASSERT_EQ(back.lists[0].Count(), 2);
  EXPECT_EQ(back.lists[0].entries[1].path, "/srv/party/Bea.xml");
  EXPECT_EQ(back.lists[0].entries[1].name, "Bea");
  ASSERT_EQ(back.lists[0].notes.Count(), 1);
  EXPECT_EQ(back.lists[0].notes[0].Title, "Orders");
  EXPECT_EQ(back.lists[1].folder, "/tmp/elsewhere");
  EXPECT_TRUE(back.lists[1].notes.Empty());
  // Reading restores the back-pointers: each list points at the collection it was read into, and
  // each entry points at its own list.
  for (const auto& list : back.lists) {
    EXPECT_EQ(list.collection, &back);
    for (const auto& entry : list.entries) EXPECT_EQ(entry.list, &list);
  }
  EXPECT_EQ(Write(back), text);
  EXPECT_EQ(text.find("<notes>"), text.rfind("<notes>"));  // only the list with a note writes one
}

TEST_F(CharacterListTest, DamagedBlocksStopAtTheFirstEmptyLine) {
  // A blank line where a tag is expected ends the whole read, so the list after it is never
  // created. In the last case the text stops right after a list's name, and that begun list is
  // still kept.
  RGCharListCollection back = Read(
      "<character list collection>\n<character list>\nGuards\n$p\n<character list item>\na.xml\nAnn\n"
      "<\\character list item>\n<\\character list>\n\n<character list>\nNever\n");
  ASSERT_EQ(back.Count(), 1);
  EXPECT_EQ(back.lists[0].Count(), 1);

  // Text holding nothing after the collection tag reads as an empty collection.
  EXPECT_EQ(Read("<character list collection>\n").Count(), 0);
  EXPECT_EQ(Read("<character list collection>\n<character list>\nCut").Count(), 1);
}

// The back-pointers are repointed whenever lists move: on copy and on move they must point into
// the new object, not into the source.
TEST_F(CharacterListTest, BackReferencesFollowCopiesAndMoves) {
  RGCharListCollection collection;
  for (int i = 0; i < 12; ++i) {  // the lists move as the collection grows
    RGCharList& list = collection.AppendList(RGCharList{});
    for (int j = 0; j < 4; ++j) list.AppendEntry(Entry("e.xml", "E"));
  }
  // Compares every stored back-pointer against the address the list or collection now actually
  // has.
  auto check = [](const RGCharListCollection& c) {
    for (const auto& list : c.lists) {
      EXPECT_EQ(list.collection, &c);
      for (const auto& entry : list.entries) EXPECT_EQ(entry.list, &list);
    }
  };
  check(collection);
  RGCharListCollection copy = collection;
  check(copy);
  RGCharListCollection moved = std::move(copy);
  check(moved);
  // Removing list 0 shifts the remaining eleven lists down. Their entries' back-pointers must
  // follow that shift.
  EXPECT_TRUE(collection.RemoveList(0));
  check(collection);
}

}  // namespace
