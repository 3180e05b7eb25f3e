/*
 * Builds a run of daily weather as one RTF report. WeatherReportRtf starts from the usual
 * temperature band for the climate and time of year. For each day it drifts the band with a d%
 * roll and derives fog, precipitation and wind chances from how far the band has strayed, the
 * terrain, and whether it has already rained. It then settles fog, precipitation, clouds, wind and
 * a special event in that order, each result feeding the next. Each day is written by WriteDay and
 * can also be stored in a caller's record; GenerateWeather saves the report to a file.
 */
#include "generators/weather.h"

#include <algorithm>
#include <cstdlib>

#include "platform/case_fold.h"
#include "rules/dice.h"
#include "rules/rtf.h"
#include "rules/text_utils.h"

// Bands run from coldest to hottest, and a band's number is its position, so a higher number is
// warmer: 0 to 3 are the C bands, 4 to 7 the W bands and 8 to 11 the H bands.
const WeatherBand kWeatherBands[kWeatherBandCount] = {
    {"CA", 0, 10, -20, 0},   {"CB", 10, 20, -10, 10},  {"CC", 20, 30, 0, 20},     {"CD", 30, 40, 10, 30},
    {"WA", 40, 55, 20, 45},  {"WB", 55, 65, 35, 55},   {"WC", 65, 75, 45, 65},    {"WD", 75, 85, 55, 75},
    {"HA", 85, 95, 65, 85},  {"HB", 95, 105, 75, 95},  {"HC", 105, 115, 85, 105}, {"HD", 115, 125, 95, 115},
};

namespace {

// Positions are the climate numbers 0 cold, 1 temperate and 2 warm, and they are also the columns
// of kBaseBands.
constexpr const char* kClimates[] = {"Cold", "Temperate", "Warm"};
// Positions are the time-of-year numbers, three per season starting with winter, and they are also
// the rows of kBaseBands.
constexpr const char* kTimesOfYear[] = {
    "beginning of Winter", "middle of Winter", "end of Winter",   "beginning of Spring",
    "middle of Spring",    "end of Spring",    "beginning of Summer", "middle of Summer",
    "end of Summer",       "beginning of Autumn", "middle of Autumn", "end of Autumn"};
// The usual band per time of year, for the cold, temperate and warm climates.
constexpr const char* kBaseBands[12][3] = {
    {"CB", "CD", "WA"}, {"CA", "CC", "CD"}, {"CB", "WA", "WB"}, {"CB", "WB", "WC"},
    {"CD", "WB", "WD"}, {"WA", "WC", "WD"}, {"WB", "WD", "HA"}, {"WC", "HA", "HB"},
    {"WB", "WD", "HA"}, {"WA", "WC", "WD"}, {"CD", "WB", "WD"}, {"CB", "WA", "WB"}};
constexpr const char* kPrecipitation[] = {"None", "Trace", "Moderate", "Heavy"};
constexpr const char* kClouds[] = {"None", "Partly Cloudy", "Cloudy", "Dark Clouds"};
constexpr const char* kWinds[] = {"None", "Breezy", "Moderate Winds", "Heavy Winds"};
constexpr const char* kFogs[] = {"None", "Light Fog", "Thick Fog"};
// The position is the special event number. Positions 7 to 13 are consecutive hurricane days,
// which SpecialWeatherEvent steps through one per day.
constexpr const char* kEvents[] = {"None",           "Dust Storm",       "Wind Storm",       "Snow Storm",
                                   "Thunder Storm",  "Tornadoes",        "Blizzard",         "Huricane, Day 1",
                                   "Huricane, Day 2", "Huricane, Day 3", "Huricane, Day 4", "Huricane, Day 5",
                                   "Huricane, Day 6", "Huricane, Day 7"};

constexpr int kBandCD = 3;  // the warmest of the cold bands
constexpr int kBandWB = 5;
constexpr int kBandWC = 6;
constexpr int kFirstHurricaneDay = 7;
constexpr int kLastHurricaneDay = 13;

template <std::size_t N>
const char* TextAt(const char* const (&texts)[N], int index) {
  // An index outside the table, negative included, gives "None".
  return index >= 0 && static_cast<std::size_t>(index) < N ? texts[index] : "None";
}

// The "%d to %d" text of a range.
std::string RangeText(int low, int high) { return std::to_string(low) + " to " + std::to_string(high); }

void WriteDay(std::string& out, int number, const RGDailyWeather& day) {
  // Every band's nights, a desert's too, are 10 to 20 degrees colder than its days:
  // a hot desert day is followed by a warm night, not a freezing one.
  const WeatherBand& band = kWeatherBands[day.band];
  // Bands 0 to 2 fall as snow, band 3 as hail, and every warmer band as rain.
  const char* kind = day.band <= 2 ? "Snow" : day.band == kBandCD ? "Hail" : "Rain";
  out += FormatToString("{ \\b Day %d \\b0\\par \n", number);
  // The %-11s padding keeps the nighttime column lined up.
  out += FormatToString("Daytime: %-11s \\tab \\tab Nighttime: %s \\par \n", RangeText(band.dayLow, band.dayHigh).c_str(),
                        RangeText(band.nightLow, band.nightHigh).c_str());
  out += FormatToString("%-6s: %-15s \\tab Clouds: %-15s \\tab  Wind: %-15s \\tab Fog: %-15s \\par \n", kind,
                        PrecipitationText(day.precipitation), CloudsText(day.clouds), WindText(day.wind),
                        FogText(day.fog));
  if (day.special > 0) out += FormatToString("Special: %s \\par \n", SpecialEventText(day.special));
  out += "}\n";
}

}  // namespace

