// The one Save As of every document: only its own types offered, the type
// chosen written, a file another holds refused before anything else is asked,
// an existing file replaced only after Yes, and a failed write giving nothing.
#include "platform/document_save_as.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <optional>
#include <string>
#include <vector>

#include "platform/folders.h"
#include "tests/support/vellumar_test.h"

using namespace platform;
namespace fs = std::filesystem;

namespace {

const std::vector<DocumentFileType> kTypes{{"Extensible Markup Language (*.XML)", "XML"},
                                           {"Character Files (v1.03) (*.CH5)", "CH5"}};

class DocumentSaveAsTest : public VellumarTest {
 protected:
  int self = 0;    // the document saving
  int window = 0;  // another window's document
  int program = 0; // the program's own file
  std::vector<HeldFile> held;
  HeldFileSource source{[this](std::vector<HeldFile>& files) { files.insert(files.end(), held.begin(), held.end()); }};

  SaveAsRequest Request(const std::string& current = {}) {
    SaveAsRequest request;
    request.types = kTypes;
    request.holder = &self;
    request.current = current;
    request.dialog.folder = Folder().string();
    request.dialog.fileName = "Hero.XML";
    return request;
  }
  std::string Existing(const std::string& name) {
    const fs::path path = TempPath(name);
    std::ofstream(path) << "before";
    return path.string();
  }
  std::vector<std::string> Boxes() const {
    std::vector<std::string> texts;
    for (const UiCall& call : ui.CallsOf("MessageBox")) texts.push_back(call.text);
    return texts;
  }
};

}  // namespace

TEST_F(DocumentSaveAsTest, OnlyTheOwnTypesAreOfferedAndTheNameDecidesTheType) {
  struct Case {
    const char* answered;
    int filterChosen;  // as the dialog gives it back; 0 when it says nothing
    const char* path;
    std::size_t type;
  };
  const Case cases[] = {
      {"a.XML", 0, "a.XML", 0},     {"b.ch5", 0, "b.ch5", 1},
      // A name without an own extension gets the one of the type chosen, else of the one proposed.
      {"c", 2, "c.CH5", 1},         {"Dr. Who", 0, "Dr. Who.XML", 0},
      // Another kind's extension is not that kind's file.
      {"d.MPD", 0, "d.MPD.XML", 0}, {"e.MPD", 2, "e.MPD.CH5", 1},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.answered);
    ui.Reset();
    ui.fileAnswers = {TempPath(c.answered).string()};
    SaveAsRequest request = Request();
    // The recording dialog gives back the filter it was shown with.
    if (c.filterChosen) request.dialog.filterIndex = c.filterChosen;
    request.dialog.fileName = "Hero";
    const std::optional<SaveAsChoice> choice = ChooseSaveAsFile(request);
    ASSERT_TRUE(choice);
    EXPECT_EQ(choice->path, TempPath(c.path).string());
    EXPECT_EQ(choice->type, c.type);
    ASSERT_EQ(ui.fileDialogs.size(), 1u);
    EXPECT_EQ(ui.fileDialogs[0].filter, "Extensible Markup Language (*.XML)|*.XML|Character Files (v1.03) (*.CH5)|*.CH5");
    EXPECT_FALSE(ui.fileDialogs[0].askReplace);
    EXPECT_TRUE(ui.CallsOf("MessageBox").empty());
  }
}

TEST_F(DocumentSaveAsTest, AFileAnotherHoldsIsRefusedBeforeAnyReplaceQuestion) {
  const std::string theirs = Existing("Theirs.XML");
  const std::string rules = Existing("Rules.XML");
  held = {{theirs, &window}, {rules, &program, "rules"}};
  struct Case {
    std::string answered;
    std::string refusal;  // empty: not refused
  };
  const Case cases[] = {
      {theirs, "Already open: " + theirs +
                   "\r\nAnother window has this file open. Choose another file, or close that window first."},
      // Whatever the spelling of the path.
      {(Folder() / "." / "theirs.xml").string(), "Already open: " + (Folder() / "." / "theirs.xml").string()},
      {rules, "Already open: " + rules + "\r\nVellumar has this file open as its rules. Choose another file."},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.answered);
    ui.Reset();
    ui.fileAnswers = {c.answered};
    ui.answers = {IDYES};
    bool written = false;
    EXPECT_FALSE(SaveDocumentAs(Request(), [&](const std::string&, std::size_t) { return written = true; }));
    EXPECT_FALSE(written);
    const std::vector<std::string> boxes = Boxes();
    ASSERT_EQ(boxes.size(), 1u);
    EXPECT_EQ(boxes[0].rfind(c.refusal, 0), 0u) << boxes[0];
  }
  EXPECT_EQ(ReadBytes(theirs), "before");
  // The document's own file is its to write, though another keeps it too (a
  // campaign its dungeon's map, which the map's own window saves).
  held.push_back({TempPath("Mine.XML").string(), &program, "", "the map of the dungeon Keep"});
  held.push_back({TempPath("Mine.XML").string(), &self});
  ui.Reset();
  ui.fileAnswers = {TempPath("Mine.XML").string()};
  EXPECT_TRUE(ChooseSaveAsFile(Request(TempPath("Mine.XML").string())));
  EXPECT_TRUE(ui.CallsOf("MessageBox").empty());
}

