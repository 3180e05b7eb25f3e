// The weather page of a campaign window: the questions of Generate, the report
// written into the Exports folder, shown, and offered in a rich-text window.
#include <QAbstractTextDocumentLayout>
#include <QTest>
#include <QTextBlock>
#include <QTextDocument>
#include <QTextLayout>
#include <filesystem>
#include <fstream>
#include <string>

#include "campaign/campaign.h"
#include "campaign/ui/weather_edit.h"
#include "controls/buttons.h"
#include "controls/rich_display.h"
#include "tests/campaign_ui/window_fixture.h"

namespace {

namespace fs = std::filesystem;

class WeatherPageTest : public CampaignWindowTest {
 protected:
  void SetUp() override {
    CampaignWindowTest::SetUp();
    auto campaign = SmallCampaign();
    campaign->FileName = TempPath("Camp.XML").string();
    Open(0, std::move(campaign));
  }

  RGWeatherEdit& WeatherPage() {
    EXPECT_TRUE(Click("Weather"));
    auto* page = dynamic_cast<RGWeatherEdit*>(window->PageHost()->Page("WeatherEdit"));
    EXPECT_NE(page, nullptr);
    EXPECT_EQ(window->GetShownPage(), page);
    return *page;
  }

  // Temperate, Summer, Middle, not a desert, not a sea coast, 7 days; not
  // opened in a window of its own.
  void AnswerAWeekOfSummer() {
    ui.choiceAnswers = {12, 13, 12};
    ui.answers = {platform::IDNO, platform::IDNO, platform::IDNO};
    ui.pickAnswers = {6};
  }

  // The campaign's own report in the Exports folder.
  fs::path Report() const { return WeatherReportFile(*window->EditedCampaign()); }
};

TEST_F(WeatherPageTest, GenerateWritesTheWeekIntoTheExportsFolderSaysWhereAndShowsIt) {
  RGWeatherEdit& page = WeatherPage();
  EXPECT_EQ(page.ReportPath(), Report());
  EXPECT_EQ(Report().parent_path(), TempPath("Exports"));
  EXPECT_EQ(Report().extension(), ".rtf");
  EXPECT_EQ(page.Display()->toPlainText(), QStringLiteral("Click 'Generate' to roll random weather"));

  AnswerAWeekOfSummer();
  QTest::mouseClick(page.GenerateButton(), Qt::LeftButton);
  ASSERT_TRUE(fs::exists(Report()));
  EXPECT_EQ(ReadBytes(Report()).rfind("{\\rtf1\\ansi", 0), 0u) << "one RTF header";
  const auto boxes = ui.CallsOf("MessageBox");
  ASSERT_EQ(boxes.size(), 3u);
  EXPECT_EQ(boxes[2].caption, "Export Complete");
  EXPECT_EQ(boxes[2].text, "File " + Report().string() + " exported.\r\nWould you like to view/edit this file now?");
  const QString shown = page.Display()->toPlainText();
  EXPECT_TRUE(shown.contains(QStringLiteral("Temperate Weather for 7 days in the middle of Summer")))
      << shown.toStdString();
  EXPECT_TRUE(shown.contains(QStringLiteral("Day 7")));
  EXPECT_FALSE(shown.contains(QStringLiteral("Day 8")));
  // The report is a file of its own, no edit of the campaign.
  EXPECT_FALSE(window->Editor().IsCampaignChanged());

  // Shown again later, the page shows the report that is there.
  Click("Crypt");
  page.Display()->clear();
  WeatherPage();
  EXPECT_TRUE(page.Display()->toPlainText().contains(QStringLiteral("Day 7")));
}

// The report is a table of day lines: on a narrow page every line stays one
// line, so no day and night range is split between two ("65 to" / "85").
TEST_F(WeatherPageTest, EveryLineOfTheReportStaysOneLineOnANarrowPage) {
  RGWeatherEdit& page = WeatherPage();
  AnswerAWeekOfSummer();
  QTest::mouseClick(page.GenerateButton(), Qt::LeftButton);
  page.resize(360, 300);
  QTextDocument& document = *page.Display()->document();
  int nights = 0;
  for (QTextBlock block = document.begin(); block.isValid(); block = block.next()) {
    document.documentLayout()->blockBoundingRect(block);  // laid out now
    ASSERT_NE(block.layout(), nullptr);
    EXPECT_LE(block.layout()->lineCount(), 1) << block.text().toStdString();
    nights += block.text().contains(QStringLiteral("Nighttime: "));
  }
  EXPECT_EQ(nights, 7);
}

// A campaign saved before it had a report of its own shows the report named
// after it; its next report goes to a file of its own, so that a report of
// another campaign of that name is never replaced.
TEST_F(WeatherPageTest, ACampaignWithoutAReportOfItsOwnLeavesTheOneNamedAfterIt) {
  Campaign& campaign = *window->EditedCampaign();
  campaign.WeatherReport.clear();
  const fs::path named = TempPath("Exports/Camp_Weather.rtf");
  fs::create_directories(named.parent_path());
  const std::string other = "{\\rtf1\\ansi Another campaign's Camp weather\\par}";
  {
    std::ofstream out(named, std::ios::binary);
    out << other;
  }
  RGWeatherEdit& page = WeatherPage();
  EXPECT_EQ(page.ReportPath(), named);
  EXPECT_TRUE(page.Display()->toPlainText().contains(QStringLiteral("Another campaign")));

  AnswerAWeekOfSummer();
  QTest::mouseClick(page.GenerateButton(), Qt::LeftButton);
  EXPECT_EQ(ReadBytes(named), other);
  EXPECT_FALSE(campaign.WeatherReport.empty());
  EXPECT_NE(Report(), named);
  EXPECT_EQ(page.ReportPath(), Report());
  EXPECT_TRUE(fs::is_regular_file(Report()));
  EXPECT_TRUE(page.Display()->toPlainText().contains(QStringLiteral("Day 7")));
  // The campaign changed: its file is to keep the report's name.
  EXPECT_TRUE(window->Editor().IsCampaignChanged());
}

TEST_F(WeatherPageTest, CancelKeepsTheReportThatWasThere) {
  RGWeatherEdit& page = WeatherPage();
  AnswerAWeekOfSummer();
  QTest::mouseClick(page.GenerateButton(), Qt::LeftButton);
  const std::string before = ReadBytes(Report());
  ui.Reset();
  ui.choiceAnswers = {12, platform::IDCANCEL};
  QTest::mouseClick(page.GenerateButton(), Qt::LeftButton);
  EXPECT_EQ(ReadBytes(Report()), before);
  EXPECT_TRUE(ui.CallsOf("MessageBox").empty());
}

}  // namespace
