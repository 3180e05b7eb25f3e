#pragma once
// Bounds on one XSL transform: how long it may run and how much memory libxml2
// and libxslt may take for it. A stylesheet can recurse twice at every level or
// double a string forty times; the watch stops it instead of the program.
#include <libxslt/xsltInternals.h>

#include <chrono>
#include <cstddef>

struct TransformLimits {
  std::chrono::milliseconds time{10000};
  std::size_t bytes = std::size_t{512} << 20;  // the source copy, stylesheet, result and output
};

// The limits every transform runs under; tests make them small.
TransformLimits& CurrentTransformLimits();

enum class TransformStop { None, Time, Size };

// Installs the memory accounting of libxml2 and the per-instruction check of
// libxslt once; they cost nothing on threads that run no watched transform.
void InstallTransformWatch();

// Watches what the calling thread does while it lives: the memory libxml2 and
// libxslt take on it is counted against the limit, and a transform context
// handed to Attach is stopped at the first instruction past the deadline or
// past the memory limit. One watch per thread at a time.
class TransformWatch {
 public:
  explicit TransformWatch(const TransformLimits& limits);
  ~TransformWatch();
  TransformWatch(const TransformWatch&) = delete;
  TransformWatch& operator=(const TransformWatch&) = delete;

  void Attach(xsltTransformContext* context);
  // Why the transform was stopped, or None. Memory refused also counts when
  // no instruction followed it.
  TransformStop Stopped() const;

  // Called by libxslt before each instruction of an attached context.
  void Check(xsltTransformContext* context);

 private:
  std::chrono::steady_clock::time_point deadline_;
  unsigned steps_ = 0;
  TransformStop stop_ = TransformStop::None;
};
