#include "kestrix/name_generator.h"


#include "tests/kestrix/kestrix_test_support.h"
#include "tests/support/cased_letters.h"

using kestrix::MessageIcon;
using kestrix_test::Crlf;
using kestrix_test::FixedRandom;
using kestrix_test::RecordingMessages;
using kestrix_test::ScriptedRandom;

namespace {

const std::string kPath = "/rules/Test Names.rul";

const std::string kNotValid =
    " is not a valid rule file.  It contains one or more critical errors, which may include empty #DEFINE or "
    "#GENERATE blocks or is missing the #GENERATE block.";
const std::string kUnmatched = " may contain unmatched square brackets.";
const std::string kMissingDefine = " is missing a required #DEFINE block.";
const std::string kInvalidInformation = " contains invalid information.  This is a critical error.";

class NameGeneratorTest : public VellumarTest {
 protected:
  std::string Generate(const std::vector<std::string>& lines, kestrix::RandomSource& random) {
    kestrix::RuleSet rules = kestrix::ParseRuleText(Crlf(lines), messages);
    return kestrix::DoGenerate(rules, kPath, random, messages);
  }
  std::string Generate(const std::vector<std::string>& lines, std::initializer_list<float> draws) {
    ScriptedRandom random(draws);
    std::string name = Generate(lines, random);
    EXPECT_TRUE(random.draws.empty()) << "draws left over";
    return name;
  }
  // The name is empty and the only message is the failure's.
  void ExpectFailure(const std::string& name, const std::string& suffix) {
    EXPECT_EQ(name, "");
    ASSERT_EQ(messages.shown.size(), 1u);
    EXPECT_EQ(messages.shown[0].caption, "Invalid Rule File");
    EXPECT_EQ(messages.shown[0].text, kPath + suffix);
    EXPECT_EQ(messages.shown[0].icon, MessageIcon::Error);
    messages.shown.clear();
  }

