#pragma once
// The receiving end of the mailbox in the MDI client: a wake-up from the peer
// (message 7813) is taken from the client's half and handed to every child
// window as message 7814 with a pointer to an RGIntercomMsg.
#include <cstdint>
#include <string>

class QWidget;
class RGMDIClient;

enum : unsigned { WM_INTERCOM_MSG = 7814 };

// A mailbox message as the program's windows see it.
struct RGIntercomMsg {
  std::int32_t value = 0;
  std::string text;

  // Sends the value and the text (at most 1023 characters) to the peer; true when sent.
  bool Send() const;
  // Sends 7814 with wParam 0 and a pointer to this message to every child of the
  // window (the document windows of an MDI client). Returns true.
  bool Broadcast(QWidget* window);
};

// Opens the program's mailbox with the client as its owner, answers 7813 on the
// client and closes the mailbox when the client goes.
void InstallIntercomRelay(RGMDIClient& client);

// The client's answer to 7813: clears its busy flag, takes the waiting message
// and broadcasts it. A wake-up with nothing waiting broadcasts nothing. True.
bool EvIntercom(QWidget* client);
