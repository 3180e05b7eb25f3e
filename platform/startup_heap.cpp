#include "platform/startup_heap.h"

#include <cstddef>
#include <cstdint>
#include <cstdlib>

#if defined(__GLIBC__)
#include <malloc.h>
#include <sys/mman.h>
#include <unistd.h>
#endif

namespace platform {

namespace {

#if defined(__GLIBC__)
constexpr std::size_t kStartupHeapHugePage = std::size_t{2} << 20;
// More than a start allocates, so the heap grows once; untouched, it costs no memory.
constexpr std::size_t kStartupHeapPad = std::size_t{64} << 20;
// The C library's own defaults for what PrepareStartupHeap changes.
constexpr int kStartupHeapLibraryDefault = 128 * 1024;

std::uintptr_t StartupHeapRoundUp(std::uintptr_t at) {
  return (at + kStartupHeapHugePage - 1) & ~(kStartupHeapHugePage - 1);
}
std::uintptr_t StartupHeapRoundDown(std::uintptr_t at) { return at & ~(kStartupHeapHugePage - 1); }
#endif

}  // namespace

void PrepareStartupHeap() {
#if defined(__GLIBC__)
  // A file's bytes and a parse's tables come from the heap and are reused,
  // instead of being mapped and unmapped for each file.
  mallopt(M_MMAP_THRESHOLD, 32 << 20);
  mallopt(M_TRIM_THRESHOLD, static_cast<int>(2 * kStartupHeapPad));
  mallopt(M_TOP_PAD, static_cast<int>(kStartupHeapPad));
  // Grow the heap now, while the padding is known, and mark the part added: a
  // block larger than anything freed before main cannot be served otherwise.
  // (Through a volatile pointer, which the compiler cannot take away.)
  const auto before = reinterpret_cast<std::uintptr_t>(sbrk(0));
  void* volatile probe = std::malloc(std::size_t{4} << 20);
  std::free(probe);
  const auto after = reinterpret_cast<std::uintptr_t>(sbrk(0));
  const std::uintptr_t from = StartupHeapRoundUp(before);
  const std::uintptr_t to = StartupHeapRoundDown(after);
  if (to > from) madvise(reinterpret_cast<void*>(from), to - from, MADV_HUGEPAGE);
#endif
}

void EndStartupHeap() {
#if defined(__GLIBC__)
  mallopt(M_TOP_PAD, kStartupHeapLibraryDefault);
  mallopt(M_TRIM_THRESHOLD, kStartupHeapLibraryDefault);
  mallopt(M_MMAP_THRESHOLD, kStartupHeapLibraryDefault);
#endif
}

}  // namespace platform
