#pragma once
// A change to a character that asks the user the rules' choices (a level added,
// a first class taken) is the user's to call off: Cancel in any question the
// change cannot do without ends them all, and the character is as it was.
#include <functional>
#include <initializer_list>

class character;

// While one lives, a Cancel of a demanded choice calls the change off rather
// than being refused; scopes nest, and a Cancel calls off the outermost change.
class CancellableChoices {
 public:
  CancellableChoices();
  ~CancellableChoices();
  CancellableChoices(const CancellableChoices&) = delete;
  CancellableChoices& operator=(const CancellableChoices&) = delete;
  // Whether the user called the change off.
  bool CalledOff() const;
};

// What the questions ask of a change that may be called off: CallOffChoices
// answers whether one runs, and then calls it off (Cancel ends the question);
// ChoicesCalledOff answers whether it was called off, so nothing more is asked.
bool CallOffChoices();
bool ChoicesCalledOff();

// Runs the steps in order, each only while the user has not called the change
// off. True when the change stands; false when it was called off, the character
// then being put back as it was before the first step.
bool ChangeUnlessCancelled(character& who, std::initializer_list<std::function<void()>> steps);
