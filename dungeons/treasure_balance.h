#pragma once
// The treasure balance check of a dungeon or an encounter group: the mean
// treasure per encounter told in copper pieces, and in gold when there is at
// least one gold piece of it.
#include <string>

std::string TreasureBalanceText(int averageCopper);
