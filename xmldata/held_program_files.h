#pragma once
// The files the program itself keeps open beside its windows: the creature file
// and the rules (their main file, the text file they were read from, and every
// file they include: sub-files, encounter tables, communities), and the files it
// keeps though it has them not open: the rules sets of the data folder and every
// community file. No Save As writes over them from another document, nor the
// rules' own Save As over a file they include.
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "platform/document_save_as.h"

// The creature file is held by the program's creature database handle, the rules
// by the configuration object: their own Save As writes to them. The loaded
// rules' communities are held apart, as the files they include are.
void ListProgramHeldFiles(std::vector<platform::HeldFile>& files);
// What no Save As may write over though no window or loaded rules hold it: a
// file of a rules set in the data folder, loaded or not, and any community file.
std::optional<platform::HeldFile> FindProgramHeldFile(const std::filesystem::path& target);
// What a community's file is to the user: "the community Port Town's file,
// kept by the campaign Saga" (keeper "the campaign Saga").
std::string CommunityRole(const std::string& community, const std::string& keeper);
// What the creature file and the rules stand for as holders.
const void* CreatureFileHolder();
const void* RulesHolder();
