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

// Asks the questions through the ui services; stops at the first Cancel. OK
// without a choice says what is missing and asks that question again.
WeatherAnswers AskWeatherQuestions();

// Asks and writes the report to `path` (its folder made when missing); a
// report that could not be written is reported with its path. True when a
// report was written: the caller shows where.
bool AskAndGenerateWeather(const std::filesystem::path& path);
