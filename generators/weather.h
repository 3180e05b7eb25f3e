#pragma once
// The weather generator: the weather of 1 to 40 days for a climate, a time of
// year and an optional desert or sea-coast setting, rolled day by day from a
// drifting temperature band and written as an RTF report.
#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

// One temperature band: its code and its day and night ranges in degrees.
struct WeatherBand {
  const char* code;
  int dayLow, dayHigh;
  int nightLow, nightHigh;
};

inline constexpr int kWeatherBandCount = 12;
inline constexpr int kWeatherMaxDays = 40;
extern const WeatherBand kWeatherBands[kWeatherBandCount];

enum WeatherClimate : int { kClimateCold = 0, kClimateTemperate = 1, kClimateWarm = 2 };
enum WeatherTerrain : int { kTerrainNone = 0, kTerrainDesert = 1, kTerrainSeaCoast = 2 };

// Climates 0 to 2, times of year 0 to 11 ("beginning of Winter" ... "end of Autumn").
const char* WeatherClimateName(int climate);
const char* TimeOfYearName(int timeOfYear);
// Texts of the daily results and events; "None" for a value outside their lists.
const char* PrecipitationText(int amount);
const char* CloudsText(int clouds);
const char* WindText(int wind);
const char* FogText(int fog);
const char* SpecialEventText(int event);

// The band of that code; -1 when none.
int FindWeatherBand(std::string_view code);
// The usual band of the climate at that time of year; -1 outside the tables.
int BaseWeatherBand(int climate, int timeOfYear);

// The day's chances in percent.
struct WeatherChances {
  int fog = 0;
  int precipitation = 0;
  int wind = 0;
};
// From how far today's band lies from the usual one, the terrain, and whether
// a day with precipitation has come before.
WeatherChances DailyChances(int bandDistance, int terrain, bool wet);

int FogResult(int fogChance, int precipRoll);
int PrecipitationResult(int precipChance, int precipRoll, int fog);
int CloudsResult(int precipChance, int precipRoll, int precipitation);
int WindResult(int windChance, int windRoll);

// The band after the day's drift roll (d%), held to the bands.
int DriftWeatherBand(int band, int baseBand, int roll);

// Today's special event from yesterday's, the event roll and today's weather.
int SpecialWeatherEvent(int previousEvent, int eventRoll, bool wind, bool precipitation, int climate, int band,
                        int terrain);

struct RGDailyWeather {
  int band = 0;
  int precipRoll = 0;
  int spareRoll = 0;  // rolled and not used
  int windRoll = 0;
  int climate = 0;
  int timeOfYear = 0;
  int special = 0;
  int eventRoll = 0;
  // Judged results of the day.
  int fog = 0;
  int precipitation = 0;
  int clouds = 0;
  int wind = 0;
};

// "1 day", "2 days": a length of the report as the choice of days lists it.
std::string WeatherDaysText(int days);

// The report of `days` days (held to 1..40) as an RTF document; each day rolled is
// appended to `record` when given. Empty for a climate or time of year outside
// their lists.
std::string WeatherReportRtf(int days, int timeOfYear, int climate, int terrain,
                             std::vector<RGDailyWeather>* record = nullptr);

// Writes the report to `path`; false when nothing could be written (or the
// climate or time of year is outside their lists).
bool GenerateWeather(const std::filesystem::path& path, int days, int timeOfYear, int climate, int terrain);
