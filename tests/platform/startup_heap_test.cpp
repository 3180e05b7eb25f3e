// The allocator's start-up settings: the heap grows once for the start, the
// part added asks for huge pages, and afterwards freed memory goes back.
#include "platform/startup_heap.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <cstdlib>
#include <fstream>
#include <sstream>
#include <string>

#if defined(__GLIBC__)
#include <unistd.h>
#endif

namespace {

#if !defined(__SANITIZE_ADDRESS__) && defined(__GLIBC__)
// Whether the mapping holding the address carries the huge-page mark.
bool StartupHeapTestMarkedForHugePages(std::uintptr_t address) {
  std::ifstream maps("/proc/self/smaps");
  std::string line;
  bool inside = false;
  while (std::getline(maps, line)) {
    std::uintptr_t from = 0, to = 0;
    char dash = 0;
    std::istringstream range(line);
    if (range >> std::hex >> from >> dash >> to && dash == '-') {
      inside = from <= address && address < to;
    } else if (inside && line.rfind("VmFlags:", 0) == 0) {
      return (line + " ").find(" hg ") != std::string::npos;
    }
  }
  return false;
}
#endif

}  // namespace

TEST(StartupHeapTest, GrowsOnceForTheStartAsksForHugePagesAndGivesBackAfter) {
#if defined(__SANITIZE_ADDRESS__) || !defined(__GLIBC__)
  GTEST_SKIP() << "the C library's allocator is not the one in use";
#else
  const auto before = reinterpret_cast<std::uintptr_t>(sbrk(0));
  platform::PrepareStartupHeap();
  const auto grown = reinterpret_cast<std::uintptr_t>(sbrk(0));
  ASSERT_GE(grown - before, std::uintptr_t{64} << 20);
  EXPECT_TRUE(StartupHeapTestMarkedForHugePages(before + (grown - before) / 2));
  // A block freed during the start stays with the program.
  void* volatile during = std::malloc(std::size_t{8} << 20);
  std::free(during);
  EXPECT_EQ(reinterpret_cast<std::uintptr_t>(sbrk(0)), grown);
  // After it, the free space above the last block in use goes back.
  platform::EndStartupHeap();
  void* volatile after = std::malloc(std::size_t{100} << 10);
  std::free(after);
  EXPECT_LT(reinterpret_cast<std::uintptr_t>(sbrk(0)), grown);
#endif
}
