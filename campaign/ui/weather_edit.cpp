/*
 * Shows a campaign's weather report file in a read-only display. On Generate, it rolls a new
 * report, loads it and offers it as rich text. SetItem must come first, because it supplies the
 * campaign and report path that CmGenerate needs.
 */
#include "campaign/ui/weather_edit.h"

#include <QResizeEvent>
#include <QShowEvent>
#include <algorithm>
#include <system_error>

#include "campaign/campaign.h"
#include "campaign/ui/page_host.h"
#include "controls/buttons.h"
#include "controls/rich_display.h"
#include "generators/weather_questions.h"
#include "shell/mdi_client.h"

RGWeatherEdit::RGWeatherEdit(QWidget* parent, int id)
    : controls::RGCampaignControl(parent, id, QStringLiteral("Page"), 160, 0, 550, 300),
      display_(new RGRichDisplay(this, kDisplayId, "Click 'Generate' to roll random weather", 5, 50, 300, 200)),
      generate_(new controls::RGTextureButton(this, kGenerateId, QStringLiteral("Generate"), 5, 5, 65, 30)) {
  display_->setReadOnly(true);
  // The report is a table of day lines: each stays one line, so no temperature
  // range is split between two; a narrow page scrolls sideways.
  display_->setLineWrapMode(QTextEdit::NoWrap);
  Responses().OnCommand(kGenerateId, [this] { CmGenerate(); });
  AddTooltip(display_, QStringLiteral("Weather Generated."));
  AddTabStopWithTip(generate_, QStringLiteral("Generate random weather."));
  AddTreeTabStop();
}

void RGWeatherEdit::SetItem(Campaign* campaign) {
  if (!campaign) return;
  campaign_ = campaign;
  reportPath_ = WeatherReportFile(*campaign);
  LoadReport();
  update();
}

void RGWeatherEdit::LoadReport() {
  std::error_code ec;
  // The error_code form of is_regular_file reports a missing or unreadable path as false instead
  // of throwing, so the display keeps its earlier text.
  if (!reportPath_.empty() && std::filesystem::is_regular_file(reportPath_, ec)) display_->Read(reportPath_.string());
}

void RGWeatherEdit::CmGenerate() {
  // Before any SetItem the path is empty and Generate does nothing.
  if (reportPath_.empty()) return;
  // A fresh file is chosen before asking, so a declined question still leaves reportPath_ at that
  // new, unwritten file.
  if (campaign_) reportPath_ = NewWeatherReportFile(*campaign_);
  if (!AskAndGenerateWeather(reportPath_)) return;
  LoadReport();
  OfferExportedRtfFile(reportPath_.string());
}

void RGWeatherEdit::resizeEvent(QResizeEvent* event) {
  controls::RGCampaignControl::resizeEvent(event);
  // Fills the page below the button row with a 5-pixel left edge. At 550 by 300 the display is 530
  // by 240, and it is never smaller than 20 by 20.
  display_->setGeometry(5, 50, std::max(20, width() - 20), std::max(20, height() - 60));
}

void RGWeatherEdit::showEvent(QShowEvent* event) {
  controls::RGCampaignControl::showEvent(event);
  LoadReport();
}

void RegisterWeatherPage(RGPageHost& host) {
  host.Register<RGWeatherEdit>(
      "WeatherEdit", [](QWidget* pane) { return new RGWeatherEdit(pane, -1); },
      [](RGWeatherEdit& page, const PageArgs& args) { page.SetItem(args.Object<Campaign>(0)); });
}
