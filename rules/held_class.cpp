#include "rules/held_class.h"

#include "rules/config_data.h"
#include "rules/text_utils.h"

int FindHeldClass(std::string_view name, std::string& kept) {
  const bool named = !name.empty() && !IsNone(name);
  const int position = named && gConfigData ? gConfigData->FindClass(name, false) : -1;
  kept = position < 0 && named ? std::string(name) : std::string();
  return position;
}

std::string HeldClassName(int position, std::string_view kept) {
  if (const class_data* cls = gConfigData ? gConfigData->ClassAt(position) : nullptr) return cls->Name;
  return kept.empty() ? std::string("None") : std::string(kept);
}
