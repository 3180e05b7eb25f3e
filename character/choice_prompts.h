#pragma once
// The pick-list questions the rule choices put to the user, and the answer that
// stands for a choice the user cancelled.
#include <string>
#include <string_view>
#include <vector>

#include "character/cancellable_change.h"
#include "platform/ui_services.h"

// The answer of a text choice the user cancelled; compared without regard to case.
inline constexpr const char* kCancelledChoice = "CANCEL";
bool IsCancelledChoice(std::string_view answer);

// What a pick list answered besides a position.
inline constexpr int kPickCancelled = -1;  // Cancel, or OK without a choice
inline constexpr int kPickNotListed = -2;  // a text that is not among the items
inline constexpr int kPickLater = -3;      // the user put the choice off

// The pick list (resource 1003) over the items: the chosen position, or one of the above.
int AskPickList(const std::vector<std::string>& items, const std::string& caption, const std::string& message,
                bool sorted);
// The same box with a "Learn Later" button, which answers kPickLater.
int AskPickListOrLater(const std::vector<std::string>& items, const std::string& caption, const std::string& message,
                       bool sorted);

// Tells the user that a choice the rules demand cannot be cancelled.
void ShowNotOptional();

// Asks again while `ask` answers kPickCancelled, telling the user first when
// `scold` is set; answers the first other result. Inside a change the user may
// call off, the first Cancel ends the question (and every later one) cancelled.
// A user interface that only ever cancels (no window to answer) ends the
// question, cancelled, after kMaxRefusals tries instead of holding the program forever.
// A question the program cancelled for a Quit or close from outside ends so too.
inline constexpr int kMaxRefusals = 100;
template <class Ask>
int AskUntilAnswered(Ask ask, bool scold) {
  for (int tries = 0; tries < kMaxRefusals; ++tries) {
    if (ChoicesCalledOff()) return kPickCancelled;
    const int answer = ask();
    if (answer != kPickCancelled) return answer;
    if (CallOffChoices() || platform::Ui().ClosePutOff()) return kPickCancelled;
    if (scold) ShowNotOptional();
  }
  return kPickCancelled;
}