const char* WeatherClimateName(int climate) { return TextAt(kClimates, climate); }
const char* TimeOfYearName(int timeOfYear) { return TextAt(kTimesOfYear, timeOfYear); }
const char* PrecipitationText(int amount) { return TextAt(kPrecipitation, amount); }
const char* CloudsText(int clouds) { return TextAt(kClouds, clouds); }
const char* WindText(int wind) { return TextAt(kWinds, wind); }
const char* FogText(int fog) { return TextAt(kFogs, fog); }
const char* SpecialEventText(int event) { return TextAt(kEvents, event); }

int FindWeatherBand(std::string_view code) {
  for (int i = 0; i < kWeatherBandCount; ++i)
    if (platform::EqualsNoCase(code, kWeatherBands[i].code)) return i;
  return -1;
}

int BaseWeatherBand(int climate, int timeOfYear) {
  if (climate < 0 || climate > 2 || timeOfYear < 0 || timeOfYear > 11) return -1;
  // A temperate middle of Summer (climate 1, time 7) reads "HA", which is position 8.
  return FindWeatherBand(kBaseBands[timeOfYear][climate]);
}

WeatherChances DailyChances(int bandDistance, int terrain, bool wet) {
  WeatherChances c;
  c.fog = bandDistance > 0 ? 5 : 0;
  // A band two steps from its base on a wet sea coast gets fog 5+5+10 = 20, precipitation 25+10+15
  // = 50 and wind 20+5 = 25.
  c.precipitation = bandDistance == 0 ? 10 : bandDistance == 1 ? 15 : bandDistance == 2 ? 25 : 35;
  c.wind = bandDistance == 0 ? 5 : bandDistance == 1 ? 10 : bandDistance == 2 ? 20 : 25;
  if (terrain == kTerrainDesert) {
    c.fog = 0;
    c.precipitation -= 19;
    c.wind -= 5;
  } else if (terrain == kTerrainSeaCoast) {
    c.fog += 5;
    c.precipitation += 10;
    c.wind += 5;
  }
  if (wet) {
    c.fog += 10;
    c.precipitation += 15;
  }
  // A desert can push precipitation below zero (10 − 19 = −9 at distance 0), so it is clamped to
  // 0.
  c.precipitation = std::max(c.precipitation, 0);
  c.wind = std::max(c.wind, 0);
  return c;
}

// Products with 1.5 and 1.75 are compared exactly: 1.5 x P >= R is 3P >= 2R.
int FogResult(int F, int R) {
  // F/2 + F/4 truncates each half: F = 20 gives 15, so rolls 1 to 15 give light fog, 16 to 20
  // thick fog, and higher rolls none.
  if (F / 2 + F / 4 >= R) return 1;
  if (F >= R) return 2;
  return 0;
}

int PrecipitationResult(int P, int R, int fog) {
  // Fog rules out precipitation. With P = 10, rolls up to 10 give a trace and rolls 11 to 15 give
  // moderate precipitation.
  if (fog > 0) return 0;
  if (P >= R) return 1;
  if (3 * P >= 2 * R) return 2;
  return 0;
}

int CloudsResult(int P, int R, int precipitation) {
  // Any precipitation means dark clouds. Otherwise, with P = 10, rolls up to 10 are partly cloudy,
  // 11 to 15 cloudy and 16 to 17 dark clouds.
  if (precipitation > 0) return 3;
  if (P >= R) return 1;
  if (3 * P >= 2 * R) return 2;
  if (7 * P >= 4 * R) return 3;
  return 0;
}

int WindResult(int W, int V) {
  // With W = 10, rolls up to 10 are breezy, 11 to 15 give heavy winds, and higher rolls none.
  if (W >= V) return 1;
  if (3 * W >= 2 * V) return 3;
  return 0;
}

int DriftWeatherBand(int band, int baseBand, int roll) {
  // Rolls 1 to 70 pull the band one step toward its base, 71 to 84 move it one warmer, 85 to 98
  // one colder, 99 two warmer and 100 two colder. The clamp keeps the result inside the table, so
  // band 11 with a roll of 99 stays at 11.
  if (roll <= 70) {
    if (band < baseBand) ++band;
    else if (band > baseBand) --band;
  } else if (roll <= 84) {
    band += 1;
  } else if (roll <= 98) {
    band -= 1;
  } else if (roll == 99) {
    band += 2;
  } else {
    band -= 2;
  }
  return std::clamp(band, 0, kWeatherBandCount - 1);
}

