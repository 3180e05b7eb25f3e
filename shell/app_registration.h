#pragma once
// A run that only registers or unregisters the program's automation class.
#include <filesystem>

struct StartOptions;

// Writes or removes the registration the options ask for; false when the
// registry could not be written.
bool RunRegistration(const StartOptions& options, const std::filesystem::path& executable);
