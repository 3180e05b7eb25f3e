#pragma once
// An affect of the "Standard" bonus type, as most of the character tests give one.
#include <string>

#include "character/affects.h"

inline RGAffect StandardAffect(const std::string& target, int type, int value) {
  RGAffect a(target);
  a.Type = type;
  a.Value = value;
  a.StackAs = "Standard";
  return a;
}
