#pragma once
// The "Coin" element and the "Coins" purse: the configuration's coin types,
// treasure and a character's money.
#include <libxml/tree.h>

#include <string_view>

#include "rules/coins.h"

void WriteCoin(const RGCoin& coin, xmlNs* ns, xmlNode* parent);
void ReadCoin(xmlDoc* doc, RGCoin& coin, xmlNs* ns, xmlNode* element);
// A "Coins" element named `label` with one "Coin" per coin; returns their number.
int WriteCoins(const RGCoins& purse, std::string_view label, xmlNs* ns, xmlNode* parent);
// Appends each coin read that has a number above 0 or whose name the purse
// lacks, then sorts the purse by ascending unit value.
void ReadCoins(xmlDoc* doc, RGCoins& purse, xmlNs* ns, xmlNode* element);
