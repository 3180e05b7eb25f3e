#pragma once
// The campaign's weather page: the campaign's weather report in the Exports
// folder, shown, and rolled again for a run of days on "Generate".
#include <filesystem>

#include "controls/campaign_control.h"

class Campaign;
class RGPageHost;
class RGRichDisplay;
namespace controls {
class RGTextureButton;
}

class RGWeatherEdit : public controls::RGCampaignControl {
 public:
  static constexpr int kDisplayId = 37041;
  static constexpr int kGenerateId = 37042;

  RGWeatherEdit(QWidget* parent, int id);

  // Shows the campaign's report; null shows nothing new.
  void SetItem(Campaign* campaign);
  // Asks for the weather wanted, writes the report, shows it and says where it
  // went, offering it in a rich-text window.
  void CmGenerate();
  // The report's file (WeatherReportFile); empty without a campaign.
  std::filesystem::path ReportPath() const { return reportPath_; }

  RGRichDisplay* Display() const { return display_; }
  controls::RGTextureButton* GenerateButton() const { return generate_; }

 protected:
  void resizeEvent(QResizeEvent* event) override;
  void showEvent(QShowEvent* event) override;

 private:
  // Loads the report when there is one; the display keeps its text otherwise.
  void LoadReport();

  RGRichDisplay* display_;
  controls::RGTextureButton* generate_;
  std::filesystem::path reportPath_;
  Campaign* campaign_ = nullptr;  // not owned
};

void RegisterWeatherPage(RGPageHost& host);
