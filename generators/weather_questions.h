#pragma once
// The questions the weather page asks before a run of weather is rolled:
// climate, season and its part, desert or sea coast, and the number of days.
#include <filesystem>

// What the answers chose; `asked` is false when the user cancelled.
struct WeatherAnswers {
  bool asked = false;
  int climate = 0;
  int timeOfYear = 0;
  int terrain = 0;
  int days = 0;
};

// Asks the questions through the ui services; stops at the first Cancel.
WeatherAnswers AskWeatherQuestions();

// Asks, writes the report to `path` and says "Exported"; a report that could not
// be written is reported with its path instead. True when a report was written.
bool AskAndGenerateWeather(const std::filesystem::path& path);
