#include "character/cancellable_change.h"

#include "character/character.h"

namespace {

// One change running, from its first step to its end, with its own called-off
// state; the changes running form a stack through `outer`.
struct RunningChange {
  const character* who;
  RunningChange* outer;
  bool calledOff = false;
};

RunningChange*& Innermost() {
  static RunningChange* innermost = nullptr;
  return innermost;
}

// Puts the change on the stack for its lifetime; it leaves nothing behind.
class ChangeScope {
 public:
  explicit ChangeScope(const character& who) : change_{&who, Innermost()} { Innermost() = &change_; }
  ~ChangeScope() { Innermost() = change_.outer; }
  ChangeScope(const ChangeScope&) = delete;
  ChangeScope& operator=(const ChangeScope&) = delete;
  bool CalledOff() const { return change_.calledOff; }

 private:
  RunningChange change_;
};

}  // namespace

bool CallOffChoices() {
  if (!Innermost()) return false;
  Innermost()->calledOff = true;
  return true;
}

bool ChoicesCalledOff() { return Innermost() && Innermost()->calledOff; }

bool ChangeUnlessCancelled(character& who, std::initializer_list<std::function<void()>> steps) {
  if (RunningChange* running = Innermost(); running && running->who == &who) {
    // No change runs inside another: these steps are the running change's own.
    for (const std::function<void()>& step : steps) {
      if (running->calledOff) break;
      step();
    }
    return !running->calledOff;
  }
  const character before = who;
  const ChangeScope change(who);
  for (const std::function<void()>& step : steps) {
    if (change.CalledOff()) break;
    step();
  }
  if (!change.CalledOff()) return true;
  who = before;
  return false;
}
