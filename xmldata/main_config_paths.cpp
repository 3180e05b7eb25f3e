#include "xmldata/main_config_paths.h"

#include <system_error>

#include "platform/folders.h"

namespace fs = std::filesystem;

IncludeTarget ResolveInclude(std::string_view href) {
  std::error_code ec;
  const fs::path folder = fs::weakly_canonical(platform::CurrentFolder(), ec);
  if (ec) return {};
  return ResolveInclude(href, folder);
}

IncludeTarget ResolveInclude(std::string_view href, const fs::path& folder) {
  return ResolveInclude(href, std::vector<fs::path>{folder});
}

IncludeTarget ResolveInclude(std::string_view href, const std::vector<fs::path>& folders) {
  IncludeTarget target;
  bool anyFolder = false;
  for (const fs::path& folder : folders) anyFolder = anyFolder || !folder.empty();
  if (href.empty() || !anyFolder) return target;
  const fs::path stored = platform::FromStoredPath(href);
  for (const fs::path& part : stored)
    if (part == "..") {
      target.outside = true;
      return target;
    }
  std::error_code ec;
  const fs::path candidate = stored.is_absolute() ? stored : platform::ResolvePath(href);
  const fs::path real = fs::weakly_canonical(candidate, ec);
  if (ec) return target;
  for (const fs::path& folder : folders) {
    if (folder.empty()) continue;
    const fs::path relative = real.lexically_relative(folder);
    if (!relative.empty() && *relative.begin() != ".." && relative != ".") {
      target.path = real;
      return target;
    }
  }
  target.outside = true;
  return target;
}
