#pragma once
// The configuration folder as the XML layer's current folder.
#include <filesystem>
#include <string_view>

// Makes the configuration folder (the program folder while none is set) current.
void EnterConfigFolder();
// A stored file name against the current folder, as the XML layer opens and saves it.
std::filesystem::path ResolveXmlPath(std::string_view name);
