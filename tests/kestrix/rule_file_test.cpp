/*
 * Exercises the rule-file reader one layer at a time: raw lines, directive words and rounding
 * first, then whole texts through ParseRuleText and files through ParseFile. Every message the
 * parser shows lands in a RecordingMessages, so the tests can check its caption, text and icon.
 * The cases pin down how weights are read and filled in, which blocks are kept, and how damaged
 * lines are reported while reading goes on. They also cover which size and read limits end the
 * parse with one error and an empty Generate block.
 */
#include "kestrix/rule_file.h"

#include <sys/stat.h>

#include <filesystem>
#include <fstream>

#include "platform/text_file.h"
#include "tests/kestrix/kestrix_test_support.h"

using kestrix::MessageIcon;
using kestrix::ParseRuleText;
using kestrix::RuleSet;
using kestrix_test::Crlf;
using kestrix_test::RecordingMessages;

namespace {

class RuleFileTest : public VellumarTest {
 protected:
  // Joins the lines with CR LF, as the format writes them, and parses through the fixture's
  // recorder.
  RuleSet Parse(const std::vector<std::string>& lines) { return ParseRuleText(Crlf(lines), messages); }

  RecordingMessages messages;
};

// Spaces are trimmed before the first "//" cuts off the comment, so a space ahead of the comment
// survives. A lone slash is ordinary text, and tabs are never trimmed.
TEST(RuleLineTest, CommentsAndTrimming) {
  struct Case {
    const char* raw;
    const char* line;
  } cases[] = {
      {"abc // note", "abc "},    // spaces before a comment stay
      {"  abc  ", "abc"},          // spaces trimmed
      {"\tabc\t", "\tabc\t"},      // tabs are not spaces
      {"// only a comment", ""},   // skipped as an empty line
      {"a/b // c // d", "a/b "},   // the first comment mark counts
      {"http:/x", "http:/x"},
  };
  for (const auto& c : cases) EXPECT_EQ(kestrix::ReadRuleLine(c.raw), c.line) << c.raw;
}

// Only the exact words match, in any case. 0 means not a directive, so a longer word or a bare "#"
// falls through.
TEST(RuleLineTest, DirectivesIgnoreCaseButNotExtraLetters) {
  struct Case {
    const char* word;
    int code;
  } cases[] = {{"#generate", 1}, {"#GENERATE", 1}, {"#Generate", 1}, {"#define", 2}, {"#FIX", 3},
               {"#End", 99},     {"#generated", 0}, {"generate", 0}, {"#", 0},        {"", 0}};
  for (const auto& c : cases) EXPECT_EQ(kestrix::ClassifyDirective(c.word), c.code) << c.word;
}

// Ties go to the even neighbour, so 0.5 gives 0 while 1.5 and 2.5 both give 2.
TEST(RuleLineTest, NumbersRoundHalfToEven) {
  struct Case {
    double in, out;
  } cases[] = {{2.5, 2}, {3.5, 4}, {-2.5, -2}, {0.5, 0}, {1.5, 2}, {2.4, 2}, {2.6, 3}, {-0.4, -0}};
  for (const auto& c : cases) EXPECT_EQ(kestrix::RoundHalfEven(c.in), c.out) << c.in;
}

// The number in parentheses is read from its leading numeric text, so "12abc" gives 12, "1e1"
// gives 10 and "x" gives 0. Text after the closing parenthesis is dropped.
TEST_F(RuleFileTest, ExplicitWeightsAreReadAndRounded) {
  struct Case {
    const char* line;
    const char* text;
    int weight;
  } cases[] = {
      {"Bob (10) // x", "Bob", 10}, {"Bob (2.5)", "Bob", 2},      {"Bob (3.5)", "Bob", 4},
      {"Bob (x)", "Bob", 0},        {"Bob (  7 )", "Bob", 7},     {"Bob(12abc)", "Bob", 12},
      {"Bob (1e1)", "Bob", 10},     {"Bob (-5) trailing", "Bob", -5},
  };
  for (const auto& c : cases) {
    RuleSet rules = Parse({"#generate", c.line});
    ASSERT_EQ(rules.Generate.Items.size(), 1u) << c.line;
    EXPECT_EQ(rules.Generate.Items[0], c.text) << c.line;
    EXPECT_EQ(rules.Generate.Weights[0], c.weight) << c.line;
    EXPECT_EQ(rules.Generate.Count, 1);
  }
  EXPECT_TRUE(messages.shown.empty());
}

// An unweighted entry gets 100 minus the written weights, divided among such entries and rounded
// half to even: for A (1), B, C that is 99 / 2 = 49.5, so 50. In the generate block the share may
// go negative (A (70), B (50), C gives -20), but in a define block it is raised to at least 1.
TEST_F(RuleFileTest, MissingWeightsShareTheRestOfHundred) {
  struct Case {
    bool define;
    std::vector<std::string> entries;
    std::vector<int> weights;
  } cases[] = {
      {false, {"A (60)", "B", "C"}, {60, 20, 20}},
      {false, {"A (100)", "B"}, {100, 0}},
      {false, {"A (70)", "B (50)", "C"}, {70, 50, -20}},
      {false, {"A", "B", "C"}, {33, 33, 33}},
      {false, {"A (1)", "B", "C"}, {1, 50, 50}},         // 49.5 rounds to the even 50
      {false, {"A (4)", "B", "C", "D", "E", "F", "G", "H", "I"}, {4, 12, 12, 12, 12, 12, 12, 12, 12}},  // 12.0
      {false, {"A (100)", "B", "C", "D", "E", "F", "G", "H", "I", "J", "K"}, {100, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0}},
      {false, {"A (-1)", "B"}, {50, 50}},                // -1 written out counts as no weight
      {true, {"A (99)", "B", "C"}, {99, 1, 1}},          // 0.5 is below 1
      {true, {"A (200)", "B"}, {200, 1}},
      {true, {"A (10)", "B"}, {10, 90}},
      {true, {"A (95)", "B", "C"}, {95, 2, 2}},          // 2.5 rounds to the even 2
  };
  for (const auto& c : cases) {
    std::vector<std::string> lines{"#generate"};
    // Define cases follow a generate block already holding its full 100, so their entries land in
    // Defines[0].
    if (c.define) lines = {"#generate", "X (100)", "#define D"};
    lines.insert(lines.end(), c.entries.begin(), c.entries.end());
    RuleSet rules = Parse(lines);
    const auto& block = c.define ? rules.Defines[0] : rules.Generate;
    EXPECT_EQ(std::vector<int>(block.Weights.begin(), block.Weights.end()), c.weights)
        << c.entries[0] << " (define " << c.define << ")";
  }
}

// Reading starts at the first directive, skips blank lines and trims entry and fix text. It
// ignores unknown directives and stops at #end, so Late is never read. Defines ends with an
// unnamed empty block, and Fixes starts with an empty pair ahead of the file's own.
TEST_F(RuleFileTest, BlocksDefinesAndFixesAreCollectedInOrder) {
  RuleSet rules = Parse({"text before any block is ignored", "", "#generate", "<Given> <Family>", "",
                         "#define Given", "Aldo", "  Bera  ", "#fix", " ae = e ", "X=", "#define Family",
                         "Stone", "#otherword ignored", "#end", "#define Late", "never read"});
  EXPECT_EQ(rules.Generate.Items, std::vector<std::string>{"<Given> <Family>"});
  ASSERT_EQ(rules.Defines.size(), 3u);
  EXPECT_EQ(rules.Defines[0].Name, "Given");
  EXPECT_EQ(rules.Defines[0].Items, (std::vector<std::string>{"Aldo", "Bera"}));
  EXPECT_EQ(rules.Defines[1].Name, "Family");
  EXPECT_EQ(rules.Defines[1].Items, std::vector<std::string>{"Stone"});
  EXPECT_EQ(rules.Defines[2].Name, "");  // the trailing empty block
  EXPECT_TRUE(rules.Defines[2].Items.empty());
  ASSERT_EQ(rules.Fixes.size(), 3u);
  EXPECT_EQ(rules.Fixes[0].Find, "");
  EXPECT_EQ(rules.Fixes[1].Find, "ae");
  EXPECT_EQ(rules.Fixes[1].Replace, "e");
  EXPECT_EQ(rules.Fixes[2].Find, "X");
  EXPECT_EQ(rules.Fixes[2].Replace, "");
  EXPECT_TRUE(messages.shown.empty());
}

// B and C under the second #GENERATE are discarded, but the define after them is still read, and
// one warning is shown.
TEST_F(RuleFileTest, SecondNonEmptyGenerateBlockIsIgnoredWithOneWarning) {
  RuleSet rules = Parse({"#generate", "A", "#GENERATE", "B", "C", "#define D", "d"});
  EXPECT_EQ(rules.Generate.Items, std::vector<std::string>{"A"});
  EXPECT_EQ(rules.Defines[0].Name, "D");
  ASSERT_EQ(messages.shown.size(), 1u);
  EXPECT_EQ(messages.shown[0].caption, "Damaged Rule File");
  EXPECT_EQ(messages.shown[0].text,
            "Multiple #GENERATE statements in rule file.  Second #GENERATE statement was ignored.");
  EXPECT_EQ(messages.shown[0].icon, MessageIcon::Warning);
}

// Because the first block is still empty, the second directive just continues it and no warning
// appears.
TEST_F(RuleFileTest, SecondGenerateAfterAnEmptyOneReadsIntoTheSameBlock) {
  RuleSet rules = Parse({"#generate", "#generate", "A", "B"});
  EXPECT_EQ(rules.Generate.Items, (std::vector<std::string>{"A", "B"}));
  EXPECT_TRUE(messages.shown.empty());
}

// Only names that are equal including case count as duplicates here, and the warning writes the
// name in capitals. Both blocks stay in Defines, ahead of the trailing empty one.
TEST_F(RuleFileTest, DuplicateDefineNamesAreCaseSensitiveInTheWarning) {
  Parse({"#generate", "x", "#define Tail", "a", "#define TAIL", "b"});
  EXPECT_TRUE(messages.shown.empty());

  RuleSet rules = Parse({"#generate", "x", "#define Tail", "a", "#define Tail", "b"});
  ASSERT_EQ(messages.shown.size(), 1u);
  EXPECT_EQ(messages.shown[0].caption, "Damaged Rule File");
  EXPECT_EQ(messages.shown[0].text,
            "There are multiple #DEFINE statements for TAIL in the rule file.  Only the first one will be used.");
  // The second block is read and kept all the same.
  ASSERT_EQ(rules.Defines.size(), 3u);
  EXPECT_EQ(rules.Defines[1].Items, std::vector<std::string>{"b"});
}

// A nameless define shows Error #9 naming ParseFile, yet its block is kept with an empty name and
// reading goes on to Ok.
TEST_F(RuleFileTest, DefineWithoutNameShowsErrorNineAndKeepsAnUnnamedBlock) {
  RuleSet rules = Parse({"#generate", "x", "#define", "a", "#define Ok", "b"});
  ASSERT_EQ(messages.shown.size(), 1u);
  EXPECT_EQ(messages.shown[0].caption, "Error #9");
  EXPECT_EQ(messages.shown[0].text, kestrix::ErrorDescription(9) + "\r\n\r\nModule: ParseFile");
  EXPECT_EQ(messages.shown[0].icon, MessageIcon::Error);
  ASSERT_EQ(rules.Defines.size(), 3u);
  EXPECT_EQ(rules.Defines[0].Name, "");
  EXPECT_EQ(rules.Defines[0].Items, std::vector<std::string>{"a"});
  EXPECT_EQ(rules.Defines[1].Name, "Ok");
}

// Bob (12 lacks its closing parenthesis but still becomes Bob with weight 0, so Ann takes the
// whole 100. The fix line without "=" becomes an empty Find with the line as Replace, at index 1
// after the leading empty pair.
TEST_F(RuleFileTest, DamagedEntryAndFixLinesShowErrorFiveAndReadingGoesOn) {
  RuleSet rules = Parse({"#generate", "Bob (12", "Ann", "#fix", "no equals sign", "a=b"});
  ASSERT_EQ(messages.shown.size(), 2u);
  for (const auto& m : messages.shown) {
    EXPECT_EQ(m.caption, "Error #5");
    EXPECT_EQ(m.text, kestrix::ErrorDescription(5) + "\r\n\r\nModule: ParseFile");
  }
  EXPECT_EQ(rules.Generate.Items, (std::vector<std::string>{"Bob", "Ann"}));
  EXPECT_EQ(rules.Generate.Weights, (std::vector<int>{0, 100}));
  ASSERT_EQ(rules.Fixes.size(), 3u);
  EXPECT_EQ(rules.Fixes[1].Find, "");
  EXPECT_EQ(rules.Fixes[1].Replace, "no equals sign");
  EXPECT_EQ(rules.Fixes[2].Find, "a");
}

// Neither empty text nor text without #generate shows a message while parsing; both simply give an
// empty Generate block.
TEST_F(RuleFileTest, EmptyOrBlocklessFilesGiveAnEmptyGenerateBlock) {
  for (const std::string& text : {std::string(), Crlf({"just text", "#define D", "a"})}) {
    RuleSet rules = ParseRuleText(text, messages);
    EXPECT_TRUE(rules.Generate.Items.empty());
  }
  EXPECT_TRUE(messages.shown.empty());
}

// Lines ended by LF alone split just as CR LF lines do. The single bytes are taken as Windows-1252
// and stored as UTF-8, and the unweighted second entry gets the remaining 90.
TEST_F(RuleFileTest, LineFeedsAloneAndWindows1252TextAreRead) {
  RuleSet rules = ParseRuleText("#generate\nJos\xe9 (10)\nZo\xeb\n", messages);
  EXPECT_EQ(rules.Generate.Items, (std::vector<std::string>{"Jos\xc3\xa9", "Zo\xc3\xab"}));
  EXPECT_EQ(rules.Generate.Weights, (std::vector<int>{10, 90}));
}

// Each limit ends the whole parse with one Error #6 and no entries, even those read before it. In
// the filled-in case C would get 100 + 4000000000, which is past 32 bits.
TEST_F(RuleFileTest, LimitsOfTheFormatEndTheParseWithOverflow) {
  struct Case {
    const char* what;
    std::string text;
  } cases[] = {
      {"a line of 100000 characters", Crlf({"#generate", std::string(100000, 'a')})},
      {"a weight beyond 32 bits", Crlf({"#generate", "Bob (1e12)", "Ann"})},
      {"a weight beyond doubles", Crlf({"#generate", "Bob (1e999)"})},
      {"a filled-in weight beyond 32 bits", Crlf({"#generate", "A (-2000000000)", "B (-2000000000)", "C"})},
  };
  for (const auto& c : cases) {
    messages.shown.clear();
    RuleSet rules = ParseRuleText(c.text, messages);
    EXPECT_TRUE(rules.Generate.Items.empty()) << c.what;
    ASSERT_EQ(messages.shown.size(), 1u) << c.what;
    EXPECT_EQ(messages.shown[0].caption, "Error #6") << c.what;
  }
}

// 32768 entries is one past 32767; each is written with weight 0, so no filled-in share is
// involved.
TEST_F(RuleFileTest, ABlockOfMoreThan32767EntriesOverflows) {
  std::string text = "#generate\r\n";
  for (int i = 0; i < 32768; ++i) text += "n (0)\r\n";
  RuleSet rules = ParseRuleText(text, messages);
  EXPECT_TRUE(rules.Generate.Items.empty());
  EXPECT_EQ(messages.Captions(), std::vector<std::string>{"Error #6"});
}

// A pipe with no writer and an oversized file are built first: resize_file makes huge.rul one byte
// longer than platform::kMostFileBytes. Each unreadable path must give exactly one message and no
// entries.
TEST_F(RuleFileTest, FilesThatCannotBeReadShowOneMessage) {
  const auto fifo = TempPath("pipe.rul");
  ASSERT_EQ(::mkfifo(fifo.c_str(), 0600), 0);
  const auto huge = TempPath("huge.rul");
  { std::ofstream(huge) << "#generate\nAl\n"; }
  std::filesystem::resize_file(huge, platform::kMostFileBytes + 1);
  struct Case {
    std::string path;
    std::string caption;
  } cases[] = {
      {TempPath("nowhere.rul").string(), "Missing Rule File"},
      {"", "Error #52"},
      {Folder().string(), "Error #75"},
      {"/dev/zero", "Error #75"},  // a device would never end
      {fifo.string(), "Error #75"},  // a pipe without a writer would never answer
      {huge.string(), "Error #75"},
  };
  for (const auto& c : cases) {
    messages.shown.clear();
    RuleSet rules = kestrix::ParseFile(c.path, messages);
    EXPECT_TRUE(rules.Generate.Items.empty());
    ASSERT_EQ(messages.shown.size(), 1u) << c.path;
    EXPECT_EQ(messages.shown[0].caption, c.caption);
  }
  EXPECT_EQ(messages.shown.size(), 1u);
  kestrix::ParseFile(TempPath("nowhere.rul").string(), messages);
  EXPECT_EQ(messages.shown.back().text, "The rule file could not be found.  Please select an existing rule file.");
}

// The path is opened exactly as given, so Names without .rul is a different, missing file.
TEST_F(RuleFileTest, ParseFileReadsThePathAsWritten) {
  std::ofstream(TempPath("Names.rul"), std::ios::binary) << Crlf({"#generate", "Ann"});
  RuleSet rules = kestrix::ParseFile(TempPath("Names.rul").string(), messages);
  EXPECT_EQ(rules.Generate.Items, std::vector<std::string>{"Ann"});
  // No extension is added.
  kestrix::ParseFile(TempPath("Names").string(), messages);
  EXPECT_EQ(messages.Captions(), std::vector<std::string>{"Missing Rule File"});
}

}  // namespace
