#pragma once
// The name generator object behind the automation class: a rule file path and
// one new name per read. Every read looks at the file, so a file edited while
// the program runs takes effect at the next name; an unchanged one (the same
// file, size and change time) is not read again.
#include <string>
#include <vector>

#include "kestrix/name_generator.h"
#include "kestrix/rule_file.h"

namespace kestrix {

struct ShownMessage {
  std::string caption, text;
  MessageIcon icon;
};

class Generator {
 public:
  Generator(MessageBoxService& messages, RandomSource& random) : messages_(messages), random_(random) {}

  // Stored as written; nothing is checked until the next name is read.
  void SetRuleFile(std::string path) { ruleFile_ = std::move(path); }
  const std::string& RuleFile() const { return ruleFile_; }

  // Reads and parses the rule file and generates one name from it; the empty
  // text after a problem that has been shown to the user.
  std::string GeneratedName();

 private:
  MessageBoxService& messages_;
  RandomSource& random_;
  std::string ruleFile_;
  // The last parse: when the file's bytes are the same at the next read, its
  // result and the messages it showed are used again instead of parsing anew.
  std::string lastBytes_;
  bool haveLast_ = false;
  // What the file was when it was read last (path, device, inode, size, change times).
  std::string lastIdentity_;
  RuleSet rules_;
  std::vector<ShownMessage> parseMessages_;
};

}  // namespace kestrix
