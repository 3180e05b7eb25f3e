#include "platform/text_file.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <fstream>
#include <random>
#include <sstream>

#include "platform/text_codec.h"

namespace platform {

std::optional<std::string> ReadFileBytes(const std::filesystem::path& path) {
  std::ifstream in(path, std::ios::binary);
  if (!in) return std::nullopt;
  std::ostringstream buffer;
  buffer << in.rdbuf();
  if (in.bad()) return std::nullopt;
  return std::move(buffer).str();
}

std::string DropCrBeforeLf(std::string text) {
  std::size_t cr = text.find("\r\n");
  if (cr == std::string::npos) return text;
  std::size_t out = cr;
  for (std::size_t i = cr; i < text.size(); ++i) {
    if (text[i] == '\r' && i + 1 < text.size() && text[i + 1] == '\n') continue;
    text[out++] = text[i];
  }
  text.resize(out);
  return text;
}

std::optional<std::string> ReadLegacyTextFile(const std::filesystem::path& path) {
  auto bytes = ReadFileBytes(path);
  if (!bytes) return std::nullopt;
  return DropCrBeforeLf(DecodeLegacyText(*bytes));
}

namespace {

bool WriteAll(int fd, std::string_view bytes) {
  const char* p = bytes.data();
  std::size_t left = bytes.size();
  while (left > 0) {
    ssize_t n = ::write(fd, p, left);
    if (n < 0) {
      if (errno == EINTR) continue;
      return false;
    }
    p += n;
    left -= static_cast<std::size_t>(n);
  }
  return true;
}

}  // namespace

bool SaveFileAtomically(const std::filesystem::path& path, std::string_view bytes) {
  if (path.empty()) return false;
  std::filesystem::path folder = path.parent_path();
  if (folder.empty()) folder = ".";
  std::error_code ec;
  if (!std::filesystem::is_directory(folder, ec)) return false;

  std::string tempName = path.filename().string();
  tempName.insert(0, 1, '.');
  tempName.append(".XXXXXX");
  std::string tmpl = (folder / tempName).string();
  int fd = ::mkstemp(tmpl.data());
  if (fd < 0) return false;
  bool ok = WriteAll(fd, bytes) && ::fsync(fd) == 0;
  ok = (::close(fd) == 0) && ok;
  if (ok) {
    // Keep the permissions an existing file had; a new file gets the usual ones.
    struct stat st {};
    mode_t mode = 0644;
    if (::stat(path.c_str(), &st) == 0) mode = st.st_mode & 07777;
    ::chmod(tmpl.c_str(), mode);
    ok = ::rename(tmpl.c_str(), path.c_str()) == 0;
  }
  if (!ok) ::unlink(tmpl.c_str());
  return ok;
}

std::string EncodeLegacyText(std::string_view text) {
  std::string crlf;
  crlf.reserve(text.size() + text.size() / 16);
  for (char c : text) {
    if (c == '\n') crlf += '\r';
    crlf += c;
  }
  return Utf8ToCp1252(crlf);
}

bool SaveLegacyTextFile(const std::filesystem::path& path, std::string_view text) {
  return SaveFileAtomically(path, EncodeLegacyText(text));
}

}  // namespace platform
