#pragma once
// A test double of the file layer: counts the steps of saves that reach the
// disk (writes, flushes, renames, removals, folder flushes), records them, and
// fails or stops the save at a chosen one. A stop is the program killed there:
// that step and every later one never reach the disk.
#include <cerrno>
#include <filesystem>
#include <string>
#include <utility>
#include <vector>

#include "platform/text_file.h"

class FileFaults : public platform::FileStepHook {
 public:
  enum class Mode { Count, Fail, Stop };
  struct Taken {
    platform::FileStep step;
    std::filesystem::path file;
  };

  // With `at` 0 nothing fails or stops; steps are counted from 1.
  explicit FileFaults(Mode mode = Mode::Count, int at = 0, int error = ENOSPC) : mode_(mode), at_(at), error_(error) {
    platform::SetFileStepHook(this);
  }
  ~FileFaults() override { platform::SetFileStepHook(nullptr); }
  FileFaults(const FileFaults&) = delete;
  FileFaults& operator=(const FileFaults&) = delete;

  platform::StepOutcome Before(platform::FileStep step, const std::filesystem::path& file, int& error) override {
    if (stopped_) return platform::StepOutcome::Stop;
    ++count_;
    if (count_ == at_ && mode_ == Mode::Stop) {
      stopped_ = true;
      return platform::StepOutcome::Stop;
    }
    if (count_ == at_ && mode_ == Mode::Fail) {
      error = error_;
      return platform::StepOutcome::Fail;
    }
    taken.push_back({step, file});
    return platform::StepOutcome::Go;
  }

  int Count() const { return count_; }
  bool Stopped() const { return stopped_; }
  // The steps taken, in order.
  std::vector<Taken> taken;

 private:
  Mode mode_;
  int at_;
  int error_;
  int count_ = 0;
  bool stopped_ = false;
};

// The program killed as it is about to take one step on one file (the rename
// that puts a main file in place): that step and every later one never reach the disk.
class StoppedAt : public platform::FileStepHook {
 public:
  StoppedAt(platform::FileStep step, std::filesystem::path file) : step_(step), file_(std::move(file)) {
    platform::SetFileStepHook(this);
  }
  ~StoppedAt() override { platform::SetFileStepHook(nullptr); }
  StoppedAt(const StoppedAt&) = delete;
  StoppedAt& operator=(const StoppedAt&) = delete;

  platform::StepOutcome Before(platform::FileStep step, const std::filesystem::path& file, int&) override {
    stopped_ = stopped_ || (step == step_ && file == file_);
    return stopped_ ? platform::StepOutcome::Stop : platform::StepOutcome::Go;
  }
  bool Stopped() const { return stopped_; }

 private:
  platform::FileStep step_;
  std::filesystem::path file_;
  bool stopped_ = false;
};

// A save that fails as it takes one step on one file, as the system would
// report it (a folder the user may not write: EACCES); every other step is taken.
class FailedAt : public platform::FileStepHook {
 public:
  FailedAt(platform::FileStep step, std::filesystem::path file, int error = EACCES)
      : step_(step), file_(std::move(file)), error_(error) {
    platform::SetFileStepHook(this);
  }
  ~FailedAt() override { platform::SetFileStepHook(nullptr); }
  FailedAt(const FailedAt&) = delete;
  FailedAt& operator=(const FailedAt&) = delete;

  platform::StepOutcome Before(platform::FileStep step, const std::filesystem::path& file, int& error) override {
    if (step != step_ || file != file_) return platform::StepOutcome::Go;
    error = error_;
    return platform::StepOutcome::Fail;
  }

 private:
  platform::FileStep step_;
  std::filesystem::path file_;
  int error_;
};
