#include "character/choice_prompts.h"

#include "platform/case_fold.h"
#include "platform/ui_services.h"

bool IsCancelledChoice(std::string_view answer) { return platform::EqualsNoCase(answer, kCancelledChoice); }

int AskPickList(const std::vector<std::string>& items, const std::string& caption, const std::string& message,
                bool sorted) {
  const int result = platform::Ui().InputBox(1003, items, caption, message, sorted);
  const int position = result - 10;
  if (position >= 0 && position < static_cast<int>(items.size())) return position;
  return result == 9 ? kPickNotListed : kPickCancelled;
}

void ShowNotOptional() {
  platform::Ui().MessageBox("Sorry, this selection is not optional.", "Invalid Selection", platform::MB_OK);
}
