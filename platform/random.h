#pragma once
// The program's one random source: non-negative 31-bit values, seeded from the
// clock at start. Tests seed it or script the exact values it gives next.
#include <cstdint>
#include <string>
#include <vector>

namespace platform {

// The next value, 0 to 2^31 - 1.
int NextRandom();

void SeedRandom(std::uint32_t seed);
void SeedRandomFromClock();

// Eight hex digits from the system's entropy, apart from the program's random
// source (whose sequence stays as seeded): for a name no other may meet.
std::string UniqueToken();

// The values given next, in order, before the generator is used again.
void ScriptRandom(const std::vector<int>& values);
void ClearRandomScript();
std::size_t ScriptedValuesLeft();

}  // namespace platform
