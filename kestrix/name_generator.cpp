#include "kestrix/name_generator.h"

#include <algorithm>
#include <charconv>
#include <chrono>
#include <cmath>
#include <cstdio>
#include <optional>
#include <vector>

#include "platform/case_fold.h"
#include "platform/text_codec.h"

namespace kestrix {

SystemRandom::SystemRandom() {
  std::uint32_t seed = static_cast<std::uint32_t>(
      std::chrono::high_resolution_clock::now().time_since_epoch().count());
  try {
    std::random_device device;
    seed ^= device();
  } catch (...) {
    // No entropy source: the clock alone seeds the engine.
  }
  engine_.seed(seed);
}

float SystemRandom::Draw() {
  // 24 random bits: every value is exact in single precision and below 1.
  return static_cast<float>(engine_() >> 8) * (1.0f / 16777216.0f);
}

RandomSource& LibraryRandom() {
  static SystemRandom random;
  return random;
}

namespace {

enum Failure { kNotValid = 9, kUnmatchedBrackets = 5, kMissingDefine = 9999, kInvalidInformation = 13 };

const char* const kVowels[5] = {"a", "e", "i", "o", "u"};

// Signals a failure already shown; the name is then empty.
struct Failed {};

class Generation {
 public:
  Generation(const RuleSet& rules, const std::string& path, RandomSource& random, MessageBoxService& messages)
      : rules_(rules), path_(path), random_(random), messages_(messages) {
    // A rule set built without the reader is indexed here.
    if (!rules.Index.Fits(rules.Defines.size())) {
      localIndex_ = IndexRules(rules);
      index_ = &localIndex_;
    }
  }

  std::string Run() {
    try {
      if (!index_->GeneratePool) Fail(kNotValid);
      name_ = rules_.Generate.Items[static_cast<std::size_t>(Pick(*index_->GeneratePool))];
      ResolveSections();
      ResolveDefines();
      ResolveDice();
      ResolveSections();
      ResolveVowels();
      ResolveCapitals();
      ApplyFixes();
      return std::move(name_);
    } catch (const Failed&) {
      return std::string();
    }
  }

 private:
  [[noreturn]] void Fail(Failure failure) {
    const char* text = "";
    switch (failure) {
      case kNotValid:
        text =
            " is not a valid rule file.  It contains one or more critical errors, which may include empty #DEFINE "
            "or #GENERATE blocks or is missing the #GENERATE block.";
        break;
      case kUnmatchedBrackets:
        text = " may contain unmatched square brackets.";
        break;
      case kMissingDefine:
        text = " is missing a required #DEFINE block.";
        break;
      case kInvalidInformation:
        text = " contains invalid information.  This is a critical error.";
        break;
    }
    messages_.Show("Invalid Rule File", path_ + text, MessageIcon::Error);
    throw Failed{};
  }

  [[noreturn]] void FailGeneric(int number) {
    ShowGenericError(messages_, number, "DoGenerate");
    throw Failed{};
  }

  void CheckLength() {
    if (IsTooLong(name_)) FailGeneric(kErrOverflow);
  }

  int DrawBelow(std::int64_t n) {
    double k = std::floor(static_cast<double>(random_.Draw()) * static_cast<double>(n));
    return static_cast<int>(std::clamp(k, 0.0, static_cast<double>(n - 1)));
  }

  int Pick(const std::vector<int>& pool) { return pool[static_cast<std::size_t>(DrawBelow(pool.size()))]; }

  void ResolveSections() {
    for (std::size_t close; (close = name_.find(']')) != std::string::npos;) {
      int keep = DrawBelow(2);
      std::size_t open = name_.rfind('[', close);
      if (open == std::string::npos) Fail(kUnmatchedBrackets);
      if (keep)
        name_ = name_.substr(0, open) + name_.substr(open + 1, close - open - 1) + name_.substr(close + 1);
      else
        name_.erase(open, close - open + 1);
    }
  }

