// Names per second from a shipped rule file: a GeneratedName read (the file is
// read every time and parsed again only when it changed), a read of a file that
// changed (parse and generate), and generation alone, against a minimal
// generator that makes the same weighted draws and expands the same references
// with nothing else (no case, sections, dice, vowels, capitals or fixes).
#include <benchmark/benchmark.h>

#include <string>
#include <unordered_map>
#include <vector>

#include "platform/text_file.h"

// The component's engine; the program never links the component library.
#include "kestrix/generator.h"
#include "kestrix/name_generator.h"
#include "kestrix/rule_file.h"

namespace {

class Silent : public kestrix::MessageBoxService {
 public:
  void Show(const std::string&, const std::string&, kestrix::MessageIcon) override {}
};

const std::string kRuleFile = std::string(VELLUMAR_SOURCE_DATA) + "/NameRules/Human Names.rul";

void BM_GeneratedNameRead(benchmark::State& state) {
  Silent messages;
  kestrix::Generator generator(messages, kestrix::LibraryRandom());
  generator.SetRuleFile(kRuleFile);
  for (auto _ : state) benchmark::DoNotOptimize(generator.GeneratedName());
  state.SetItemsProcessed(state.iterations());
}
BENCHMARK(BM_GeneratedNameRead);

void BM_ParseAndGenerate(benchmark::State& state) {
  Silent messages;
  const std::string bytes = platform::ReadFileBytes(kRuleFile).value_or(std::string());
  for (auto _ : state) {
    kestrix::RuleSet rules = kestrix::ParseRuleText(bytes, messages);
    benchmark::DoNotOptimize(kestrix::DoGenerate(rules, kRuleFile, kestrix::LibraryRandom(), messages));
  }
  state.SetItemsProcessed(state.iterations());
}
BENCHMARK(BM_ParseAndGenerate);

void BM_GenerateOnly(benchmark::State& state) {
  Silent messages;
  const kestrix::RuleSet rules = kestrix::ParseFile(kRuleFile, messages);
  for (auto _ : state)
    benchmark::DoNotOptimize(kestrix::DoGenerate(rules, kRuleFile, kestrix::LibraryRandom(), messages));
  state.SetItemsProcessed(state.iterations());
}
BENCHMARK(BM_GenerateOnly);

// The floor: one slot per unit of weight, blocks found by their exact name,
// references expanded depth first into one string.
class MinimalGenerator {
 public:
  explicit MinimalGenerator(const kestrix::RuleSet& rules) {
    generate_ = Pool(rules.Generate);
    for (const auto& block : rules.Defines) blocks_.emplace(block.Name, Pool(block));
  }
  std::string Name(kestrix::RandomSource& random) {
    std::string out;
    Expand(Draw(generate_, random), random, out);
    return out;
  }

 private:
  using Slots = std::vector<const std::string*>;
  static Slots Pool(const kestrix::RuleBlock& block) {
    Slots slots;
    for (std::size_t i = 0; i < block.Items.size() && i < block.Weights.size(); ++i)
      slots.insert(slots.end(), static_cast<std::size_t>(std::max(block.Weights[i], 0)), &block.Items[i]);
    return slots;
  }
  static const std::string& Draw(const Slots& slots, kestrix::RandomSource& random) {
    return *slots[static_cast<std::size_t>(random.Draw() * static_cast<float>(slots.size())) % slots.size()];
  }
  void Expand(const std::string& text, kestrix::RandomSource& random, std::string& out) {
    for (std::size_t i = 0; i < text.size(); ++i) {
      const std::size_t close = text[i] == '<' ? text.find('>', i) : std::string::npos;
      auto block = close == std::string::npos ? blocks_.end() : blocks_.find(text.substr(i + 1, close - i - 1));
      if (block == blocks_.end() || block->second.empty()) {
        out += text[i];
        continue;
      }
      Expand(Draw(block->second, random), random, out);
      i = close;
    }
  }
  Slots generate_;
  std::unordered_map<std::string, Slots> blocks_;
};

void BM_MinimalGenerator(benchmark::State& state) {
  Silent messages;
  const kestrix::RuleSet rules = kestrix::ParseFile(kRuleFile, messages);
  MinimalGenerator minimal(rules);
  for (auto _ : state) benchmark::DoNotOptimize(minimal.Name(kestrix::LibraryRandom()));
  state.SetItemsProcessed(state.iterations());
}
BENCHMARK(BM_MinimalGenerator);

}  // namespace
