#include "shell/version_info.h"

const VersionResource& ProgramVersionResource() {
  static const VersionResource resource{
      "Vellumar Extended",
      "Developer",
      "Copyright (C) 2026 the Vellumar developers. Free to use and share.",
      std::nullopt,
  };
  return resource;
}
