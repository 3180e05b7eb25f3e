#pragma once
// The main configuration file's "Shipped-Rules" element: the mark of rules made
// from Vellumar's shipped rules ("Edition") and one "Update" ("Id") for each
// shipped rule update the rules have had.
#include <libxml/tree.h>

class TConfigData;

// Appends the element when the rules carry the mark; rules of the user's own
// get an "Own-Rules" element instead.
void WriteShippedRulesMark(const TConfigData& config, xmlNs* ns, xmlNode* root);
// The edition, when given, becomes the rules' mark; each id they lack is added.
void ReadShippedRulesMark(TConfigData& config, xmlNs* ns, xmlNode* element);
