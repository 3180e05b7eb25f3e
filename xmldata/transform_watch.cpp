#include "xmldata/transform_watch.h"

#include <libxml/xmlmemory.h>
#include <libxslt/transform.h>
#include <libxslt/xsltutils.h>
#include <malloc.h>

#include <cstdint>
#include <cstdlib>
#include <cstring>

namespace {

// The memory account of the thread running a watched transform.
struct Account {
  bool active = false;
  bool exceeded = false;
  std::int64_t used = 0;  // may fall below 0: blocks made before the watch can be freed in it
  std::int64_t limit = 0;
  TransformWatch* watch = nullptr;
};
thread_local Account tAccount;

bool Refused(std::size_t more) {
  if (static_cast<std::int64_t>(more) > tAccount.limit - tAccount.used) {
    tAccount.exceeded = true;
    return true;
  }
  return false;
}

void* CountedMalloc(std::size_t size) {
  if (!tAccount.active) return std::malloc(size);
  if (Refused(size)) return nullptr;
  void* block = std::malloc(size);
  if (block) tAccount.used += static_cast<std::int64_t>(malloc_usable_size(block));
  return block;
}

void* CountedRealloc(void* block, std::size_t size) {
  if (!tAccount.active) return std::realloc(block, size);
  const auto before = static_cast<std::int64_t>(block ? malloc_usable_size(block) : 0);
  if (static_cast<std::int64_t>(size) > before && Refused(size - static_cast<std::size_t>(before))) return nullptr;
  void* grown = std::realloc(block, size);
  if (grown) tAccount.used += static_cast<std::int64_t>(malloc_usable_size(grown)) - before;
  return grown;
}

void CountedFree(void* block) {
  if (block && tAccount.active) tAccount.used -= static_cast<std::int64_t>(malloc_usable_size(block));
  std::free(block);
}

char* CountedStrdup(const char* text) {
  const std::size_t size = std::strlen(text) + 1;
  auto* copy = static_cast<char*>(CountedMalloc(size));
  if (copy) std::memcpy(copy, text, size);
  return copy;
}

void CheckInstruction(xmlNodePtr, xmlNodePtr, xsltTemplatePtr, xsltTransformContextPtr context) {
  if (tAccount.watch) tAccount.watch->Check(context);
}

// The layout libxslt expects of the three debugger callbacks.
struct DebuggerCallbacks {
  xsltHandleDebuggerCallback handler;
  xsltAddCallCallback add;
  xsltDropCallCallback drop;
};

}  // namespace

TransformLimits& CurrentTransformLimits() {
  static TransformLimits limits;
  return limits;
}

void InstallTransformWatch() {
  static const bool installed = [] {
    // The functions call the C library's own, as libxml2's defaults do, so a
    // block taken before they were installed is freed the same way.
    xmlMemSetup(CountedFree, CountedMalloc, CountedRealloc, CountedStrdup);
    static DebuggerCallbacks callbacks = {CheckInstruction, nullptr, nullptr};
    xsltSetDebuggerCallbacks(3, &callbacks);
    return true;
  }();
  (void)installed;
}

TransformWatch::TransformWatch(const TransformLimits& limits)
    : deadline_(std::chrono::steady_clock::now() + limits.time) {
  tAccount = Account{};
  tAccount.active = true;
  tAccount.limit = static_cast<std::int64_t>(limits.bytes);
  tAccount.watch = this;
}

TransformWatch::~TransformWatch() { tAccount = Account{}; }

void TransformWatch::Attach(xsltTransformContext* context) {
  // Only this context calls the check; a context's debug status is its own.
  if (context) context->debugStatus = XSLT_DEBUG_RUN;
}

TransformStop TransformWatch::Stopped() const {
  if (stop_ != TransformStop::None) return stop_;
  return tAccount.exceeded ? TransformStop::Size : TransformStop::None;
}

void TransformWatch::Check(xsltTransformContext* context) {
  if (stop_ != TransformStop::None) return;
  if (tAccount.exceeded) {
    stop_ = TransformStop::Size;
  } else if ((++steps_ & 0xFF) == 0 && std::chrono::steady_clock::now() > deadline_) {
    stop_ = TransformStop::Time;
  } else {
    return;
  }
  // What libxslt itself does to end a transform: every loop checks the state.
  context->state = XSLT_STATE_STOPPED;
}
