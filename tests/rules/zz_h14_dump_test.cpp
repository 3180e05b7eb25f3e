#include <gtest/gtest.h>
#include <fstream>
#include <sstream>
#include <cstdlib>
#include "rules/config_data.h"
#include "tests/support/vellumar_test.h"
class H14Dump : public VellumarTest {};
TEST_F(H14Dump, Dump) {
  const char* in = std::getenv("H14_IN");
  if (!in) GTEST_SKIP();
  ASSERT_TRUE(gConfigData->ReadTextConfig(in, true));
  for (const auto& call : ui.calls) std::cerr << call.kind << ": " << call.text << "\n";
  std::ostringstream out;
  gConfigData->WriteTextConfig(out);
  std::ofstream(std::getenv("H14_OUT")) << out.str();
}