int SpecialWeatherEvent(int previousEvent, int eventRoll, bool wind, bool precipitation, int climate, int band,
                        int terrain) {
  // A hurricane under way advances one day regardless of the rolls. Once day 7 (event 13) has
  // passed, a fresh event roll decides the next day.
  if (previousEvent >= kFirstHurricaneDay && previousEvent < kLastHurricaneDay) return previousEvent + 1;
  if (eventRoll > 30) return 0;
  const bool storm = wind && precipitation;
  // Rolls 11 to 30: a storm in a cold band becomes a snow storm, and wind alone becomes a wind
  // storm.
  if (eventRoll > 10) {
    if (storm) return band <= kBandCD ? 3 : 0;
    return wind ? 2 : 0;
  }
  // Rolls 1 to 10: a storm becomes a hurricane in a warm climate's hotter bands, a blizzard in
  // cold bands, a thunderstorm up to band WB, and tornadoes above that.
  if (storm) {
    if (climate == kClimateWarm && band >= kBandWC) return kFirstHurricaneDay;
    if (band <= kBandCD) return 6;
    if (band <= kBandWB) return 4;
    return 5;
  }
  return terrain == kTerrainDesert && wind ? 1 : 0;
}

std::string WeatherDaysText(int days) { return std::to_string(days) + (days == 1 ? " day" : " days"); }

std::string WeatherReportRtf(int days, int timeOfYear, int climate, int terrain, std::vector<RGDailyWeather>* record) {
  const int base = BaseWeatherBand(climate, timeOfYear);
  // An out-of-range climate or time of year gives an empty report, which GenerateWeather treats as
  // a failure.
  if (base < 0) return {};
  // Day counts outside 1 to kWeatherMaxDays are clamped before the title is built, so the title
  // shows the clamped count.
  days = std::clamp(days, 1, kWeatherMaxDays);

  std::string title = FormatToString("%s Weather for %d days in the %s", WeatherClimateName(climate), days,
                                     TimeOfYearName(timeOfYear));
  if (terrain == kTerrainDesert) title += " (Desert)";
  if (terrain == kTerrainSeaCoast) title += " (Sea coast)";

  // One header only: a reader takes a second \rtf1 inside the document for text.
  std::string out = "{\\rtf1\\ansi\\deff0{\\fonttbl{\\f0\\fnil\\fprq2\\fcharset0 Visitation;}{\\f1\\fnil\\fcharset0 Times New Roman;}}";
  out += "\\viewkind4\\uc1\\pard\\lang1033\n";
  out += "\\b\\f0\\fs25" + title + " \\par \\f1\\par\\fs20";

  int band = base;
  int previousEvent = 0;
  bool wet = false;
  // Once any day has precipitation, `wet` stays true and raises the fog and precipitation chances
  // for every later day.
  for (int n = 1; n <= days; ++n) {
    RGDailyWeather day;
    day.climate = climate;
    day.timeOfYear = timeOfYear;
    // Four d% rolls are drawn before the drift roll. The precipitation roll alone decides fog,
    // precipitation and clouds.
    day.precipRoll = RollDice(1, 100);
    day.spareRoll = RollDice(1, 100);
    day.eventRoll = RollDice(1, 100);
    day.windRoll = RollDice(1, 100);
    band = DriftWeatherBand(band, base, RollDice(1, 100));
    day.band = band;

    // The distance is absolute, so straying colder or warmer by the same number of steps gives the
    // same chances.
    const WeatherChances chances = DailyChances(std::abs(band - base), terrain, wet);
    day.fog = FogResult(chances.fog, day.precipRoll);
    day.precipitation = PrecipitationResult(chances.precipitation, day.precipRoll, day.fog);
    day.clouds = CloudsResult(chances.precipitation, day.precipRoll, day.precipitation);
    day.wind = WindResult(chances.wind, day.windRoll);
    day.special = SpecialWeatherEvent(previousEvent, day.eventRoll, day.wind > 0, day.precipitation > 0, climate,
                                      band, terrain);
    previousEvent = day.special;

    WriteDay(out, n, day);
    if (day.precipitation > 0) wet = true;
    // The record is optional; with a null pointer only the text is produced.
    if (record) record->push_back(day);
  }
  out += "}";
  return out;
}

bool GenerateWeather(const std::filesystem::path& path, int days, int timeOfYear, int climate, int terrain) {
  std::string report = WeatherReportRtf(days, timeOfYear, climate, terrain);
  if (report.empty()) return false;
  // The result is whatever SaveRtfDocument reports for writing the file.
  return SaveRtfDocument(path, report);
}
