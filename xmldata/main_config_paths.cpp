#include "xmldata/main_config_paths.h"

#include <sys/stat.h>

#include <cctype>
#include <system_error>

#include "platform/folders.h"

namespace fs = std::filesystem;

namespace {

// Whether the path names a ".." part anywhere.
bool HasParentPart(const fs::path& path) {
  for (const fs::path& part : path)
    if (part == "..") return true;
  return false;
}

// The real path of a file that is no link itself, as its folder's real path
// (worked out once per folder) and its name.
fs::path RealPathInKnownFolder(const fs::path& normal, RealFolderPaths& known, std::error_code& ec) {
  const fs::path folder = normal.parent_path();
  auto found = known.folders.find(folder.string());
  if (found == known.folders.end()) {
    fs::path real = fs::weakly_canonical(folder, ec);
    if (ec) return {};
    found = known.folders.emplace(folder.string(), std::move(real)).first;
  }
  ec.clear();
  return found->second / normal.filename();
}

// The real path of an existing file. A file that is no link itself, named
// without "..", is its folder's real path and its name: the folder's comes from
// `known` when given, worked out once.
fs::path RealFilePath(const fs::path& file, RealFolderPaths* known, std::error_code& ec) {
  if (!known || HasParentPart(file)) return fs::weakly_canonical(file, ec);
  const fs::path normal = file.lexically_normal();
  const fs::path name = normal.filename();
  struct stat st {};
  if (name.empty() || name == "." || !normal.has_parent_path() || ::lstat(normal.c_str(), &st) != 0 ||
      S_ISLNK(st.st_mode))
    return fs::weakly_canonical(file, ec);
  return RealPathInKnownFolder(normal, *known, ec);
}

// The real path of a file named relative to the current folder, without "..",
// that is a regular file (no link) as it is spelled; empty for any other href,
// which then takes the general way. One lstat answers here what the general
// way asks of the file system three times, for each of hundreds of includes.
fs::path PlainIncludedFile(const fs::path& stored, RealFolderPaths& known, std::error_code& ec) {
  if (stored.empty() || !stored.is_relative() || HasParentPart(stored)) return {};
  const fs::path normal = (platform::CurrentFolder() / stored).lexically_normal();
  const fs::path name = normal.filename();
  struct stat st {};
  if (name.empty() || name == "." || !normal.has_parent_path() || ::lstat(normal.c_str(), &st) != 0 ||
      !S_ISREG(st.st_mode))
    return {};
  return RealPathInKnownFolder(normal, known, ec);
}

// The target for the real path of an existing file: inside one of the folders, or outside.
IncludeTarget TargetInFolders(const fs::path& real, const std::vector<fs::path>& folders) {
  IncludeTarget target;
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

IncludeTarget ResolveIncludeOnce(std::string_view href, const std::vector<fs::path>& folders,
                                 RealFolderPaths* known) {
  IncludeTarget target;
  bool anyFolder = false;
  for (const fs::path& folder : folders) anyFolder = anyFolder || !folder.empty();
  const fs::path stored = platform::FromStoredPath(href);
  std::error_code ec;
  if (known && anyFolder) {
    const fs::path real = PlainIncludedFile(stored, *known, ec);
    if (!real.empty()) return TargetInFolders(real, folders);
    if (ec) {
      target.missing = true;
      return target;
    }
  }
  const fs::path candidate = href.empty() ? fs::path() : stored.is_absolute() ? stored : platform::ResolvePath(href);
  // Looked for by its name alone: "Skills\..\x.xml" names x.xml whether Skills exists or not.
  if (candidate.empty() || !anyFolder || !fs::is_regular_file(candidate.lexically_normal(), ec)) {
    target.missing = true;
    return target;
  }
  if (HasParentPart(stored)) {
    target.outside = true;
    return target;
  }
  const fs::path real = RealFilePath(candidate, known, ec);
  if (ec) {
    target.missing = true;
    return target;
  }
  return TargetInFolders(real, folders);
}

IncludeTarget ResolveIncludeIn(std::string_view href, const std::vector<fs::path>& folders, RealFolderPaths* known) {
  IncludeTarget target = ResolveIncludeOnce(href, folders, known);
  if (!target.missing) return target;
  for (const std::string& elsewhere : {MovedIncludeHref(href), LaidOutIncludeHref(href)}) {
    if (elsewhere.empty()) continue;
    IncludeTarget there = ResolveIncludeOnce(elsewhere, folders, known);
    if (!there.missing) return there;
  }
  return target;
}

}  // namespace

std::string MovedIncludeHref(std::string_view href) {
  const fs::path stored = platform::FromStoredPath(href);
  // A drive letter marks a full path written on another system.
  const bool drive = href.size() > 2 && std::isalpha(static_cast<unsigned char>(href[0])) && href[1] == ':' &&
                     (href[2] == '\\' || href[2] == '/');
  if (href.empty() || !(stored.is_absolute() || drive) || !stored.has_filename()) return {};
  const fs::path folder = stored.parent_path().filename();
  return (folder.empty() || folder == "." || folder == ".." ? stored.filename() : folder / stored.filename()).string();
}

std::string_view LayoutFolderOf(std::string_view fileName) {
  constexpr std::string_view kXml = ".xml";
  if (fileName.size() < kXml.size() || fileName.substr(fileName.size() - kXml.size()) != kXml) return {};
  for (const LayoutFolder& layout : kLayoutFolders)
    if (fileName.size() >= layout.prefix.size() + kXml.size() && fileName.substr(0, layout.prefix.size()) == layout.prefix)
      return layout.folder;
  return {};
}

std::string LaidOutIncludeHref(std::string_view href) {
  const fs::path stored = platform::FromStoredPath(href);
  if (href.empty() || !stored.is_relative() || !stored.has_filename()) return {};
  const fs::path folder = stored.parent_path();
  if (!folder.empty() && folder != ".") return {};
  const std::string name = stored.filename().string();
  const std::string_view layoutFolder = LayoutFolderOf(name);
  return layoutFolder.empty() ? std::string() : (fs::path(layoutFolder) / name).string();
}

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

std::vector<fs::path>& FlatIncludedFiles() {
  static std::vector<fs::path> files;
  return files;
}