  // Block by block in their order, each replacing every reference to it left to
  // right (text it inserts included), in rounds until no reference is left.
  void ResolveDefines() {
    const auto& defines = rules_.Defines;
    const RuleIndex& index = *index_;

    int replacements = 0, rounds = 0;
    // Searches run on a folded copy kept in step with the name; folding keeps
    // every character's length, so positions agree.
    std::string folded = platform::FoldCase(name_);
    // The length in characters is kept as the name changes: counting it anew
    // after every replacement would cost as much as the name is long.
    std::size_t characters = platform::Utf8Length(name_);
    std::vector<char> present(defines.size(), 0);
    while (folded.find('<') != std::string::npos && folded.find('>') != std::string::npos) {
      if (++rounds > kMaxDefineRounds) Fail(kNotValid);
      // Which blocks the name refers to: read from its "<...>" tokens, or, when
      // a block's name holds a bracket, by searching for every block.
      if (index.Tokens) {
        std::fill(present.begin(), present.end(), 0);
        MarkReferences(index, folded, 0, folded.size(), present);
      } else {
        std::fill(present.begin(), present.end(), 1);
      }
      // No block is replaced before the first one found, so a round that finds
      // none has found no reference at all.
      bool found = false;
      for (std::size_t i = 0; i < defines.size(); ++i) {
        if (!present[i]) continue;
        const std::string& ref = index.References[i];
        std::size_t pos = folded.find(ref);
        if (pos == std::string::npos) continue;
        found = true;
        const std::vector<int>& pool = PoolOf(i);
        while (pos != std::string::npos) {
          if (++replacements > kMaxDefineReplacements) Fail(kNotValid);
          const auto item = static_cast<std::size_t>(Pick(pool));
          const std::string& entry = defines[i].Items[item];
          name_.replace(pos, ref.size(), entry);
          folded.replace(pos, ref.size(), index.FoldedItems[i][item]);
          characters = characters - index.ReferenceLengths[i] + index.ItemLengths[i][item];
          if (characters > static_cast<std::size_t>(kMaxFormatCount)) FailGeneric(kErrOverflow);
          // References the entry brings, or forms with the text around it, are
          // for the blocks still to come in this round.
          if (index.Tokens) {
            const std::size_t margin = index.LongestReference;
            const std::size_t from = pos > margin ? pos - margin : 0;
            MarkReferences(index, folded, from, std::min(folded.size(), pos + entry.size() + margin), present);
          }
          // Text before the replaced place is unchanged; a new occurrence may
          // begin at most a reference's length before it.
          pos = folded.find(ref, pos >= ref.size() ? pos - ref.size() + 1 : 0);
        }
      }
      if (!found) Fail(kMissingDefine);
    }
  }

  // Marks the blocks of the "<...>" tokens that start within [from, to).
  static void MarkReferences(const RuleIndex& index, const std::string& folded, std::size_t from, std::size_t to,
                             std::vector<char>& present) {
    for (std::size_t open = folded.find('<', from); open != std::string::npos && open < to;
         open = folded.find('<', open + 1)) {
      const std::size_t close = folded.find('>', open + 1);
      if (close == std::string::npos) return;
      if (close - open + 1 > index.LongestReference) continue;
      auto hit = index.Blocks.find(std::string_view(folded).substr(open, close - open + 1));
      if (hit != index.Blocks.end())
        for (std::size_t block : hit->second) present[block] = 1;
    }
  }

  const std::vector<int>& PoolOf(std::size_t block) {
    const auto& pool = index_->Pools[block];
    if (!pool) Fail(kNotValid);
    return *pool;
  }

  double Number(std::string_view text) {
    double v = 0;
    if (!ReadWholeNumber(text, v) || std::fabs(v) > 2147483647.0) Fail(kInvalidInformation);
    return v;
  }

