// Prints the list of the earlier shipped forms of the seeded files: its
// arguments are pairs of a file's name in the data folder and a file holding
// one version of it (scripts/shipped-forms passes every version in git).
#include <cstdio>
#include <fstream>
#include <iostream>
#include <sstream>

#include "xmldata/shipped_forms.h"

int main(int argc, char** argv) {
  if (argc < 3 || argc % 2 == 0) {
    std::fprintf(stderr, "usage: shipped_forms NAME FILE [NAME FILE]...\n");
    return 2;
  }
  ShippedForms forms;
  for (int i = 1; i + 1 < argc; i += 2) {
    std::ifstream in(argv[i + 1], std::ios::binary);
    if (!in) {
      std::fprintf(stderr, "shipped_forms: cannot read %s\n", argv[i + 1]);
      return 1;
    }
    std::ostringstream bytes;
    bytes << in.rdbuf();
    forms.AddVersion(argv[i], bytes.str());
  }
  std::cout << forms.Text();
  return std::cout.good() ? 0 : 1;
}
