/*
 * Drives the weather question dialogs through a scripted UI and checks what they return, what they
 * show and what gets written. Each test resets ui, queues answers with Answer, then calls
 * AskWeatherQuestions or AskAndGenerateWeather. It then reads back the recorded dialog calls with
 * CallsOf. The queued answers cover three radio choices (climate, season, part of the season), the
 * desert and seacoast message boxes, and the day pick.
 */
#include "generators/weather_questions.h"

#include <filesystem>
#include <string>
#include <vector>

#include "platform/ui_services.h"
#include "tests/support/vellumar_test.h"

namespace {

class WeatherQuestionsTest : public VellumarTest {
 protected:
  // Radio answers are 10 plus the slot counted from 1; the days list 10 plus the position.
  void Answer(int climate, int season, int detail, bool desert, bool coast, int days) {
    // Climate, season and detail are counted from 0 here, so the first slot becomes 11. An answer
    // of 10 is slot 0, which is OK with no button selected, as the retry test uses.
    ui.choiceAnswers = {11 + climate, 11 + season, 11 + detail};
    ui.answers = {desert ? platform::IDYES : platform::IDNO};
    // The seacoast answer is queued only for a non-desert run, so a desert run queues a single
    // message box answer.
    if (!desert) ui.answers.push_back(coast ? platform::IDYES : platform::IDNO);
    // The pick answer is an index into the days list, so 7 days is index 6. The cancel test
    // replaces it with -1.
    ui.pickAnswers = {days - 1};
  }

