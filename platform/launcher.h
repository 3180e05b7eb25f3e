#pragma once
// Opening a file or web address in the program the desktop has for it. The
// result follows the shell's convention that callers test: greater than 32 on
// success, 32 or less on failure.
#include <functional>
#include <string>

namespace platform {

// Results of a failed open, with the shell's values.
enum : int {
  kOpenAccessDenied = 5,   // an address of a kind the program does not open
  kOpenFileNotFound = 2,   // a local path that does not exist
  kOpenNoAssociation = 31, // nothing could be started to open it
  kOpenStarted = 42,       // any value above 32 means success
};

class Launcher {
 public:
  virtual ~Launcher();
  virtual int Open(const std::string& target) = 0;
};

// Opens http://, https:// and file:// addresses and existing local paths (relative
// ones against the current folder) with a desktop opener program, started from an
// argument list (never through a shell) and not waited for. Anything else fails
// without starting a program.
class DesktopOpener : public Launcher {
 public:
  explicit DesktopOpener(std::string program = "xdg-open") : program_(std::move(program)) {}
  int Open(const std::string& target) override;

  // The argument the opener gets for the target, or empty when it is refused:
  // addresses unchanged, local paths made absolute.
  static std::string OpenerArgument(const std::string& target);

 private:
  std::string program_;
};

// Told about a started opener that then ended with a failure status (nothing
// on the computer could open the target after all). Called on the thread that
// waited for the opener; an empty sink tells no one.
using OpenFailureSink = std::function<void(const std::string& target)>;
void SetOpenFailureSink(OpenFailureSink sink);
// Tells the sink, from any thread, that nothing could open the target.
void ReportOpenFailure(const std::string& target);

// The launcher in use: the desktop opener unless another one is installed.
Launcher& DesktopLauncher();
// Installs a launcher (not owned); nullptr restores the desktop opener.
void InstallLauncher(Launcher* launcher);

}  // namespace platform
