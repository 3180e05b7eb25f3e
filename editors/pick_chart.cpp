/*
 * Lets the user pick one of the configuration's game charts and returns its position.
 */
#include "editors/pick_chart.h"

#include <string>
#include <vector>

#include "platform/ui_services.h"
#include "rules/config_data.h"

int PickChart(const TConfigData& config) {
  if (config.Charts.Count() == 0) {
    platform::Ui().MessageBox("You have no charts made up!", "", platform::MB_OK);
    return -1;
  }
  std::vector<std::string> names;
  for (const auto& chart : config.Charts.Items) names.push_back(chart.Name);
  const int result = platform::Ui().InputBox(1003, names, "Selection", "Select one of the following:", false);
  // The answer minus 10 is the chart's position; anything outside the list gives -1.
  const int position = result - 10;
  return position >= 0 && position < static_cast<int>(names.size()) ? position : -1;
}
