#include "xmldata/main_config_paths.h"

#include <sys/stat.h>

#include <system_error>

#include "platform/folders.h"

namespace fs = std::filesystem;

namespace {

// The real path of an existing file. A file that is no link itself, named
// without "..", is its folder's real path and its name: the folder's comes from
// `known` when given, worked out once.
fs::path RealFilePath(const fs::path& file, RealFolderPaths* known, std::error_code& ec) {
  if (!known) return fs::weakly_canonical(file, ec);
  for (const fs::path& part : file)
    if (part == "..") return fs::weakly_canonical(file, ec);
  const fs::path normal = file.lexically_normal();
  const fs::path name = normal.filename();
  struct stat st {};
  if (name.empty() || name == "." || !normal.has_parent_path() || ::lstat(normal.c_str(), &st) != 0 ||
      S_ISLNK(st.st_mode))
    return fs::weakly_canonical(file, ec);
  const fs::path folder = normal.parent_path();
  auto found = known->folders.find(folder.string());
  if (found == known->folders.end()) {
    fs::path real = fs::weakly_canonical(folder, ec);
    if (ec) return {};
    found = known->folders.emplace(folder.string(), std::move(real)).first;
  }
  ec.clear();
  return found->second / name;
}

IncludeTarget ResolveIncludeIn(std::string_view href, const std::vector<fs::path>& folders, RealFolderPaths* known) {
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
  const fs::path real = RealFilePath(candidate, known, ec);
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

}  // namespace

IncludeTarget ResolveInclude(std::string_view href) {
  std::error_code ec;
  const fs::path folder = fs::weakly_canonical(platform::CurrentFolder(), ec);
  return ResolveInclude(href, ec ? fs::path() : folder);
}

IncludeTarget ResolveInclude(std::string_view href, const fs::path& folder) {
  return ResolveInclude(href, std::vector<fs::path>{folder});
}

IncludeTarget ResolveInclude(std::string_view href, const std::vector<fs::path>& folders) {
  return ResolveIncludeIn(href, folders, nullptr);
}

IncludeTarget ResolveInclude(std::string_view href, const fs::path& realFolder, RealFolderPaths& known) {
  return ResolveIncludeIn(href, std::vector<fs::path>{realFolder}, &known);
}
