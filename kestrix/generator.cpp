#include "kestrix/generator.h"

#include <sys/stat.h>
#include <time.h>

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

// The file's identity as the system keeps it; empty when it cannot be looked at
// or changed too recently to be told apart from a change in the same clock tick
// (file times move in ticks of milliseconds), which is then read again.
std::string FileIdentity(const std::string& path) {
  struct stat st {};
  if (path.empty() || ::stat(path.c_str(), &st) != 0 || !S_ISREG(st.st_mode)) return {};
  timespec now {};
  if (::clock_gettime(CLOCK_REALTIME, &now) != 0 || now.tv_sec - st.st_ctim.tv_sec < 2) return {};
  return path + '\n' + std::to_string(st.st_dev) + ' ' + std::to_string(st.st_ino) + ' ' +
         std::to_string(st.st_size) + ' ' + std::to_string(st.st_mtim.tv_sec) + '.' +
         std::to_string(st.st_mtim.tv_nsec) + ' ' + std::to_string(st.st_ctim.tv_sec) + '.' +
         std::to_string(st.st_ctim.tv_nsec);
}

}  // namespace

std::string Generator::GeneratedName() {
  const std::string identity = FileIdentity(ruleFile_);
  if (haveLast_ && !identity.empty() && identity == lastIdentity_) {
    for (const auto& m : parseMessages_) messages_.Show(m.caption, m.text, m.icon);
    return DoGenerate(rules_, ruleFile_, random_, messages_);
  }
  lastIdentity_ = identity;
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
