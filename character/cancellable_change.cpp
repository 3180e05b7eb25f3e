#include "character/cancellable_change.h"

#include "character/character.h"
#include "character/choice_prompts.h"

namespace {

struct CallOffState {
  int depth = 0;         // changes that may be called off, one inside another
  bool calledOff = false;
};

CallOffState& State() {
  static CallOffState state;
  return state;
}

}  // namespace

bool CallOffChoices() {
  if (State().depth == 0) return false;
  State().calledOff = true;
  return true;
}

bool ChoicesCalledOff() { return State().depth > 0 && State().calledOff; }

CancellableChoices::CancellableChoices() {
  if (State().depth++ == 0) State().calledOff = false;
}

CancellableChoices::~CancellableChoices() {
  if (--State().depth == 0) State().calledOff = false;
}

bool CancellableChoices::CalledOff() const { return State().calledOff; }

bool ChangeUnlessCancelled(character& who, std::initializer_list<std::function<void()>> steps) {
  const character before = who;
  CancellableChoices choices;
  for (const std::function<void()>& step : steps) {
    if (choices.CalledOff()) break;
    step();
  }
  if (!choices.CalledOff()) return true;
  who = before;
  return false;
}
