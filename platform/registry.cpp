/*
 * Emulates the registry with a text file of "[path]" sections followed by quoted name=value lines.
 * Each call loads the whole store, or copies the open batch's store, changes that copy and saves
 * it entire; a RegistryBatch on the thread diverts loads and saves to one in-memory store written
 * once at its end. Stored paths carry the root name, and paths and value names match without
 * regard to case.
 */
#include "platform/registry.h"

#include <cstdlib>
#include <utility>
#include <vector>

#include "platform/case_fold.h"
#include "platform/folders.h"
#include "platform/text_file.h"

namespace platform {
namespace {

// The file is named in the environment so that a component library, which
// carries its own copy of this code, uses the same store as the program.
constexpr const char* kRegistryVariable = "VELLUMAR_REGISTRY_FILE";

struct Key {
  std::string path;  // "HKEY_CLASSES_ROOT\CLSID\{...}"
  // Name and value pairs in file order; an empty name is the default value, written as "@".
  std::vector<std::pair<std::string, std::string>> values;
};

struct Store {
  std::vector<Key> keys;

  Key* Find(std::string_view path) {
    for (auto& k : keys)
      if (EqualsNoCase(k.path, path)) return &k;
    return nullptr;
  }
};

const char* RootName(RegRoot root) {
  switch (root) {
    case RegRoot::ClassesRoot:
      return "HKEY_CLASSES_ROOT";
    case RegRoot::CurrentUser:
      return "HKEY_CURRENT_USER";
    case RegRoot::LocalMachine:
      return "HKEY_LOCAL_MACHINE";
  }
  return "HKEY_CLASSES_ROOT";
}

// The full path of a key: the root, then the key's parts without empty ones.
// Nothing for a path holding a line break.
std::optional<std::string> FullPath(RegRoot root, std::string_view key) {
  std::string out = RootName(root);
  std::size_t pos = 0;
  // "<=" runs once more after the last backslash so the final part is read, and once for an empty
  // key, which yields the root alone. A key with a doubled or trailing backslash, such as
  // CLSID\\X\, gives HKEY_CLASSES_ROOT\CLSID\X.
  while (pos <= key.size()) {
    std::size_t end = key.find('\\', pos);
    if (end == std::string_view::npos) end = key.size();
    std::string_view part = key.substr(pos, end - pos);
    if (part.find_first_of("\r\n") != std::string_view::npos) return std::nullopt;
    if (!part.empty()) {
      out += '\\';
      out += part;
    }
    pos = end + 1;
  }
  return out;
}

bool IsBelow(std::string_view path, std::string_view key) {
  // The backslash check keeps "A\BC" from counting as below "A\B" just because it starts with it.
  return path.size() > key.size() && path[key.size()] == '\\' && EqualsNoCase(path.substr(0, key.size()), key);
}

// Escapes backslash, quote and line breaks, so a value stays on one line and Unquote reads it back
// unchanged.
std::string Quote(std::string_view text) {
  std::string out = "\"";
  for (char c : text) {
    switch (c) {
      case '\\':
        out += "\\\\";
        break;
      case '"':
        out += "\\\"";
        break;
      case '\n':
        out += "\\n";
        break;
      case '\r':
        out += "\\r";
        break;
      default:
        out += c;
    }
  }
  out += '"';
  return out;
}

// Reads a quoted text at `pos`; moves `pos` past its closing quote.
bool Unquote(std::string_view line, std::size_t& pos, std::string& out) {
  if (pos >= line.size() || line[pos] != '"') return false;
  out.clear();
  for (++pos; pos < line.size(); ++pos) {
    char c = line[pos];
    if (c == '"') {
      ++pos;
      return true;
    }
    // A backslash before n or r gives a line break; before any other character it gives that
    // character. A text with no closing quote returns false.
    if (c == '\\' && pos + 1 < line.size()) {
      char n = line[++pos];
      out += n == 'n' ? '\n' : n == 'r' ? '\r' : n;
    } else {
      out += c;
    }
  }
  return false;
}

// The store of the batch open on this thread, if any; a plain pointer, as a
// library holding a thread-local object with a destructor cannot be unloaded.
thread_local Store* tBatch = nullptr;

// Lines that cannot be read are skipped: a damaged store loses them, nothing more.
Store Load() {
  // A copy of the batch's store: changes reach the batch only through Save.
  if (tBatch) return *tBatch;
  Store store;
  auto bytes = ReadFileBytes(RegistryFile());
  if (!bytes) return store;
  std::string_view text = *bytes;
  Key* current = nullptr;
  std::size_t pos = 0;
  while (pos < text.size()) {
    std::size_t end = text.find('\n', pos);
    if (end == std::string_view::npos) end = text.size();
    std::string_view line = text.substr(pos, end - pos);
    pos = end + 1;
    if (!line.empty() && line.back() == '\r') line.remove_suffix(1);
    if (line.empty() || line[0] == ';') continue;
    if (line[0] == '[') {
      current = nullptr;
      // A malformed header leaves no current key, so the values under it are skipped until the
      // next valid header.
      if (line.size() < 2 || line.back() != ']') continue;
      std::string path(line.substr(1, line.size() - 2));
      // Repeated sections with the same path merge into one key. current points into store.keys;
      // push_back may move the vector, but a new push happens only at a header, which resets
      // current here.
      current = store.Find(path);
      if (!current) {
        store.keys.push_back({path, {}});
        current = &store.keys.back();
      }
      continue;
    }
    if (!current) continue;
    std::string name, value;
    std::size_t at = 0;
    // "@" names the default value, kept with an empty name.
    if (line[0] == '@') {
      at = 1;
    } else if (!Unquote(line, at, name)) {
      continue;
    }
    if (at >= line.size() || line[at] != '=') continue;
    ++at;
    if (!Unquote(line, at, value)) continue;
    bool replaced = false;
    // A name repeated within a key keeps the last value in the file.
    for (auto& v : current->values)
      if (EqualsNoCase(v.first, name)) {
        v.second = value;
        replaced = true;
      }
    if (!replaced) current->values.emplace_back(std::move(name), std::move(value));
  }
  return store;
}

bool SaveNow(const Store& store) {
  std::string text = "; Vellumar registry\n";
  for (const auto& k : store.keys) {
    text += '\n';
    text += '[' + k.path + "]\n";
    for (const auto& [name, value] : k.values) {
      text += name.empty() ? std::string("@") : Quote(name);
      text += '=' + Quote(value) + '\n';
    }
  }
  std::filesystem::path file = RegistryFile();
  std::error_code ec;
  if (file.has_parent_path()) std::filesystem::create_directories(file.parent_path(), ec);
  // Every start sets the same registration again: an unchanged store is not
  // rewritten. Each copy of the program writes the registration it keeps.
  const UnguardedSaves settings;
  return SaveFileIfChanged(file, text);
}

bool Save(const Store& store) {
  // Inside a batch the store replaces the batch's copy and nothing is written yet, so the result
  // is true.
  if (!tBatch) return SaveNow(store);
  *tBatch = store;
  return true;
}

// Adds the key and its missing parents; returns the key.
Key& Create(Store& store, const std::string& path) {
  // Each backslash marks a parent: "HKEY_CLASSES_ROOT\CLSID\X" first adds "HKEY_CLASSES_ROOT" and
  // "HKEY_CLASSES_ROOT\CLSID" when missing, then the key itself.
  std::size_t pos = path.find('\\');
  while (pos != std::string::npos) {
    std::string parent = path.substr(0, pos);
    if (!store.Find(parent)) store.keys.push_back({parent, {}});
    pos = path.find('\\', pos + 1);
  }
  if (Key* k = store.Find(path)) return *k;
  store.keys.push_back({path, {}});
  return store.keys.back();
}

}  // namespace

std::filesystem::path RegistryFile() {
  // An empty variable counts as unset.
  if (const char* set = std::getenv(kRegistryVariable); set && *set) return set;
  return DefaultSettingsFolder() / "registry.ini";
}

void SetRegistryFile(const std::filesystem::path& file) {
  if (file.empty())
    ::unsetenv(kRegistryVariable);
  else
    ::setenv(kRegistryVariable, file.c_str(), 1);
}

RegistryBatch::RegistryBatch() : outermost_(tBatch == nullptr) {
  // Only the outermost batch loads; nested ones leave the thread's store in place and do nothing
  // when they end.
  if (outermost_) tBatch = new Store(Load());
}

RegistryBatch::~RegistryBatch() {
  if (!outermost_) return;
  Store* store = tBatch;
  // Cleared before saving, so from here on every call on this thread goes back to the file.
  tBatch = nullptr;
  SaveNow(*store);
  delete store;
}

std::optional<std::string> RegQueryValue(RegRoot root, std::string_view key, std::string_view name) {
  auto path = FullPath(root, key);
  if (!path) return std::nullopt;
  Store store = Load();
  const Key* k = store.Find(*path);
  if (!k) return std::nullopt;
  for (const auto& v : k->values)
    if (EqualsNoCase(v.first, name)) return v.second;
  return std::nullopt;
}

bool RegKeyExists(RegRoot root, std::string_view key) {
  auto path = FullPath(root, key);
  if (!path) return false;
  Store store = Load();
  for (const auto& k : store.keys)
    if (EqualsNoCase(k.path, *path) || IsBelow(k.path, *path)) return true;
  return false;
}

bool RegCreateKey(RegRoot root, std::string_view key) {
  auto path = FullPath(root, key);
  if (!path) return false;
  Store store = Load();
  // An existing key needs no save, so the file stays untouched.
  if (store.Find(*path)) return true;
  Create(store, *path);
  return Save(store);
}

bool RegSetValue(RegRoot root, std::string_view key, std::string_view name, std::string_view value) {
  auto path = FullPath(root, key);
  if (!path) return false;
  Store store = Load();
  Key& k = Create(store, *path);
  bool replaced = false;
  for (auto& v : k.values)
    if (EqualsNoCase(v.first, name)) {
      v.second = value;
      replaced = true;
    }
  if (!replaced) k.values.emplace_back(std::string(name), std::string(value));
  return Save(store);
}

bool RegDeleteTree(RegRoot root, std::string_view key) {
  auto path = FullPath(root, key);
  if (!path) return false;
  Store store = Load();
  std::size_t before = store.keys.size();
  std::erase_if(store.keys, [&](const Key& k) { return EqualsNoCase(k.path, *path) || IsBelow(k.path, *path); });
  // Nothing removed means nothing to save.
  if (store.keys.size() == before) return true;
  return Save(store);
}

}  // namespace platform
