/*
 * Checks the weather generator's tables, its rules for a single day and the RTF report it builds.
 * Band lookup, base bands, daily chances, fog, precipitation, clouds, wind, drift and special
 * events are each tested as functions of given rolls. The report tests script the random source
 * with ScriptDays, so each day's five draws are known. They then read the days back through the
 * optional RGDailyWeather vector or search the RTF text. GenerateWeather is checked for its limits
 * on day count and for write failures.
 */
#include "generators/weather.h"

#include <string>
#include <vector>

#include "platform/random.h"
#include "tests/support/vellumar_test.h"

namespace {

// The rolls of one day in the order they are drawn, and the day's drift roll.
struct DayRolls {
  // The defaults give a quiet day: 100 misses precipitation, the event and wind. A drift of 1
  // keeps the band when it sits on its base.
  int precip = 100, spare = 1, event = 100, wind = 100, drift = 1;
};

void ScriptDays(const std::vector<DayRolls>& days) {
  std::vector<int> rolls;
  // The generator's values are the results less one (d% takes value % 100 + 1).
  for (const DayRolls& d : days) rolls.insert(rolls.end(), {d.precip - 1, d.spare - 1, d.event - 1, d.wind - 1, d.drift - 1});
  // Five values per day, in DayRolls order.
  platform::ScriptRandom(rolls);
}

int Occurrences(const std::string& text, const std::string& part) {
  int n = 0;
  // Starting the next search one past the last hit counts overlapping matches too.
  for (auto pos = text.find(part); pos != std::string::npos; pos = text.find(part, pos + 1)) ++n;
  return n;
}

std::vector<int> Specials(const std::vector<RGDailyWeather>& days) {
  std::vector<int> out;
  for (const auto& d : days) out.push_back(d.special);
  return out;
}

}  // namespace

class WeatherTest : public VellumarTest {};

TEST_F(WeatherTest, BandsAndBaseBands) {
  const struct {
    const char* code;
    int dayLow, dayHigh, nightLow, nightHigh;
  } bands[] = {{"CA", 0, 10, -20, 0}, {"CD", 30, 40, 10, 30}, {"WA", 40, 55, 20, 45}, {"HD", 115, 125, 95, 115}};
  for (const auto& b : bands) {
    int i = FindWeatherBand(b.code);
    ASSERT_GE(i, 0) << b.code;
    const WeatherBand& w = kWeatherBands[i];
    EXPECT_EQ(std::vector<int>({w.dayLow, w.dayHigh, w.nightLow, w.nightHigh}),
              std::vector<int>({b.dayLow, b.dayHigh, b.nightLow, b.nightHigh}));
  }
  // An unknown code gives -1 rather than an index.
  EXPECT_EQ(FindWeatherBand("XA"), -1);
  // Every band's nights are 10 to 20 degrees colder than its days (SRD).
  for (const WeatherBand& w : kWeatherBands) {
    EXPECT_EQ(w.nightLow, w.dayLow - 20) << w.code;
    EXPECT_EQ(w.nightHigh, w.dayHigh - 10) << w.code;
  }

  const struct {
    int climate, time;
    const char* band;
  } bases[] = {{0, 1, "CA"}, {0, 7, "WC"}, {1, 0, "CD"}, {1, 7, "HA"}, {2, 0, "WA"}, {2, 7, "HB"}, {2, 11, "WB"}};
  for (const auto& b : bases)
    EXPECT_EQ(BaseWeatherBand(b.climate, b.time), FindWeatherBand(b.band)) << b.climate << "/" << b.time;
  // A climate or time outside those ranges gives -1.
  EXPECT_EQ(BaseWeatherBand(3, 0), -1);
  EXPECT_EQ(BaseWeatherBand(0, 12), -1);
}

TEST_F(WeatherTest, ChancesFollowDistanceTerrainAndWetness) {
  const struct {
    int distance, terrain;
    bool wet;
    int fog, precip, wind;
  } cases[] = {
      {0, kTerrainNone, false, 0, 10, 5},     {1, kTerrainNone, false, 5, 15, 10},
      {2, kTerrainNone, false, 5, 25, 20},    {5, kTerrainNone, false, 5, 35, 25},
      {0, kTerrainDesert, false, 0, 0, 0},    {3, kTerrainDesert, true, 10, 31, 20},
      {3, kTerrainSeaCoast, true, 20, 60, 30}, {0, kTerrainNone, true, 10, 25, 5},
  };
  // Each case gives the fog, precipitation and wind percentages. A desert at distance 0 has no
  // chance of any of them. Wetness lifts a terrain-free day at distance 0 from fog 0 and
  // precipitation 10 to fog 10 and precipitation 25.
  for (const auto& c : cases) {
    WeatherChances w = DailyChances(c.distance, c.terrain, c.wet);
    EXPECT_EQ(std::vector<int>({w.fog, w.precipitation, w.wind}), std::vector<int>({c.fog, c.precip, c.wind}))
        << c.distance << " " << c.terrain << " " << c.wet;
  }
}

