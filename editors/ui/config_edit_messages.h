#pragma once
// Pages whose controls only ever report edits of the configuration: every text
// and spinner report sets the configuration's changed flag and nothing more.
#include "platform/qt/response_table.h"

void AnswerEditsAsConfigChanges(platform::qt::ResponseTable& responses);
