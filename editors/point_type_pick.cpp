/*
 * Builds the list of point types and offers it in a pick list. The list is built from the
 * configuration's saves, stats and custom points.
 */
#include "editors/point_type_pick.h"

#include "chargen/custom_points.h"
#include "platform/ui_services.h"
#include "rules/config_data.h"
#include "rules/text_utils.h"

std::vector<std::string> PointTypeNames(const TConfigData& config) {
  std::vector<std::string> names{"Hit Points", "Size Modifier"};
  for (const std::string& save : config.SaveNames) names.push_back(save);
  for (const std::string& stat : config.StatNames) names.push_back(stat);
  // With stats "Str" and "Dex", this adds "Str Modifier" and "Dex Modifier" after the plain stat
  // names.
  for (const std::string& stat : config.StatNames) names.push_back(FormatToString("%s Modifier", stat.c_str()));
  names.insert(names.end(), {"Class Levels", "Character Levels", "Half Character Levels"});
  for (const std::string& stat : config.StatNames)
    names.push_back(FormatToString("%s Modifier x Class Levels", stat.c_str()));
  for (const std::string& stat : config.StatNames)
    names.push_back(FormatToString("%s Modifier x Half Class Levels", stat.c_str()));
  for (const RGCustomPoint& point : config.CustomPoints) names.push_back(point.Name);
  return names;
}

bool PickPointType(std::string& chosen) {
  // Without a configuration the list is empty, so every answer ends in "None".
  const std::vector<std::string> names = gConfigData ? PointTypeNames(*gConfigData) : std::vector<std::string>{};
  const int result = platform::Ui().InputBox(1003, names, "Select a Point Type", "Point type:", false);
  const int position = result - 10;
  // Cancel and any answer outside the list both store "None".
  if (result == platform::IDCANCEL || position < 0 || position >= static_cast<int>(names.size())) {
    chosen = "None";
    return false;
  }
  chosen = names[static_cast<std::size_t>(position)];
  return true;
}