TEST_F(WeatherTest, DailyResultsAndDrift) {
  // Fog 20: light up to 15, thick up to 20.
  EXPECT_EQ(FogResult(20, 15), 1);
  EXPECT_EQ(FogResult(20, 16), 2);
  EXPECT_EQ(FogResult(20, 21), 0);
  // A zero chance gives no fog, even on a roll of 1.
  EXPECT_EQ(FogResult(0, 1), 0);
  // Precipitation 20: trace up to 20, moderate up to 30; fog stops it.
  EXPECT_EQ(PrecipitationResult(20, 20, 0), 1);
  EXPECT_EQ(PrecipitationResult(20, 30, 0), 2);
  EXPECT_EQ(PrecipitationResult(20, 31, 0), 0);
  // Any fog result (2 here) stops precipitation whatever the roll.
  EXPECT_EQ(PrecipitationResult(20, 1, 2), 0);
  // Clouds 20: dark with precipitation; else partly, cloudy to 30, dark to 35.
  EXPECT_EQ(CloudsResult(20, 50, 1), 3);
  EXPECT_EQ(CloudsResult(20, 20, 0), 1);
  EXPECT_EQ(CloudsResult(20, 30, 0), 2);
  EXPECT_EQ(CloudsResult(20, 35, 0), 3);
  EXPECT_EQ(CloudsResult(20, 36, 0), 0);
  // Wind 10: breezy to 10, heavy to 15.
  EXPECT_EQ(WindResult(10, 10), 1);
  EXPECT_EQ(WindResult(10, 15), 3);
  EXPECT_EQ(WindResult(10, 16), 0);

  const struct {
    int band, base, roll, result;
  } drift[] = {{3, 5, 70, 4}, {7, 5, 1, 6}, {5, 5, 50, 5}, {5, 5, 71, 6},  {5, 5, 84, 6}, {5, 5, 85, 4},
               {5, 5, 98, 4}, {5, 5, 99, 7}, {5, 5, 100, 3}, {0, 0, 100, 0}, {11, 9, 99, 11}, {1, 0, 100, 0}};
  for (const auto& d : drift) EXPECT_EQ(DriftWeatherBand(d.band, d.base, d.roll), d.result) << d.band << " " << d.roll;
}

TEST_F(WeatherTest, SpecialEvents) {
  // Band indices as the event rules take them.
  const int CB = 1, WA = 4, WB = 5, WC = 6, HB = 9;
  // Events 7 to 13 are hurricane days 1 to 7: a running hurricane moves on one day whatever the
  // roll, and day 7 (13) ends it. Otherwise the roll and conditions pick the event. For example,
  // CB with wind and precipitation gives 3 at 30 and nothing at 31. A warm WC at 10 starts a
  // hurricane, while a temperate one gives 5. A desert HB with wind alone at 5 gives 1.
  const struct {
    int previous, roll;
    bool wind, precip;
    int climate, band, terrain, event;
  } cases[] = {
      {7, 100, false, false, 2, HB, 0, 8},  {12, 1, true, true, 2, HB, 0, 13}, {13, 100, true, true, 2, HB, 0, 0},
      {0, 31, true, true, 0, CB, 0, 0},     {0, 30, true, true, 0, CB, 0, 3},  {0, 11, true, true, 1, WA, 0, 0},
      {0, 20, true, false, 1, WA, 0, 2},    {0, 20, false, true, 1, WA, 0, 0}, {0, 10, true, true, 2, WC, 0, 7},
      {0, 10, true, true, 1, WC, 0, 5},     {0, 10, true, true, 2, WB, 0, 4},  {0, 1, true, true, 0, CB, 0, 6},
      {0, 5, true, false, 1, HB, kTerrainDesert, 1}, {0, 5, true, false, 1, HB, 0, 0},
  };
  for (const auto& c : cases)
    EXPECT_EQ(SpecialWeatherEvent(c.previous, c.roll, c.wind, c.precip, c.climate, c.band, c.terrain), c.event)
        << c.previous << " " << c.roll << " " << c.wind << c.precip << " " << c.band;
  EXPECT_EQ(std::string(SpecialEventText(7)), "Huricane, Day 1");
  EXPECT_EQ(std::string(SpecialEventText(13)), "Huricane, Day 7");
}