// Files too many to list are sought by the one path chosen, after the listed
// ones; the box says what keeps the file.
TEST_F(DocumentSaveAsTest, AFileFoundKeptIsRefusedAndTheBoxSaysWhatKeepsIt) {
  const std::string kept = Existing("Kept.XML");
  const std::string listed = Existing("Listed.XML");
  std::vector<fs::path> sought;
  HeldFileSource finder{[](std::vector<HeldFile>&) {},
                        [&](const fs::path& target) -> std::optional<HeldFile> {
                          sought.push_back(target);
                          if (target.filename() == "Kept.XML" || target.filename() == "Listed.XML")
                            return HeldFile{target.string(), &program, "", "part of the rules default35.xml"};
                          return std::nullopt;
                        }};
  held = {{listed, &window}};
  for (const std::string& target : {kept, listed}) {
    ui.Reset();
    ui.fileAnswers = {target};
    ui.answers = {IDYES};
    EXPECT_FALSE(ChooseSaveAsFile(Request()));
    ASSERT_EQ(Boxes().size(), 1u);
    EXPECT_EQ(Boxes()[0], "Already open: " + target +
                              (target == kept ? "\r\nThis file is part of the rules default35.xml. Choose another file."
                                              : "\r\nAnother window has this file open. Choose another file, or "
                                                "close that window first."));
  }
  // Sought once, by the path as every holder's path is compared; not for a file a listed holder has.
  ASSERT_EQ(sought.size(), 1u);
  EXPECT_EQ(sought[0], ComparablePath(kept));
  EXPECT_EQ(ReadBytes(kept), "before");
}

TEST_F(DocumentSaveAsTest, AnExistingFileIsReplacedOnlyAfterYesAndAFailedWriteGivesNothing) {
  const std::string other = Existing("Other.XML");
  const std::string mine = Existing("Mine.XML");
  struct Case {
    std::string answered;
    std::vector<int> answers;
    bool chosen;
    std::size_t questions;
  };
  const Case cases[] = {
      {other, {}, false, 1},       // No is the default
      {other, {IDNO}, false, 1},
      {other, {IDYES}, true, 1},
      {mine, {}, true, 0},         // its own file is not asked about
      {TempPath("New.XML").string(), {}, true, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.answered);
    ui.Reset();
    ui.fileAnswers = {c.answered};
    ui.answers = {c.answers.begin(), c.answers.end()};
    EXPECT_EQ(ChooseSaveAsFile(Request(mine)).has_value(), c.chosen);
    const std::vector<std::string> boxes = Boxes();
    ASSERT_EQ(boxes.size(), c.questions);
    if (c.questions) {
      EXPECT_EQ(boxes[0], other + " already exists.\r\nDo you want to replace it?");
    }
  }
  ui.Reset();
  ui.fileAnswers = {TempPath("Failing.XML").string()};
  EXPECT_FALSE(SaveDocumentAs(Request(), [](const std::string&, std::size_t) { return false; }));
  ui.fileAnswers = {TempPath("Written.CH5").string()};
  std::size_t writtenAs = 9;
  const std::optional<SaveAsChoice> written = SaveDocumentAs(Request(), [&](const std::string&, std::size_t type) {
    writtenAs = type;
    return true;
  });
  ASSERT_TRUE(written);
  EXPECT_EQ(writtenAs, 1u);
  // Cancel chooses nothing.
  EXPECT_FALSE(ChooseSaveAsFile(Request()));
}
