/*
 * Shows messages through the ui services, formatting printf-style arguments with FormatToStringV
 * before the message box opens. It also asks for a creature database before features that need
 * one, and marks the configuration changed.
 */
#include "rules/messages.h"

#include <cstdarg>

#include "platform/ui_services.h"
#include "rules/config_data.h"
#include "rules/text_utils.h"
#include "xmldata/xml_globals.h"

int ErrorMessage(const char* format, ...) {
  va_list args;
  va_start(args, format);
  std::string text = FormatToStringV(format, args);
  va_end(args);
  return platform::Ui().MessageBox(text, "Error", platform::MB_OK | platform::MB_ICONERROR);
}

void DebugMessage(const char*, ...) {}

int RequireCreatureFile(const char* format, ...) {
  if (CreatureDatabase) return platform::IDYES;
  va_list args;
  va_start(args, format);
  std::string text = FormatToStringV(format, args);
  va_end(args);
  int answer = platform::Ui().MessageBox(text, "No Creature File", platform::MB_YESNOCANCEL);
  if (answer != platform::IDYES) return answer;
  platform::Ui().OpenCreatureFile();
  // The open command may end without loading a database, so the global is checked again.
  return CreatureDatabase ? platform::IDYES : platform::IDCANCEL;
}

void MarkConfigChanged(const void* window) {
  if (!window) return;
  // Without a loaded configuration the windows are still told to refresh.
  if (gConfigData) gConfigData->Changed = true;
  platform::Ui().ConfigChanged();
}