  static std::string Slurp(const std::filesystem::path& path) { return ReadBytes(path); }
};

TEST_F(WeatherQuestionsTest, TheAnswersChooseClimateTimeOfYearTerrainAndDays) {
  const struct {
    int climate, season, detail;
    bool desert, coast;
    int days;
    // expected holds asked, climate, timeOfYear, terrain and days, in that order. timeOfYear is
    // season times 3 plus detail, so Autumn (3) End (2) gives 11. terrain is 0 for none, 1 for
    // desert and 2 for seacoast.
    WeatherAnswers expected;
  } cases[] = {
      // Temperate, Summer, Middle, no desert, no coast, 7 days: the middle of Summer is 7.
      {1, 2, 1, false, false, 7, {true, 1, 7, 0, 7}},
      // The beginning of Winter is the first time of the year, the end of Autumn the last.
      {0, 0, 0, true, false, 1, {true, 0, 0, 1, 1}},
      {2, 3, 2, false, true, 40, {true, 2, 11, 2, 40}},
      {1, 1, 2, false, false, 3, {true, 1, 5, 0, 3}},
  };
  for (const auto& c : cases) {
    // Reset clears the recorded calls as well as the answers, so the checks after the loop see
    // only the last case.
    ui.Reset();
    Answer(c.climate, c.season, c.detail, c.desert, c.coast, c.days);
    const WeatherAnswers got = AskWeatherQuestions();
    EXPECT_TRUE(got.asked);
    EXPECT_EQ(got.climate, c.expected.climate);
    EXPECT_EQ(got.timeOfYear, c.expected.timeOfYear) << c.season << " " << c.detail;
    EXPECT_EQ(got.terrain, c.expected.terrain);
    EXPECT_EQ(got.days, c.expected.days);
  }
  // The questions as they were put.
  const auto radios = ui.CallsOf("RadioChoice");
  ASSERT_EQ(radios.size(), 3u);
  EXPECT_EQ(radios[0].text, "Select a Climate");
  EXPECT_EQ(radios[1].items, (std::vector<std::string>{"Winter", "Spring", "Summer", "Autumn"}));
  EXPECT_EQ(radios[2].items, (std::vector<std::string>{"Beginning", "Middle", "End"}));
  // Two boxes because the last case is not a desert, so the seacoast question is also put.
  const auto boxes = ui.CallsOf("MessageBox");
  ASSERT_EQ(boxes.size(), 2u);
  EXPECT_EQ(boxes[0].caption, "Desert?");
  EXPECT_EQ(boxes[1].text, "Is this a seacoast?");
  EXPECT_EQ(boxes[1].caption, "Seacoast?");
  const auto picks = ui.CallsOf("InputBox");
  ASSERT_EQ(picks.size(), 1u);
  // One item per day count from 1 to 40, with the singular used only for 1.
  ASSERT_EQ(picks[0].items.size(), 40u);
  EXPECT_EQ(picks[0].items.front(), "1 day");
  EXPECT_EQ(picks[0].items[1], "2 days");
  EXPECT_EQ(picks[0].items.back(), "40 days");
}

TEST_F(WeatherQuestionsTest, CancelAtAnyStepWritesNothing) {
  const auto path = TempPath("Weather.rtf");
  // Rounds 0 to 2 cancel one of the three radio questions; round 3 cancels the day pick.
  for (int cancelled = 0; cancelled < 4; ++cancelled) {
    ui.Reset();
    Answer(1, 2, 1, false, false, 7);
    if (cancelled < 3) ui.choiceAnswers[static_cast<std::size_t>(cancelled)] = platform::IDCANCEL;
    else ui.pickAnswers = {-1};
    EXPECT_FALSE(AskAndGenerateWeather(path)) << cancelled;
    // The same path is used every round, so a write in any earlier round would also show here.
    EXPECT_FALSE(std::filesystem::exists(path));
  }
}

TEST_F(WeatherQuestionsTest, OkWithoutAChoiceSaysWhatIsMissingAndAsksAgain) {
  const struct {
    std::size_t question;
    const char* title;
    const char* missing;
  } cases[] = {
      {0, "Select a Climate", "No climate was chosen."},
      {1, "Select a Season", "No season was chosen."},
      {2, "Season Details", "No part of the season was chosen."},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.title);
    ui.Reset();
    Answer(1, 2, 1, false, false, 7);
    // OK with no button selected, then the choice.
    ui.choiceAnswers.insert(ui.choiceAnswers.begin() + static_cast<std::ptrdiff_t>(c.question), 10);
    const WeatherAnswers got = AskWeatherQuestions();
    EXPECT_TRUE(got.asked);
    EXPECT_EQ(got.climate, 1);
    EXPECT_EQ(got.timeOfYear, 7);
    const auto radios = ui.CallsOf("RadioChoice");
    ASSERT_EQ(radios.size(), 4u);
    EXPECT_EQ(radios[c.question].text, c.title);
    EXPECT_EQ(radios[c.question + 1].text, c.title);
    const auto boxes = ui.CallsOf("MessageBox");
    ASSERT_FALSE(boxes.empty());
    // The message names what is missing and appears under the question's own title.
    EXPECT_EQ(boxes[0].text, std::string(c.missing) + "\r\nChoose one, or Cancel to roll no weather.");
    EXPECT_EQ(boxes[0].caption, c.title);
  }
  // Cancel after it still ends the questions.
  ui.Reset();
  // An empty OK on the climate, then Cancel on the repeated question.
  ui.choiceAnswers = {10, platform::IDCANCEL};
  EXPECT_FALSE(AskWeatherQuestions().asked);
}

TEST_F(WeatherQuestionsTest, AWeekIsWrittenIntoItsFolderOrTheFailureIsReported) {
  // The folder is made when it is missing.
  const auto path = TempPath("Exports/Weather.rtf");
  Answer(1, 2, 1, false, false, 7);
  ASSERT_TRUE(AskAndGenerateWeather(path));
  const std::string report = Slurp(path);
  EXPECT_NE(report.find("Temperate Weather for 7 days in the middle of Summer"), std::string::npos);
  EXPECT_NE(report.find("Day 7 "), std::string::npos);
  // Day 8 is absent because the 7 days picked bound the report.
  EXPECT_EQ(report.find("Day 8 "), std::string::npos);

  ui.Reset();
  // A plain file named like the folder stops the folder from being made, so writing beneath it
  // fails.
  WriteLegacyFile("plain file", "not a folder");
  const auto nowhere = TempPath("plain file/Weather.rtf");
  Answer(1, 2, 1, false, false, 7);
  EXPECT_FALSE(AskAndGenerateWeather(nowhere));
  const auto boxes = ui.CallsOf("MessageBox");
  ASSERT_FALSE(boxes.empty());
  EXPECT_EQ(boxes.back().caption, "Error");
  // The error box names the path that could not be written.
  EXPECT_NE(boxes.back().text.find(nowhere.string()), std::string::npos);
}

}  // namespace
