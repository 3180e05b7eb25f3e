#pragma once
// Work left to the end of a benchmark program. It runs when the last benchmark
// has run, before main returns: a static object's destructor would run after
// Qt's own globals are gone, and a folder left to it would stay behind when the
// program ends another way.
#include <filesystem>
#include <functional>
#include <string>

// Runs `step` when the benchmarks have run; steps added later run first.
void AtBenchEnd(std::function<void()> step);

// A folder of this program's own in the temporary folder, made at the first call
// for `name` and removed with all it holds when the benchmarks have run.
const std::filesystem::path& BenchFolder(const std::string& name);
