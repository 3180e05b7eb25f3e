#pragma once
// Earlier versions kept the settings and the data beside the program whenever
// its folder was writable. The first start that finds them there, with no
// settings of its own yet, copies them into the settings and data folders; the
// files beside the program are left as they are, so nothing is lost.
#include <filesystem>
#include <string>

struct EarlierFilesCopy {
  bool copied = false;  // the files were found and taken over
  int files = 0;        // files copied
  int failed = 0;       // files that could not be copied (they stay where they are)
};

// Copies from `executableFolder` "Vellumar.ini" and "SysData.dat" into the
// settings folder, and into the program's data folder the configurations and
// other data files of its top level (by their extensions) with the folders the
// program keeps its files in; a file already there is kept. The folder's own
// path in the copied settings and configuration files becomes the data folder's.
// Only when the folder holds an earlier "Vellumar.ini" or "SysData.dat" and the
// settings folder neither; never when the folder is the settings or data folder.
// A takeover cut off is taken up again at the next start, and counts the files
// the cut-off one copied too. Once taken over, a start answers with the
// takeover's counts until the user was told (EarlierFilesTold).
EarlierFilesCopy TakeOverEarlierProgramFiles(const std::filesystem::path& executableFolder);

// A takeover is told of at every start, the one that made it or a later one
// when that start was cut off, until this is called: once the user was told.
void EarlierFilesTold();

// What the user is told once the files were taken over.
std::string EarlierFilesMessage(const std::filesystem::path& executableFolder, const EarlierFilesCopy& copy);
