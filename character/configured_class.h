#pragma once
// The configuration's class record at a position, for the character's rules;
// null without a configuration or past its classes.
#include "rules/config_data.h"

inline const class_data* ClassOf(int classIndex) {
  return gConfigData ? gConfigData->ClassAt(classIndex) : nullptr;
}
