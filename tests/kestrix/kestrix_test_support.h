#pragma once
// Fakes for the component's two seams: the message boxes it shows and the
// uniform draws it makes.
#include <gtest/gtest.h>

#include <deque>
#include <string>
#include <vector>

#include "kestrix/name_generator.h"
#include "kestrix/rule_file.h"
#include "tests/support/vellumar_test.h"

namespace kestrix_test {

struct Shown {
  std::string caption;
  std::string text;
  kestrix::MessageIcon icon;
};

class RecordingMessages : public kestrix::MessageBoxService {
 public:
  void Show(const std::string& caption, const std::string& text, kestrix::MessageIcon icon) override {
    shown.push_back({caption, text, icon});
  }
  std::vector<std::string> Captions() const {
    std::vector<std::string> out;
    for (const auto& s : shown) out.push_back(s.caption);
    return out;
  }
  std::vector<Shown> shown;
};

// Gives the listed draws in order; a draw beyond them fails the test.
class ScriptedRandom : public kestrix::RandomSource {
 public:
  ScriptedRandom() = default;
  ScriptedRandom(std::initializer_list<float> values) : draws(values) {}
  float Draw() override {
    ++made;
    if (draws.empty()) {
      ADD_FAILURE() << "more draws than scripted";
      return 0.0f;
    }
    float u = draws.front();
    draws.pop_front();
    return u;
  }
  std::deque<float> draws;
  int made = 0;
};

// A random source that always draws the same value.
class FixedRandom : public kestrix::RandomSource {
 public:
  explicit FixedRandom(float u) : u_(u) {}
  float Draw() override { return u_; }

 private:
  float u_;
};

// Rule file text with lines ended by CR LF, as the format writes them.
inline std::string Crlf(const std::vector<std::string>& lines) {
  std::string out;
  for (const auto& l : lines) out += l + "\r\n";
  return out;
}

}  // namespace kestrix_test
