#pragma once
// The messages by which controls report to the page that holds them, sent
// synchronously with platform::qt::SendMessage, wParam the control's id.
#include <cstdint>
#include <functional>

#include "platform/qt/response_table.h"
#include "platform/ui_services.h"

class QWidget;

namespace controls {

using platform::qt::LPARAM;
using platform::qt::LRESULT;
using platform::qt::WPARAM;

constexpr unsigned RGM_EDITCHANGED = 0x402;   // lParam 0: text changed; 0x10000: field left after a change
constexpr unsigned RGM_NUMBERDROP = 0x404;    // lParam tag in the high word, value in the low word
constexpr unsigned RGM_SPINCHANGED = 0x405;   // spinner: the value; number box: tag and value as above; -1 refuses
constexpr unsigned RGM_CHECKCHANGED = 0x406;  // low 16 bits the item, high 16 bits its new image
constexpr unsigned RGM_TRACKCHANGED = 0x409;  // the slider's position in the high word

constexpr LPARAM kEditLeftAfterChange = 0x10000;

// Windows' command ids of the two frame buttons.
using platform::IDCANCEL;
using platform::IDOK;

// A number box packs (tag << 16) + value; the value is a signed 16-bit number, so
// -20 with tag 3 reads back as -20 and 3.
constexpr LPARAM PackTagged(int tag, int value) { return (static_cast<LPARAM>(tag) << 16) + value; }
constexpr int TaggedValue(LPARAM l) { return static_cast<std::int16_t>(static_cast<std::uint16_t>(l & 0xFFFF)); }
constexpr int TaggedTag(LPARAM l) { return static_cast<int>((l - TaggedValue(l)) >> 16); }

// The id a control reports itself by, kept on the widget like a window's control id.
void SetControlId(QWidget* control, int id);
int ControlIdOf(const QWidget* control);

// Sends a control's report to its parent window (the page); the page's answer.
LRESULT NotifyParent(QWidget* control, unsigned message, LPARAM lParam);

// For pages that store every change of a field as it is typed: the page's
// handler gets the control id of each change; the report on leaving a field
// afterwards is left out, as the text is stored already.
void AnswerTypedEdits(platform::qt::ResponseTable& responses, std::function<void(int id)> edited);
// The page's handler gets the spinner's id and its new value.
void AnswerSpins(platform::qt::ResponseTable& responses, std::function<void(int id, int value)> spun);

}  // namespace controls
