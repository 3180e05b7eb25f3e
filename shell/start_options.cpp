/*
 * Turns each process argument into one registration option, one hidden-start option, an option
 * that is accepted and ignored, or a file to open. Each word is looked up by case-insensitive
 * prefix against one table, and the first name it begins wins. An unknown "-" word is dropped. A
 * "/" word is tried as an option only when it holds no further '/'. Anything else is a file, made
 * absolute from the working folder.
 */
#include "shell/start_options.h"

#include <string_view>

#include "platform/case_fold.h"

namespace {

enum class Option { None, RegServer, UnregServer, TypeLib, Automation, Embedding, Ignored };

struct OptionName {
  std::string_view name;
  Option option;
};

// The table order decides matches, since the first name a word begins with is taken.
constexpr OptionName kOptions[] = {
    {"RegServer", Option::RegServer},   {"UnregServer", Option::UnregServer}, {"Unregister", Option::UnregServer},
    {"TypeLib", Option::TypeLib},       {"Automation", Option::Automation},   {"Embedding", Option::Embedding},
    {"Language", Option::Ignored},      {"Debug", Option::Ignored},           {"NoRegValidate", Option::Ignored},
    {"QuietReg", Option::Ignored},
};

// The option a word after its "-" or "/" names, or None. No two option names
// that mean different things share a first letter, so any prefix is unambiguous.
Option MatchOption(std::string_view word) {
  // Any value is cut off before matching: "RegServer:x" becomes "RegServer", and ":x" becomes
  // empty, which is None.
  word = word.substr(0, word.find_first_of(":="));
  if (word.empty()) return Option::None;
  for (const auto& o : kOptions)
    if (platform::StartsWithNoCase(o.name, word)) return o.option;
  return Option::None;
}

}  // namespace

StartOptions ParseStartOptions(const std::vector<std::string>& args, const std::filesystem::path& workingFolder) {
  StartOptions options;
  for (const auto& arg : args) {
    if (arg.empty()) continue;
    Option option = Option::None;
    if (arg[0] == '-') {
      option = MatchOption(std::string_view(arg).substr(1));
      if (option == Option::None) continue;  // an option of some other part of the program
    } else if (arg[0] == '/' && arg.find('/', 1) == std::string::npos) {
      option = MatchOption(std::string_view(arg).substr(1));
    }
    switch (option) {
      case Option::None:
        // A relative "../x" from "/home/a" becomes "/home/x"; an absolute path is kept exactly as
        // given.
        options.files.push_back(std::filesystem::path(arg).is_absolute()
                                    ? arg
                                    : (workingFolder / arg).lexically_normal().string());
        break;
      case Option::RegServer:
        options.registerServer = true;
        break;
      case Option::UnregServer:
        options.unregisterServer = true;
        break;
      case Option::TypeLib:
        options.typeLibrary = true;
        break;
      case Option::Automation:
        options.automation = true;
        break;
      case Option::Embedding:
        options.embedding = true;
        break;
      // Accepted but ignored words are consumed here, so they never become files.
      case Option::Ignored:
        break;
    }
  }
  return options;
}
