/*
 * Both inputs are checked before anything is shown. Then the XML layer applies the stylesheet and
 * writes the output while progress is shown. A failure is explained by why the transform ended:
 * the time limit, the memory limit, or neither.
 */
#include "xmldata/transform_xml_file.h"

#include "platform/folders.h"
#include "platform/launcher.h"
#include "platform/text_file.h"
#include "platform/ui_services.h"
#include "rules/config_data.h"
#include "rules/messages.h"
#include "xmldata/xml_config.h"

bool TransformXmlFile(const std::string& xmlPath, const std::string& stylesheetPath, const std::string& outputPath) {
  // The stylesheet is checked first, so when both files are missing only the stylesheet is
  // reported.
  if (!platform::ReadFilePrefix(stylesheetPath, 1)) {
    ErrorMessage("Stylesheet File %s does not exist.", stylesheetPath.c_str());
    return false;
  }
  if (!platform::ReadFilePrefix(xmlPath, 1)) {
    ErrorMessage("XML File %s does not exist.", xmlPath.c_str());
    return false;
  }
  auto& ui = platform::Ui();
  // A splash that a caller already opened is left to that caller; only a splash opened here is
  // closed here.
  const bool ownSplash = !ui.SplashOpen();
  if (ownSplash) {
    ui.OpenSplash((platform::ProgramFolder() / "splash.bmp").string(), "Loading...");
    if (gConfigData) gConfigData->ShowProgress("Transforming XML...", PROGRESS_LOADING);
  }
  if (gConfigData) gConfigData->ShowProgress(xmlPath, PROGRESS_TRANSFORMING);
  const bool written = gXmlConfig.TransformToFile(stylesheetPath, outputPath);
  if (ownSplash) ui.CloseSplash();
  if (written) return true;
  // The messages give the current limits, with seconds truncated to whole numbers: with the
  // defaults they read 10 seconds and 512 MB.
  const TransformLimits& limits = CurrentTransformLimits();
  switch (gXmlConfig.LastTransformStop()) {
    case TransformStop::Time:
      ErrorMessage("The stylesheet %s ran for more than %d seconds and was stopped.", stylesheetPath.c_str(),
                   static_cast<int>(std::chrono::duration_cast<std::chrono::seconds>(limits.time).count()));
      break;
    case TransformStop::Size:
      ErrorMessage("The stylesheet %s needed more than %d MB and was stopped.", stylesheetPath.c_str(),
                   static_cast<int>(limits.bytes >> 20));
      break;
    case TransformStop::None:
      ErrorMessage("Could not transform %s with %s.", xmlPath.c_str(), stylesheetPath.c_str());
      break;
  }
  return false;
}

void OpenExportedFile(const std::string& path) {
  // A result of 32 or less counts as a failure to open.
  if (platform::DesktopLauncher().Open(path) <= 32) ErrorMessage("No program could be found to open %s.", path.c_str());
}
