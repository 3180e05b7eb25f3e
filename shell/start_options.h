#pragma once
// The registrar's options on the command line. An option is "-" or "/" and a
// word that begins one of the option names below (so "/regserv" is RegServer),
// without regard to case; a value may follow after ':' or '='. Every other word
// is a file to open.
#include <filesystem>
#include <string>
#include <vector>

struct StartOptions {
  bool registerServer = false;    // RegServer
  bool unregisterServer = false;  // UnregServer, Unregister
  bool typeLibrary = false;       // TypeLib
  bool automation = false;        // Automation
  bool embedding = false;         // Embedding
  // Files named on the command line, in their order, each by its full path.
  std::vector<std::string> files;

  // Register, unregister or write the type library, then end with exit code 0
  // before any window exists.
  bool RegistrationOnly() const { return registerServer || unregisterServer || typeLibrary; }
  // Started by another program: the main window stays hidden.
  bool Hidden() const { return automation || embedding; }
};

// `args` are the process arguments without the program's own name. Language,
// Debug, NoRegValidate and QuietReg are accepted and have no effect; a "-" word
// that is no option is ignored. A "/" word holding a further '/' is always a path.
// A file named by a relative path is taken from `workingFolder`, the folder the
// program was started in: the program reads its files from folders of its own.
StartOptions ParseStartOptions(const std::vector<std::string>& args, const std::filesystem::path& workingFolder);
