#pragma once
// The folders below the program folder that files are kept in.
#include <string>
#include <string_view>

std::string GetProgramFolder();
std::string GetNameRulesFolder();
std::string GetCharactersFolder();
std::string GetExportsFolder();
std::string GetTempFolder();
std::string GetStylesheetsFolder();
std::string GetCampaignsFolder();

std::string MakeCharactersPath(std::string_view name);
std::string MakeTempPath(std::string_view name);
std::string MakeExportsPath(std::string_view name);
std::string MakeStylesheetsPath(std::string_view name);
std::string MakeCampaignsPath(std::string_view name);

// The part of the path before its last separator ('/' or '\'); `out` is left as
// it was when the path holds none.
void GetParentFolder(std::string& out, std::string_view path);

// Makes the program folder the current folder, remembering the previous one in
// the one saved-folder slot; the pair does not nest.
void EnterProgramFolder();
void RestoreCurrentFolder();