  RecordingMessages messages;
};

TEST_F(NameGeneratorTest, WeightedPickUsesOneSlotPerUnitOfWeight) {
  const std::vector<std::string> rules{"#generate", "A (60)", "B", "C"};  // 60, 20, 20
  struct Case {
    float u;
    const char* name;
  } cases[] = {{0.0f, "A"}, {0.59f, "A"}, {0.6f, "B"}, {0.79f, "B"}, {0.8f, "C"}, {0.999f, "C"}};
  for (const auto& c : cases) EXPECT_EQ(Generate(rules, {c.u}), c.name) << c.u;

  // A negative weight moves the position back: later entries overwrite slots.
  const std::vector<std::string> back{"#generate", "A (5)", "B (-3)", "C (5)"};  // A A C C C C C
  EXPECT_EQ(Generate(back, {0.2f}), "A");
  EXPECT_EQ(Generate(back, {0.3f}), "C");
  EXPECT_TRUE(messages.shown.empty());
}

TEST_F(NameGeneratorTest, BlocksWithoutUsableWeightsFailWithNine) {
  const std::vector<std::vector<std::string>> cases{
      {"#generate", "A (0)"},
      {"just text"},
      {"#generate", "A (60)", "B (50)", "C"},  // C is -10: B's slots run past the pool
      {"#generate", "A (2000000000)"},        // beyond the 32767 slots a pool may hold
      {"#generate", "A (30000)", "B (30000)"},
      {"#generate", "x<D>", "#define D", "#end"},  // a used define block without entries
      {"#generate", "x<>"},                   // the trailing empty block
  };
  for (const auto& lines : cases) {
    FixedRandom random(0.0f);
    ExpectFailure(Generate(lines, random), kNotValid);
  }
}

TEST_F(NameGeneratorTest, OptionalSectionsAreKeptOrDroppedInsideOut) {
  const std::vector<std::string> mc{"#generate", "[Mc]Donald"};
  EXPECT_EQ(Generate(mc, {0, 0.7f}), "McDonald");
  EXPECT_EQ(Generate(mc, {0, 0.2f}), "Donald");

  const std::vector<std::string> nested{"#generate", "[a[b]c]"};
  EXPECT_EQ(Generate(nested, {0, 0.7f, 0.7f}), "abc");
  EXPECT_EQ(Generate(nested, {0, 0.7f, 0.2f}), "");
  EXPECT_EQ(Generate(nested, {0, 0.2f, 0.7f}), "ac");

  EXPECT_EQ(Generate({"#generate", "[a][b]"}, {0, 0.7f, 0.2f}), "a");
  EXPECT_TRUE(messages.shown.empty());

  // The draw is made before the missing "[" is found.
  ExpectFailure(Generate({"#generate", "x]y"}, {0, 0.5f}), kUnmatched);
}

TEST_F(NameGeneratorTest, DefineReferencesExpandWithoutRegardToCase) {
  EXPECT_EQ(Generate({"#generate", "Ar<Tail>", "#define tail", "on"}, {0, 0}), "Aron");
  // Every occurrence gets its own draw.
  EXPECT_EQ(Generate({"#generate", "<Tail><Tail>", "#define Tail", "a", "b"}, {0, 0.2f, 0.7f}), "ab");
  // A block later in the list is expanded in the same pass, an earlier one in the next.
  EXPECT_EQ(Generate({"#generate", "<A>", "#define A", "<B>", "#define B", "z"}, {0, 0, 0}), "z");
  EXPECT_EQ(Generate({"#generate", "<B>", "#define A", "q", "#define B", "<A>"}, {0, 0, 0}), "q");
  // Of two blocks with one name (case aside) only the first is used.
  EXPECT_EQ(Generate({"#generate", "<D>", "#define D", "one", "#define d", "two"}, {0, 0.9f}), "one");
  EXPECT_TRUE(messages.shown.empty());

  ExpectFailure(Generate({"#generate", "Ar<Nope>", "#define Tail", "x"}, {0}), kMissingDefine);
  ExpectFailure(Generate({"#generate", "a > b < c"}, {0}), kMissingDefine);
}

TEST_F(NameGeneratorTest, DiceExpressionsAreRolledAndWritten) {
  struct Case {
    const char* entry;
    std::initializer_list<float> dice;
    const char* name;
  } cases[] = {
      {"{3d6}", {0.0f, 0.5f, 0.99f}, "11"},  // 1 + 4 + 6
      {"{d4+2}", {0.5f}, "5"},
      {"{2D4-1}", {0.0f, 0.99f}, "4"},
      {"{0d6+5}", {}, "5"},
      {"{1d2-5}", {0.0f}, "-4"},
      {"{3}", {0.5f, 0.5f, 0.5f}, "3"},  // no size yet: every die counts 1
      {"{1d4}{2}", {0.99f, 0.99f, 0.0f}, "45"},  // the size stays for the next expression
      {"Gr{1d3}k", {0.4f}, "Gr2k"},
  };
  for (const auto& c : cases) {
    std::vector<float> draws{0.0f};
    draws.insert(draws.end(), c.dice.begin(), c.dice.end());
    ScriptedRandom random;
    random.draws.assign(draws.begin(), draws.end());
    EXPECT_EQ(Generate({"#generate", c.entry}, random), c.name) << c.entry;
    EXPECT_TRUE(random.draws.empty()) << c.entry;
  }
  EXPECT_TRUE(messages.shown.empty());
}

TEST_F(NameGeneratorTest, DiceThatCannotBeReadFail) {
  struct Case {
    const char* entry;
    const std::string& suffix;
  } cases[] = {
      {"{1d6+1-2}", kInvalidInformation},   // the bonus "1-2" is not a number
      {"{1d6x}", kInvalidInformation},
      {"{1d}", kInvalidInformation},
      {"{1d6+}", kInvalidInformation},
      {"{20000d6}", kInvalidInformation},   // more dice than one expression may roll
      {"{1d99999999999}", kInvalidInformation},
      {"x}", kUnmatched},                  // would never be replaced
  };
  for (const auto& c : cases) {
    FixedRandom random(0.5f);
    ExpectFailure(Generate({"#generate", c.entry}, random), c.suffix);
  }
}

TEST_F(NameGeneratorTest, VowelsAndCapitals) {
  struct Case {
    float u;
    const char* vowel;
  } vowels[] = {{0.0f, "a"}, {0.2f, "e"}, {0.4f, "i"}, {0.6f, "o"}, {0.8f, "u"}, {0.999f, "u"}};
  for (const auto& c : vowels) EXPECT_EQ(Generate({"#generate", "@"}, {0, c.u}), c.vowel) << c.u;

  struct Caps {
    const char* entry;
    const char* name;
  } caps[] = {{"^ar^on", "ArOn"}, {"abc^", "abc"}, {"^^a", "A"}, {"^\xe9mile", "\xc3\x89mile"}, {"^1b", "1b"}};
  for (const auto& c : caps) EXPECT_EQ(Generate({"#generate", c.entry}, {0}), c.name) << c.entry;
}

TEST_F(NameGeneratorTest, FixPairsApplyLastInFileOrder) {
  EXPECT_EQ(Generate({"#generate", "baa", "#fix", "aa=a", "a=e"}, {0}), "be");
  EXPECT_EQ(Generate({"#generate", "BAA", "#fix", "aa=a"}, {0}), "Ba");
  // Inserted text is not searched again.
  EXPECT_EQ(Generate({"#generate", "aaa", "#fix", "a=aa"}, {0}), "aaaaaa");
  EXPECT_EQ(Generate({"#generate", "[x]q", "#fix", "q=Q"}, {0, 0.9f}), "xQ");
  EXPECT_TRUE(messages.shown.empty());
}

TEST_F(NameGeneratorTest, CapitalsAndFixPairsKnowEveryCasedLetter) {
  EXPECT_EQ(Generate({"#generate", "^\u0161arlota"}, {0}), "\u0160arlota");
  EXPECT_EQ(Generate({"#generate", "\u0160ara", "#fix", "\u0161=S"}, {0}), "Sara");
  for (const CasedLetter& l : CasedLetters()) {
    SCOPED_TRACE(l.capital);
    EXPECT_EQ(Generate({"#generate", "^" + l.small + "ara^" + l.capital}, {0}), l.capital + "ara" + l.capital);
    // A define named in one case and used in the other, then a fix pair.
    EXPECT_EQ(Generate({"#generate", "<" + l.small + "x>12", "#define " + l.capital + "X", l.capital, "#fix",
                        l.small + "1=Q"},
                       {0, 0}),
              "Q2");
  }
  for (std::string_view letter : kUncasedLetters)
    EXPECT_EQ(Generate({"#generate", std::string("^").append(letter)}, {0}), letter);
  EXPECT_TRUE(messages.shown.empty());
}

TEST_F(NameGeneratorTest, DrawsAreMadeInTheDocumentedOrder) {
  // Entry, first-pass section, define, die, second-pass section (brought in by the define), vowel.
  ScriptedRandom random{0.0f, 0.7f, 0.0f, 0.5f, 0.2f, 0.2f};
  EXPECT_EQ(Generate({"#generate", "[x]<D>{1d6}@", "#define D", "q[y]"}, random), "xq4e");
  EXPECT_TRUE(random.draws.empty());
}

TEST_F(NameGeneratorTest, RunawayRuleFilesEndWithAReportedFailure) {
  struct Case {
    const char* what;
    std::vector<std::string> lines;
  } cases[] = {
      {"a define referring to itself", {"#generate", "<A>", "#define A", "<A>"}},
      {"two defines referring to each other", {"#generate", "<B>", "#define A", "<B>", "#define B", "<A>"}},
      {"a define that doubles", {"#generate", "<A>", "#define A", "<A><A>"}},
      {"a define that grows", {"#generate", "<A>", "#define A", "xxxxxxxxxx<A>"}},
      {"fixes that multiply the name", {"#generate", "a", "#fix", "a=aaaaaaaaaa", "a=aaaaaaaaaa", "a=aaaaaaaaaa",
                                        "a=aaaaaaaaaa", "a=aaaaaaaaaa", "a=aaaaaaaaaa"}},
  };
  for (const auto& c : cases) {
    messages.shown.clear();
    FixedRandom random(0.0f);
    EXPECT_EQ(Generate(c.lines, random), "") << c.what;
    EXPECT_EQ(messages.shown.size(), 1u) << c.what;
  }
}

TEST_F(NameGeneratorTest, GenericFailuresNameTheModule) {
  FixedRandom random(0.0f);
  Generate({"#generate", "a", "#fix", "a=aaaaaaaaaa", "a=aaaaaaaaaa", "a=aaaaaaaaaa", "a=aaaaaaaaaa",
            "a=aaaaaaaaaa"},
           random);
  ASSERT_EQ(messages.shown.size(), 1u);
  EXPECT_EQ(messages.shown[0].caption, "Error #6");
  EXPECT_EQ(messages.shown[0].text, kestrix::ErrorDescription(6) + "\r\n\r\nModule: DoGenerate");
}

}  // namespace

