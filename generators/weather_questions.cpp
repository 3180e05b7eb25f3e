#include "generators/weather_questions.h"

#include <optional>
#include <string>
#include <vector>

#include "generators/weather.h"
#include "platform/ui_services.h"
#include "rules/messages.h"

namespace {

constexpr int kWeatherPickResource = 1003;
// The radio dialog answers 10 plus the chosen slot, counted from 1.
constexpr int kFirstRadioSlot = 11;
constexpr int kPickOffset = 10;
constexpr int kMonthsPerSeason = 3;

// The chosen position (from 0) among `count` choices; nullopt on Cancel or no choice.
std::optional<int> AskWeatherRadio(const std::string& title, const std::vector<std::optional<std::string>>& choices) {
  const int answer = platform::Ui().RadioChoice(title, choices);
  const int chosen = answer - kFirstRadioSlot;
  if (chosen < 0 || chosen >= static_cast<int>(choices.size())) return std::nullopt;
  return chosen;
}

}  // namespace

WeatherAnswers AskWeatherQuestions() {
  WeatherAnswers answers;
  const std::optional<int> climate = AskWeatherRadio("Select a Climate", {"Cold", "Temperate", "Warm"});
  if (!climate) return answers;
  const std::optional<int> season = AskWeatherRadio("Select a Season", {"Winter", "Spring", "Summer", "Autumn"});
  if (!season) return answers;
  const std::optional<int> detail = AskWeatherRadio("Season Details", {"Beginning", "Middle", "End"});
  if (!detail) return answers;
  // The middle month of each season, moved one back for its beginning or one on for its end.
  const int middle = *season * kMonthsPerSeason + 1;
  answers.timeOfYear = middle + (*detail - 1);
  answers.climate = *climate;
  if (platform::Ui().MessageBox("Is this a desert?", "Desert?", platform::MB_YESNO) == platform::IDYES)
    answers.terrain = kTerrainDesert;
  else if (platform::Ui().MessageBox("Is this a seacoast?", "Seacoast?", platform::MB_YESNO) == platform::IDYES)
    answers.terrain = kTerrainSeaCoast;
  std::vector<std::string> dayChoices;
  for (int n = 1; n <= kWeatherMaxDays; ++n) dayChoices.push_back(std::to_string(n) + " days");
  const int picked = platform::Ui().InputBox(kWeatherPickResource, dayChoices, "Selection",
                                             "Select one of the following:", false) -
                     kPickOffset;
  if (picked < 0 || picked >= kWeatherMaxDays) return answers;
  answers.days = picked + 1;
  answers.asked = true;
  return answers;
}

bool AskAndGenerateWeather(const std::filesystem::path& path) {
  const WeatherAnswers answers = AskWeatherQuestions();
  if (!answers.asked) return false;
  if (!GenerateWeather(path, answers.days, answers.timeOfYear, answers.climate, answers.terrain)) {
    ErrorMessage("The weather could not be written to %s.", path.string().c_str());
    return false;
  }
  platform::Ui().MessageBox("Exported", "Weather", platform::MB_OK);
  return true;
}
