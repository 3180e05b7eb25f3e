#include "xmldata/main_config_paths.h"

#include <system_error>

#include "platform/folders.h"

namespace fs = std::filesystem;

IncludeTarget ResolveInclude(std::string_view href) {
  std::error_code ec;
  const fs::path folder = fs::weakly_canonical(platform::CurrentFolder(), ec);
  return ResolveInclude(href, ec ? fs::path() : folder);
}

IncludeTarget ResolveInclude(std::string_view href, const fs::path& folder) {
  return ResolveInclude(href, std::vector<fs::path>{folder});
}

IncludeTarget ResolveInclude(std::string_view href, const std::vector<fs::path>& folders) {
  IncludeTarget target;
  bool anyFolder = false;
  for (const fs::path& folder : folders) anyFolder = anyFolder || !folder.empty();
  const fs::path stored = platform::FromStoredPath(href);
  const fs::path candidate = href.empty() ? fs::path() : stored.is_absolute() ? stored : platform::ResolvePath(href);
  std::error_code ec;
  // Looked for by its name alone: "Skills\..\x.xml" names x.xml whether Skills exists or not.
  if (candidate.empty() || !anyFolder || !fs::is_regular_file(candidate.lexically_normal(), ec)) {
    target.missing = true;
    return target;
  }
  for (const fs::path& part : stored)
    if (part == "..") {
      target.outside = true;
      return target;
    }
  const fs::path real = fs::weakly_canonical(candidate, ec);
  if (ec) {
    target.missing = true;
    return target;
  }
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