// The references a name holds are found from its "<...>" tokens; rule sets whose
// block names hold brackets are searched block by block. Both give the same
// names from the same draws, including references that an entry forms with the
// text beside it, blocks of one name, and blocks referring to earlier ones.
TEST_F(NameGeneratorTest, TokenLookupOfReferencesGivesTheNamesOfASearchByEveryBlock) {
  const std::vector<std::vector<std::string>> files = {
      {"#generate", "<a><B>x<c>", "#define A", "<b>", "<C>y", "#define b", "<a", "c>", "z", "#define C", "q<", "w"},
      {"#generate", "<Tail>-<tail>", "#define Tail", "<Mid>", "#define mid", "<Tail>", "end", "#define TAIL",
       "other"},
      {"#generate", "[<x>]<y>", "#define y", "<x>{1d4}", "#define x", "<", ">x", "<y>", "#define z", "zz"},
      {"#generate", "<>a<>", "#define q", "q"},
      {"#generate", "<<a><c>", "#define a", "b>", "#define b", "1", "2", "3", "#define c", "4", "5", "6"},
  };
  for (std::size_t f = 0; f < files.size(); ++f) {
    kestrix::RuleSet tokens = kestrix::ParseRuleText(Crlf(files[f]), messages);
    ASSERT_TRUE(tokens.Index.Tokens);
    kestrix::RuleSet searched = tokens;
    searched.Index.Tokens = false;
    for (int seed = 0; seed < 200; ++seed) {
      std::mt19937 a(seed), b(seed);
      struct Engine : kestrix::RandomSource {
        explicit Engine(std::mt19937& e) : engine(e) {}
        float Draw() override { return static_cast<float>(engine() >> 8) * (1.0f / 16777216.0f); }
        std::mt19937& engine;
      } first(a), second(b);
      const std::string viaTokens = kestrix::DoGenerate(tokens, kPath, first, messages);
      const std::string viaSearch = kestrix::DoGenerate(searched, kPath, second, messages);
      ASSERT_EQ(viaTokens, viaSearch) << "file " << f << " seed " << seed;
      ASSERT_EQ(a(), b()) << "file " << f << " seed " << seed << ": draws differ";
    }
    messages.shown.clear();
  }
}
