#pragma once
// What the character text file (".CH5") has no place for. The document keeps
// all of a character; the text file, a form other programs read too, keeps
// most of it, and a save in that form first tells the user what it would lose.
#include <string>
#include <vector>

class character;

// What the character holds that its text file cannot: one line each, as the
// question before such a save lists them; empty when the text file keeps it all.
std::vector<std::string> TextFileLosses(const character& who);
