#include "kestrix/generator.h"

namespace kestrix {
namespace {

// Passes messages on and keeps a copy of each.
class RecordingMessages : public MessageBoxService {
 public:
  RecordingMessages(MessageBoxService& target, std::vector<ShownMessage>& shown) : target_(target), shown_(shown) {}
  void Show(const std::string& caption, const std::string& text, MessageIcon icon) override {
    shown_.push_back({caption, text, icon});
    target_.Show(caption, text, icon);
  }

 private:
  MessageBoxService& target_;
  std::vector<ShownMessage>& shown_;
};

}  // namespace

std::string Generator::GeneratedName() {
  auto bytes = ReadRuleFileBytes(ruleFile_, messages_);
  if (!bytes) {
    haveLast_ = false;
    return DoGenerate(RuleSet{}, ruleFile_, random_, messages_);
  }
  if (haveLast_ && *bytes == lastBytes_) {
    // Unchanged file: the same parse, with the same messages shown again.
    for (const auto& m : parseMessages_) messages_.Show(m.caption, m.text, m.icon);
  } else {
    haveLast_ = false;
    parseMessages_.clear();
    RecordingMessages recording(messages_, parseMessages_);
    rules_ = ParseRuleText(*bytes, recording);
    lastBytes_ = std::move(*bytes);
    haveLast_ = true;
  }
  return DoGenerate(rules_, ruleFile_, random_, messages_);
}

}  // namespace kestrix
