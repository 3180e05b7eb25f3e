#pragma once
// A change to a character that asks the user the rules' choices (a level added,
// a first class taken) is the user's to call off: Cancel in any question the
// change cannot do without ends them all, and the character is as it was.
#include <functional>
#include <initializer_list>

class character;

// What the questions ask of the change they belong to, the innermost one running:
// CallOffChoices answers whether one runs, and then calls it off (Cancel ends
// the question); ChoicesCalledOff answers whether it was called off, so nothing
// more is asked. Outside every change both answer false.
bool CallOffChoices();
bool ChoicesCalledOff();

// Runs the steps in order, each only while the user has not called the change
// off. True when the change stands; false when it was called off, the character
// then being put back as it was before the first step. The called-off state is
// the change's own and ends with it. A change of a character asked for while a
// change of the same character runs is part of that one: its steps run inside
// it, and a Cancel in them calls off the whole.
bool ChangeUnlessCancelled(character& who, std::initializer_list<std::function<void()>> steps);
