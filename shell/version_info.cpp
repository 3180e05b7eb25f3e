/*
 * Keeps one static set of version strings; with no special build, GetSpecialBuild answers false.
 */
#include "shell/version_info.h"

const VersionResource& ProgramVersionResource() {
  static const VersionResource resource{
      "Vellumar Extended",
      "Developer",
      "Copyright (C) 2026 the Vellumar developers",
      std::nullopt,
  };
  return resource;
}
