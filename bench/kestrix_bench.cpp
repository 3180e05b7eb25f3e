// Names per second from a shipped rule file: a GeneratedName read (the file is
// read every time and parsed again only when it changed), a read of a file that
// changed (parse and generate), and generation alone.
#include <benchmark/benchmark.h>

#include <string>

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

}  // namespace
