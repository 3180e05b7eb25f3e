/*
 * Checks ParseStartOptions against a table of argument lists, each run with "/home/u/work" as the
 * start folder. For each case it compares the parsed flags and files: the registration and server
 * flags, whether the start is hidden, and the absolute file list. The cases cover prefixes and
 * case of option names after "-" or "/", unknown options being dropped, and relative paths being
 * resolved.
 */
#include "shell/start_options.h"

#include <gtest/gtest.h>

namespace {

TEST(StartOptionsTest, OptionsArePrefixesOfTheirNamesAfterDashOrSlash) {
  // reg, unreg and typeLib default to false, so a row names only the flags it expects set; for
  // example {"-TypeLib"} has to spell out false, false before its true.
  struct Case {
    std::vector<std::string> args;
    bool registrationOnly;
    bool hidden;
    std::vector<std::string> files;
    bool reg = false, unreg = false, typeLib = false;
  } cases[] = {
      {{"-RegServer"}, true, false, {}, true},
      {{"/regserv"}, true, false, {}, true},
      {{"-R"}, true, false, {}, true},
      {{"-Unregister"}, true, false, {}, false, true},
      {{"/UNREGSERVER"}, true, false, {}, false, true},
      {{"-TypeLib"}, true, false, {}, false, false, true},
      {{"-Embedding"}, false, true, {}},
      {{"/automation", "hero.xml"}, false, true, {"/home/u/work/hero.xml"}},
      {{"-Language:409", "-Debug", "/NoRegValidate", "-quietreg", "-Language=1033"}, false, false, {}},
      {{"-bogus", "-platform", "-"}, false, false, {}},
      {{"a.ch5", "/home/u/b.xml", "c d.vmc", "/notes"},
       false,
       false,
       {"/home/u/work/a.ch5", "/home/u/b.xml", "/home/u/work/c d.vmc", "/notes"}},
      // A relative path is taken from the folder the program was started in.
      {{"./maps/x.mpd", "../party/Hero.ch5", "Ann/../Bo.xml"},
       false,
       false,
       {"/home/u/work/maps/x.mpd", "/home/u/party/Hero.ch5", "/home/u/work/Bo.xml"}},
      {{"/r/x.ch5", "/t"}, true, false, {"/r/x.ch5"}, false, false, true},
      {{"-RegServerX"}, false, false, {}},
      {{}, false, false, {}},
  };
  for (const auto& c : cases) {
    // Relative names are joined to this folder and normalized, so "../party/Hero.ch5" becomes
    // "/home/u/party/Hero.ch5" and "Ann/../Bo.xml" becomes "/home/u/work/Bo.xml".
    StartOptions o = ParseStartOptions(c.args, "/home/u/work");
    // The first argument tags each failure so a bad row can be found; an empty list prints
    // "(none)".
    std::string label = c.args.empty() ? "(none)" : c.args[0];
    EXPECT_EQ(o.RegistrationOnly(), c.registrationOnly) << label;
    EXPECT_EQ(o.Hidden(), c.hidden) << label;
    EXPECT_EQ(o.files, c.files) << label;
    EXPECT_EQ(o.registerServer, c.reg) << label;
    EXPECT_EQ(o.unregisterServer, c.unreg) << label;
    EXPECT_EQ(o.typeLibrary, c.typeLib) << label;
  }
}

}  // namespace
