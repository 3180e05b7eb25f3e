#include "rules/messages.h"

#include <cstdarg>

#include "platform/ui_services.h"
#include "rules/text_utils.h"

int ErrorMessage(const char* format, ...) {
  va_list args;
  va_start(args, format);
  std::string text = FormatToStringV(format, args);
  va_end(args);
  return platform::Ui().MessageBox(text, "Error", platform::MB_OK | platform::MB_ICONERROR);
}

void DebugMessage(const char*, ...) {}
