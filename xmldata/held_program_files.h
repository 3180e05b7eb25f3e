#pragma once
// The files the program itself keeps open beside its windows: the creature file
// and the rules (their main file, the text file they were read from, and every
// file they include: sub-files, encounter tables). No Save As writes over them
// from another document, nor the rules' own Save As over a file they include.
#include <vector>

#include "platform/document_save_as.h"

// The creature file is held by the program's creature database handle, the rules
// by the configuration object: their own Save As writes to them.
void ListProgramHeldFiles(std::vector<platform::HeldFile>& files);
// What the creature file and the rules stand for as holders.
const void* CreatureFileHolder();
const void* RulesHolder();
