#pragma once
// The choice of the ability that a fourth character level raises.

class character;

// When the level in that slot (-1 the last) is a fourth character level, asks
// which ability it raises and raises it. The rules demand an increase, so Cancel
// is refused and the question comes back. False when the level raises nothing.
bool ChooseLevelAbilityIncrease(character& who, int levelPosition);
