#pragma once
// The program's version strings and the reader the about box asks for them.
#include <optional>
#include <string>

struct VersionResource {
  std::optional<std::string> productName;
  std::optional<std::string> productVersion;
  std::optional<std::string> legalCopyright;
  std::optional<std::string> specialBuild;
};

// The version strings of this program.
const VersionResource& ProgramVersionResource();

class TProjectRCVersion {
 public:
  // Null: a module without version strings.
  explicit TProjectRCVersion(const VersionResource* resource) : resource_(resource) {}

  bool GetProductName(std::string& out) const { return Get(&VersionResource::productName, out); }
  bool GetProductVersion(std::string& out) const { return Get(&VersionResource::productVersion, out); }
  bool GetLegalNotice(std::string& out) const { return Get(&VersionResource::legalCopyright, out); }
  bool GetSpecialBuild(std::string& out) const { return Get(&VersionResource::specialBuild, out); }

 private:
  bool Get(std::optional<std::string> VersionResource::*field, std::string& out) const {
    if (!resource_ || !(resource_->*field)) return false;
    out = *(resource_->*field);
    return true;
  }
  const VersionResource* resource_;
};
