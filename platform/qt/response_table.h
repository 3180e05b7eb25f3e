#pragma once
// A window's answers by number: command handlers, command enablers and window
// messages. Windows fill their table in their constructor; the router and the
// message functions look handlers up here, so commands keep their numeric ids.
#include <cstdint>
#include <functional>
#include <unordered_map>

namespace platform::qt {

using WPARAM = std::uintptr_t;
using LPARAM = std::intptr_t;
using LRESULT = std::intptr_t;

// What a command's enabler decides before a menu or the tool bar shows the command.
struct CommandEnabler {
  int id = 0;
  bool enabled = true;
  bool checked = false;
  bool checkable = false;
  void Enable(bool on) { enabled = on; }
  void SetCheck(bool on) {
    checked = on;
    checkable = true;
  }
};

class ResponseTable {
 public:
  using Command = std::function<void()>;
  using Enabler = std::function<void(CommandEnabler&)>;
  using Message = std::function<LRESULT(WPARAM, LPARAM)>;

  void OnCommand(int id, Command handler) { commands_[id] = std::move(handler); }
  void OnEnable(int id, Enabler enabler) { enablers_[id] = std::move(enabler); }
  void OnMessage(unsigned message, Message handler) { messages_[message] = std::move(handler); }

  bool HasCommand(int id) const { return commands_.count(id) != 0; }
  bool HasEnabler(int id) const { return enablers_.count(id) != 0; }
  bool HasMessage(unsigned message) const { return messages_.count(message) != 0; }

  // False when the table has no handler for the command.
  bool RunCommand(int id) const;
  bool RunEnabler(CommandEnabler& enabler) const;
  // 0 when the table has no handler for the message.
  LRESULT RunMessage(unsigned message, WPARAM wParam, LPARAM lParam) const;

 private:
  std::unordered_map<int, Command> commands_;
  std::unordered_map<int, Enabler> enablers_;
  std::unordered_map<unsigned, Message> messages_;
};

// Every window that answers commands or messages, and the application object.
class CommandTarget {
 public:
  virtual ~CommandTarget() = default;
  // Asked before the window closes with the program or on its own; false keeps it open.
  virtual bool CanClose() { return true; }
  // A frame's client window: commands reach it before the frame itself when the
  // road from the focus window did not pass through it.
  virtual CommandTarget* RouteClient() { return nullptr; }
  ResponseTable& Responses() { return responses_; }
  const ResponseTable& Responses() const { return responses_; }

 private:
  ResponseTable responses_;
};

}  // namespace platform::qt
