/*
 * Asks the weather questions in a fixed order through the ui services and turns each answer into
 * the numbers the weather generator takes. Radio answers become positions counted from 0, the
 * season and its part combine into a time of year from 0 to 11, and the day list's answer becomes
 * 1 to 40 days. The desert question comes first, and the sea-coast question is asked only after a
 * No. Any Cancel returns answers with `asked` still false, which AskAndGenerateWeather takes as
 * nothing to write.
 */
#include "generators/weather_questions.h"

#include <optional>
#include <system_error>
#include <string>
#include <vector>

#include "generators/weather.h"
#include "platform/ui_services.h"
#include "rules/messages.h"

namespace {

constexpr int kWeatherPickResource = 1003;
// The radio dialog answers 10 plus the chosen slot, counted from 1.
constexpr int kFirstRadioSlot = 11;
// The day list answers 10 plus the picked line counted from 0, so an answer of 10 becomes 0 here
// and then 1 day.
constexpr int kPickOffset = 10;
constexpr int kMonthsPerSeason = 3;

// The radio dialog's answer for OK with nothing chosen.
constexpr int kRadioNothingChosen = 10;

// The chosen position (from 0) among the choices; nullopt on Cancel. OK with
// nothing chosen says what is missing and asks again.
std::optional<int> AskWeatherRadio(const std::string& title, const std::string& what,
                                   const std::vector<std::optional<std::string>>& choices) {
  // Loops only for OK with nothing chosen; every other answer returns.
  for (;;) {
    const int answer = platform::Ui().RadioChoice(title, choices);
    if (answer == kRadioNothingChosen) {
      platform::Ui().MessageBox("No " + what + " was chosen.\r\nChoose one, or Cancel to roll no weather.", title,
                                platform::MB_OK | platform::MB_ICONWARNING);
      continue;
    }
    // An answer of 12, for example, gives 1, the second choice ("Temperate" among the climates).
    const int chosen = answer - kFirstRadioSlot;
    // Any answer below the first slot or past the last choice ends the questions as a Cancel.
    if (chosen < 0 || chosen >= static_cast<int>(choices.size())) return std::nullopt;
    return chosen;
  }
}

}  // namespace

WeatherAnswers AskWeatherQuestions() {
  WeatherAnswers answers;
  const std::optional<int> climate = AskWeatherRadio("Select a Climate", "climate", {"Cold", "Temperate", "Warm"});
  if (!climate) return answers;
  const std::optional<int> season =
      AskWeatherRadio("Select a Season", "season", {"Winter", "Spring", "Summer", "Autumn"});
  if (!season) return answers;
  const std::optional<int> detail =
      AskWeatherRadio("Season Details", "part of the season", {"Beginning", "Middle", "End"});
  if (!detail) return answers;
  // The middle month of each season, moved one back for its beginning or one on for its end.
  const int middle = *season * kMonthsPerSeason + 1;
  // Spring (1) and Beginning (0) give a middle of 4, and 4 + (0 - 1) = 3; Winter's beginning gives
  // 0 and Autumn's end gives 11.
  answers.timeOfYear = middle + (*detail - 1);
  answers.climate = *climate;
  if (platform::Ui().MessageBox("Is this a desert?", "Desert?", platform::MB_YESNO) == platform::IDYES)
    answers.terrain = kTerrainDesert;
  else if (platform::Ui().MessageBox("Is this a seacoast?", "Seacoast?", platform::MB_YESNO) == platform::IDYES)
    answers.terrain = kTerrainSeaCoast;
  // The list's lines are built by WeatherDaysText, so they read as the report names its length.
  std::vector<std::string> dayChoices;
  for (int n = 1; n <= kWeatherMaxDays; ++n) dayChoices.push_back(WeatherDaysText(n));
  const int picked = platform::Ui().InputBox(kWeatherPickResource, dayChoices, "Selection",
                                             "Select one of the following:", false) -
                     kPickOffset;
  // An answer outside the 40 lines counts as a Cancel and leaves `asked` false.
  if (picked < 0 || picked >= kWeatherMaxDays) return answers;
  answers.days = picked + 1;
  answers.asked = true;
  return answers;
}

bool AskAndGenerateWeather(const std::filesystem::path& path) {
  const WeatherAnswers answers = AskWeatherQuestions();
  if (!answers.asked) return false;
  std::error_code ignored;
  // A folder that cannot be made is ignored here; the write that follows then fails and is
  // reported.
  if (path.has_parent_path()) std::filesystem::create_directories(path.parent_path(), ignored);
  if (!GenerateWeather(path, answers.days, answers.timeOfYear, answers.climate, answers.terrain)) {
    ErrorMessage("The weather could not be written to %s.", path.string().c_str());
    return false;
  }
  return true;
}