TEST_F(WeatherTest, AColdMidwinterStartsAtTheColdestBandAndStaysThere) {
  // A drift of 100 would move two bands colder, but CA is band 0, so it stays.
  ScriptDays({{.drift = 100}});
  std::vector<RGDailyWeather> days;
  const std::string rtf = WeatherReportRtf(1, 1, kClimateCold, kTerrainNone, &days);
  ASSERT_EQ(days.size(), 1u);
  EXPECT_EQ(days[0].band, 0);
  // The whole RTF: a header naming climate, day count and time of year, then one brace group per
  // day. Each group holds the day and night ranges and a row of precipitation, clouds, wind and
  // fog labels, with precipitation labelled Snow here.
  EXPECT_EQ(rtf,
            "{\\rtf1\\ansi\\deff0{\\fonttbl{\\f0\\fnil\\fprq2\\fcharset0 Visitation;}{\\f1\\fnil\\fcharset0 Times "
            "New Roman;}}\\viewkind4\\uc1\\pard\\lang1033\n\\b\\f0\\fs25Cold Weather for 1 days in the middle of Winter "
            "\\par \\f1\\par\\fs20"
            "{ \\b Day 1 \\b0\\par \n"
            "Daytime: 0 to 10     \\tab \\tab Nighttime: -20 to 0 \\par \n"
            "Snow  : None            \\tab Clouds: None            \\tab  Wind: None            \\tab Fog: None   "
            "         \\par \n"
            "}\n}");
}

// A desert's nights are its band's own, as every band's are: a summer desert
// at 95 to 105 by day is 75 to 95 by night, never below freezing.
TEST_F(WeatherTest, ADesertHasNoFogAndItsBandsNights) {
  // No rolls are scripted, so these checks must hold for whatever bands the 40 days drift to.
  std::vector<RGDailyWeather> days;
  const std::string rtf = WeatherReportRtf(40, 7, kClimateWarm, kTerrainDesert, &days);
  EXPECT_NE(rtf.find("Warm Weather for 40 days in the middle of Summer (Desert)"), std::string::npos);
  ASSERT_EQ(days.size(), 40u);
  for (std::size_t i = 0; i < days.size(); ++i) {
    EXPECT_EQ(days[i].fog, 0);
    const WeatherBand& band = kWeatherBands[days[i].band];
    const std::string nightText =
        "Nighttime: " + std::to_string(band.nightLow) + " to " + std::to_string(band.nightHigh) + " \\par";
    auto day = rtf.find("Day " + std::to_string(i + 1) + " ");
    ASSERT_NE(day, std::string::npos);
    // The first Nighttime after each day's header must show the band's own night range.
    EXPECT_EQ(rtf.find(nightText, day), rtf.find("Nighttime", day)) << i + 1;
  }
  ScriptDays({{}});  // the drift keeps the summer's HB
  const std::string first = WeatherReportRtf(1, 7, kClimateWarm, kTerrainDesert);
  // HB is 95 to 105 by day, so its nights are 75 to 95, the day range less 20 and 10.
  EXPECT_NE(first.find("Daytime: 95 to 105   \\tab \\tab Nighttime: 75 to 95 \\par"), std::string::npos) << first;
  // The terrain is named in the header after the time of year.
  EXPECT_NE(WeatherReportRtf(1, 0, kClimateTemperate, kTerrainSeaCoast).find(" (Sea coast)"), std::string::npos);
}

