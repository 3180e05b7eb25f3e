// Converts the shipped rules in a fresh program folder once, for every window
// test of a ctest run to start on copies of it.
#include <cstdio>

#include "tests/support_ui/shell_fixture.h"

int main(int argc, char** argv) {
  if (argc != 2) {
    std::fprintf(stderr, "usage: %s <program folder>\n", argv[0]);
    return 2;
  }
  if (!ConvertProgramFolder(argv[1])) {
    std::fprintf(stderr, "the shipped rules could not be converted in %s\n", argv[1]);
    return 1;
  }
  return 0;
}
