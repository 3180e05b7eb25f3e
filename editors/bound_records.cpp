/*
 * Remembers a class by its position in the configuration's list, so Get finds it again after the
 * list moves its records.
 */
#include "editors/bound_records.h"

void BoundClassRecord::Bind(TConfigData* config, class_data* cls) {
  config_ = config;
  class_ = cls;
  index_ = -1;
  if (!config || !cls) return;
  for (std::size_t i = 0; i < config->Classes.size(); ++i)
    if (&config->Classes[i] == cls) index_ = static_cast<int>(i);
}

class_data* BoundClassRecord::Get() const {
  if (index_ >= 0) return config_->ClassAt(index_);
  return class_;
}
