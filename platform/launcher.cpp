#include "platform/launcher.h"

#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>

#include <cctype>
#include <cerrno>
#include <filesystem>
#include <mutex>
#include <thread>
#include <vector>

#include "platform/case_fold.h"
#include "platform/folders.h"

extern char** environ;

namespace platform {
namespace {

Launcher*& InstalledLauncher() {
  static Launcher* installed = nullptr;
  return installed;
}

// The sink is set on the program's thread and called on the openers' threads.
std::mutex& SinkMutex() {
  static std::mutex mutex;
  return mutex;
}

OpenFailureSink& FailureSink() {
  static OpenFailureSink sink;
  return sink;
}


// "word:" at the start, as an address has; a drive letter alone does not count.
bool HasScheme(const std::string& target) {
  std::size_t colon = target.find(':');
  if (colon == std::string::npos || colon < 2 || !std::isalpha(static_cast<unsigned char>(target[0]))) return false;
  for (std::size_t i = 1; i < colon; ++i) {
    unsigned char c = static_cast<unsigned char>(target[i]);
    if (!std::isalnum(c) && c != '+' && c != '-' && c != '.') return false;
  }
  return true;
}

bool IsOpenableAddress(const std::string& target) {
  for (std::string_view scheme : {"http://", "https://", "file://"})
    if (target.size() > scheme.size() && StartsWithNoCase(target, scheme)) return true;
  return false;
}

}  // namespace

Launcher::~Launcher() = default;

std::string DesktopOpener::OpenerArgument(const std::string& target) {
  if (target.empty()) return {};
  if (HasScheme(target)) return IsOpenableAddress(target) ? target : std::string();
  std::filesystem::path path = ResolvePath(target);
  std::error_code ec;
  if (!std::filesystem::exists(path, ec)) return {};
  auto absolute = std::filesystem::absolute(path, ec);
  return ec ? std::string() : absolute.lexically_normal().string();
}

int DesktopOpener::Open(const std::string& target) {
  std::string argument = OpenerArgument(target);
  if (argument.empty()) return HasScheme(target) ? kOpenAccessDenied : kOpenFileNotFound;

  std::string program = program_;
  std::vector<char*> argv{program.data(), argument.data(), nullptr};
  posix_spawn_file_actions_t actions;
  if (posix_spawn_file_actions_init(&actions) != 0) return kOpenNoAssociation;
  posix_spawn_file_actions_addopen(&actions, 0, "/dev/null", O_RDONLY, 0);
  pid_t pid = -1;
  int error = posix_spawnp(&pid, program.c_str(), &actions, nullptr, argv.data(), environ);
  posix_spawn_file_actions_destroy(&actions);
  if (error != 0) return kOpenNoAssociation;
  // The opener runs on its own; a thread collects its exit so that none is left
  // behind, and says so when the opener found nothing to open the target with.
  std::thread([pid, target] {
    int status = 0;
    pid_t ended = -1;
    while ((ended = ::waitpid(pid, &status, 0)) < 0 && errno == EINTR) {
    }
    if (ended == pid && WIFEXITED(status) && WEXITSTATUS(status) != 0) ReportOpenFailure(target);
  }).detach();
  return kOpenStarted;
}

void SetOpenFailureSink(OpenFailureSink sink) {
  std::lock_guard lock(SinkMutex());
  FailureSink() = std::move(sink);
}

void ReportOpenFailure(const std::string& target) {
  std::lock_guard lock(SinkMutex());
  if (FailureSink()) FailureSink()(target);
}

Launcher& DesktopLauncher() {
  static DesktopOpener opener;
  if (Launcher* installed = InstalledLauncher()) return *installed;
  return opener;
}

void InstallLauncher(Launcher* launcher) { InstalledLauncher() = launcher; }

}  // namespace platform