TEST_F(WeatherTest, AHurricaneLastsSevenDays) {
  // Warm midsummer stays at HB; day 3 brings wind, rain and an event roll of 5.
  std::vector<DayRolls> rolls(10);
  // Precipitation 1 and wind 1 give both, which with a warm HB and an event roll of 5 start the
  // hurricane (event 7).
  rolls[2] = {.precip = 1, .event = 5, .wind = 1};
  // Only the first five days are scripted for the five-day run.
  ScriptDays({rolls.begin(), rolls.begin() + 5});
  std::vector<RGDailyWeather> five;
  const std::string rtf = WeatherReportRtf(5, 7, kClimateWarm, kTerrainNone, &five);
  EXPECT_EQ(Specials(five), (std::vector<int>{0, 0, 7, 8, 9}));
  EXPECT_NE(rtf.find("Special: Huricane, Day 1 \\par \n"), std::string::npos);
  EXPECT_NE(rtf.find("Special: Huricane, Day 3 \\par \n"), std::string::npos);
  // Day headers read Day 4 followed by \b0, so this can only match the storm's fourth-day text,
  // which a run ending on storm day 3 never writes.
  EXPECT_EQ(rtf.find("Day 4 \\par"), std::string::npos);

  // Day 10 comes after the seventh storm day, so a fresh roll of 20 with wind alone gives event 2.
  rolls[9].event = 20;  // wind alone after the storm: a wind storm
  rolls[9].wind = 5;
  rolls[9].precip = 100;
  ScriptDays(rolls);
  std::vector<RGDailyWeather> ten;
  WeatherReportRtf(10, 7, kClimateWarm, kTerrainNone, &ten);
  EXPECT_EQ(Specials(ten), (std::vector<int>{0, 0, 7, 8, 9, 10, 11, 12, 13, 2}));
}

TEST_F(WeatherTest, AfterTheFirstWetDayTheChancesRise) {
  // Day 1: trace at 1. Day 2: a roll of 20 is rain only with the wet chance of 25.
  // Day 3 repeats it without the earlier rain in a fresh run.
  ScriptDays({{.precip = 1}, {.precip = 20}});
  std::vector<RGDailyWeather> wet;
  WeatherReportRtf(2, 4, kClimateTemperate, kTerrainNone, &wet);
  // 1 is trace, and the precipitation makes the clouds dark (3).
  EXPECT_EQ(wet[1].precipitation, 1);
  EXPECT_EQ(wet[1].clouds, 3);

  ScriptDays({{.precip = 20}});
  std::vector<RGDailyWeather> dry;
  WeatherReportRtf(1, 4, kClimateTemperate, kTerrainNone, &dry);
  // Without the earlier wet day, the same roll of 20 gives neither precipitation nor clouds.
  EXPECT_EQ(dry[0].precipitation, 0);
  EXPECT_EQ(dry[0].clouds, 0);
}

TEST_F(WeatherTest, AFoggyDayHasNoPrecipitationButKeepsItsLabel) {
  // Cold midwinter, drift 71 moves to CB: fog 5, light fog at a roll of 3.
  ScriptDays({{.precip = 3, .drift = 71}});
  std::vector<RGDailyWeather> days;
  const std::string rtf = WeatherReportRtf(1, 1, kClimateCold, kTerrainNone, &days);
  // Band 1 is CB.
  EXPECT_EQ(days[0].band, 1);
  EXPECT_EQ(days[0].fog, 1);
  // Fog stops the snow, yet the row keeps the Snow label and shows partly cloudy skies.
  EXPECT_NE(rtf.find("Snow  : None            \\tab Clouds: Partly Cloudy   "), std::string::npos) << rtf;
  EXPECT_NE(rtf.find("Fog: Light Fog"), std::string::npos);
}

TEST_F(WeatherTest, RunsWriteOneGroupPerDayToTheFile) {
  // Day counts are held to 1 through 40: 0 writes one day and 41 writes forty.
  for (auto [asked, written] : {std::pair{40, 40}, {1, 1}, {0, 1}, {41, 40}}) {
    const auto path = TempPath("Weather.rtf");
    ASSERT_TRUE(GenerateWeather(path, asked, 5, kClimateTemperate, kTerrainNone));
    const std::string rtf = ReadBytes(path);
    EXPECT_EQ(Occurrences(rtf, "{ \\b Day "), written) << asked;
    EXPECT_EQ(rtf.back(), '}');
  }
  // GenerateWeather returns false when the target folder is missing.
  EXPECT_FALSE(GenerateWeather(TempPath("missing/Weather.rtf"), 3, 5, kClimateTemperate, kTerrainNone));
  // Time of year 12 is out of range, and the run fails before any file is created.
  EXPECT_FALSE(GenerateWeather(TempPath("Other.rtf"), 3, 12, kClimateTemperate, kTerrainNone));
  EXPECT_FALSE(std::filesystem::exists(TempPath("Other.rtf")));
}
