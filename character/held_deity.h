#pragma once
// A character's deity, held by its name: the record is the deity of that name
// in the rules now loaded, whatever rules came since it was chosen. A name the
// loaded rules lack is kept, so that the character is written back as read.
#include <cstddef>
#include <string>
#include <string_view>

class RGDeity;

class HeldDeity {
 public:
  HeldDeity() = default;
  // The deity's name; none clears it.
  HeldDeity& operator=(const RGDeity* deity);
  HeldDeity& operator=(std::nullptr_t) { return *this = static_cast<const RGDeity*>(nullptr); }
  // A name read from a file, kept whether or not the loaded rules have it; "None" clears it.
  void SetName(std::string_view name);
  RGDeity* get() const;
  RGDeity* operator->() const { return get(); }
  explicit operator bool() const { return get() != nullptr; }
  // The name held; empty for none.
  const std::string& Name() const { return name_; }
  // Names a deity the loaded rules lack.
  bool IsMissing() const { return !name_.empty() && !get(); }
  // The name as files write it: "None" for no deity.
  std::string WrittenName() const { return name_.empty() ? "None" : name_; }
  // The record found for the name is that one (none: no deity found).
  friend bool operator==(const HeldDeity& held, const RGDeity* deity) { return held.get() == deity; }
  friend bool operator==(const HeldDeity& a, const HeldDeity& b) { return a.name_ == b.name_; }

 private:
  std::string name_;
};