  void ResolveDice() {
    for (std::size_t close; (close = name_.find('}')) != std::string::npos;) {
      std::size_t open = name_.rfind('{', close);
      // Without an opening brace the expression could never be replaced.
      if (open == std::string::npos) Fail(kUnmatchedBrackets);
      std::string_view expression = std::string_view(name_).substr(open + 1, close - open - 1);

      std::vector<std::string_view> parts;
      for (std::size_t start = 0;;) {
        std::size_t d = expression.find_first_of("dD", start);
        parts.push_back(expression.substr(start, d == std::string_view::npos ? std::string_view::npos : d - start));
        if (d == std::string_view::npos) break;
        start = d + 1;
      }
      double count = 1;
      if (double v = 0; ReadWholeNumber(parts[0], v)) count = v;
      double bonus = 0, malus = 0;
      for (std::size_t i = 1; i < parts.size(); ++i) {
        std::string_view part = parts[i];
        if (auto plus = part.find('+'); plus != std::string_view::npos) {
          dieSize_ = Number(part.substr(0, plus));
          bonus = Number(part.substr(plus + 1));
        } else if (auto minus = part.find('-'); minus != std::string_view::npos) {
          dieSize_ = Number(part.substr(0, minus));
          malus = Number(part.substr(minus + 1));
        } else {
          dieSize_ = Number(part);
        }
      }
      if (count > static_cast<double>(kMaxDice)) Fail(kInvalidInformation);
      double sum = 0;
      for (std::int64_t k = 1; static_cast<double>(k) <= count; ++k)
        sum += std::floor(dieSize_ * static_cast<double>(random_.Draw())) + 1;
      sum = sum - malus + bonus;
      name_.replace(open, close - open + 1, FormatNumber(sum));
    }
  }

  static std::string FormatNumber(double value) {
    char text[400];
    if (value == std::trunc(value) && std::fabs(value) < 9e15) {
      std::snprintf(text, sizeof text, "%lld", static_cast<long long>(value));
      return text;
    }
    // Not "%f": the decimal point must not follow the user's locale.
    auto r = std::to_chars(text, text + sizeof text, value, std::chars_format::fixed);
    return std::string(text, r.ptr);
  }

  void ResolveVowels() {
    for (std::size_t at; (at = name_.find('@')) != std::string::npos;) name_.replace(at, 1, kVowels[DrawBelow(5)]);
  }

  void ResolveCapitals() {
    for (std::size_t at; (at = name_.find('^')) != std::string::npos;) {
      if (at + 1 >= name_.size()) {
        name_.erase(at);
        break;
      }
      std::size_t length = SequenceLength(static_cast<unsigned char>(name_[at + 1]));
      length = std::min(length, name_.size() - at - 1);
      name_.replace(at, 1 + length, platform::UpperCase(std::string_view(name_).substr(at + 1, length)));
    }
  }

  static std::size_t SequenceLength(unsigned char lead) {
    if (lead >= 0xF0) return 4;
    if (lead >= 0xE0) return 3;
    if (lead >= 0xC0) return 2;
    return 1;
  }

  // Every occurrence, without regard to case, left to right; inserted text is not searched again.
  void ApplyFixes() {
    for (const auto& fix : rules_.Fixes) {
      if (fix.Find.empty()) continue;
      std::string find = platform::FoldCase(fix.Find);
      std::string folded = platform::FoldCase(name_);
      std::string out;
      std::size_t pos = 0;
      for (std::size_t hit; (hit = folded.find(find, pos)) != std::string::npos; pos = hit + find.size()) {
        out.append(name_, pos, hit - pos);
        out += fix.Replace;
        // Stop before a runaway replacement grows without bound.
        if (out.size() > 4 * static_cast<std::size_t>(kMaxFormatCount)) FailGeneric(kErrOverflow);
      }
      out.append(name_, pos, std::string::npos);
      name_ = std::move(out);
      CheckLength();
    }
  }

  const RuleSet& rules_;
  const std::string& path_;
  RandomSource& random_;
  MessageBoxService& messages_;
  RuleIndex localIndex_;
  const RuleIndex* index_ = &rules_.Index;
  std::string name_;
  double dieSize_ = 0;  // stays for an expression that names no size
};

}  // namespace

std::string DoGenerate(const RuleSet& rules, const std::string& path, RandomSource& random,
                       MessageBoxService& messages) {
  return Generation(rules, path, random, messages).Run();
}

}  // namespace kestrix
