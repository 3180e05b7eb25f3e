#include "rules/config_data.h"

TConfigData* gConfigData = nullptr;

TConfigData::TConfigData() = default;
TConfigData::~TConfigData() = default;
