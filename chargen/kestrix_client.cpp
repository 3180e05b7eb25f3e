/*
 * Wraps an automation object, bound by its ProgID, that produces names. The code binds the object,
 * sets its rule file, and reads generated names through two property ids that are looked up once
 * and cached. Result codes are turned into text for error messages, and rule file names are
 * checked before they are joined to the name rules folder. The cached ids are function-local
 * statics, so every RGKestrix object shares them.
 */
#include "chargen/kestrix_client.h"

#include <cstdint>
#include <optional>

#include "rules/messages.h"
#include "rules/program_folders.h"
#include "rules/text_utils.h"

namespace {

struct CodeText {
  std::uint32_t code;
  const char* text;
};

// Searched front to back by OleErrorText; a code not listed here is shown as hex instead.
constexpr CodeText kCodeTexts[] = {
    {0x00000000, "S_OK"},
    {0x00000001, "S_FALSE"},
    {0x80004001, "Not Implemented"},
    {0x80004002, "No such interface supported"},
    {0x80004003, "Invalid pointer"},
    {0x80004004, "Operation aborted"},
    {0x80004005, "Unspecified error"},
    {0x8000FFFF, "Relatively catastrophic failure"},
    {0x80010001, "Call was rejected by callee"},
    {0x80010002, "Call was canceled by call - returned by MessagePending"},
    {0x80010003, "the caller is dispatching an intertask SendMessage call and can NOT call out via PostMessage"},
    {0x80010004, "the caller is dispatching an asynchronus call can NOT make an outgoing call on behalf of this call"},
    {0x80010006, "the connection terminated or is in a bogus state"},
    {0x80010007, "the callee (server [not server application]) is not available"},
    {0x80010008, "the caller (client) disappeared while the callee (server) was processing a call"},
    {0x80010009, "the data paket with the marshalled parameter data is incorrect"},
    {0x8001000A, "the call was not transmitted properly; the message queue was full and was not emptied after yielding"},
    {0x8001000B, "the client (caller) can not marshall the parameter data"},
    {0x8001000C, "the client (caller) can not unmarshall the return data"},
    {0x8001000D, "the server (caller) can not unmarshall the parameter data"},
    {0x8001000E, "the server (caller) can not unmarshall the parameter data"},
    {0x8001000F, "RPC_E_INVALID_DATA"},
    {0x80010010, "RPC_E_INVALID_PARAMETER"},
    {0x80010011, "DDE conversation - no second outgoing call on same channel"},
    {0x8001FFFF, "An internal error has occured"},
    {0x80020001, "DISP_E_UNKNOWNINTERFACE"},
    {0x80020003, "DISP_E_MEMBERNOTFOUND"},
    {0x80020004, "DISP_E_PARAMNOTFOUND"},
    {0x80020005, "DISP_E_TYPEMISMATCH"},
    {0x80020006, "DISP_E_UNKNOWNNAME"},
    {0x80020007, "DISP_E_NONAMEDARGS"},
    {0x80020008, "DISP_E_BADVARTYPE"},
    {0x80020009, "DISP_E_EXCEPTION"},
    {0x8002000A, "DISP_E_OVERFLOW"},
    {0x8002000B, "DISP_E_BADINDEX"},
    {0x8002000D, "DISP_E_ARRAYISLOCKED"},
    {0x8002000E, "DISP_E_BADPARAMCOUNT"},
    {0x8002000F, "DISP_E_PARAMNOTOPTIONAL"},
    {0x80020010, "DISP_E_BADCALLEE"},
    {0x80020011, "DISP_E_NOTACOLLECTION"},
    {0x80028016, "DISP_E_BUFFERTOOSMALL"},
    {0x80028018, "DISP_E_INVDATAREAD"},
    {0x80028019, "DISP_E_UNSUPFORMAT"},
    {0x8002801C, "DISP_E_REGISTRYACCESS"},
    {0x80028027, "DISP_E_UNDEFINEDTYPE"},
    {0x80028028, "DISP_E_QUALIFIEDNAMEDISALLOWED"},
    {0x80028029, "TYPE_E_INVALIDSTATE"},
    {0x8002802B, "TYPE_E_ELEMENTNOTFOUND"},
    {0x8002802C, "TYPE_E_AMBIGUOUSNAME"},
    {0x80070005, "General access denied error"},
    {0x80070006, "Invalid handle"},
    {0x8007000E, "Ran out of Memory"},
    {0x80070057, "One or more arguments are invalid"},
};

std::optional<platform::DISPID>& CachedRuleFileId() {
  // Empty until the first RuleFileId call fills it, then shared by all objects for the rest of the
  // run.
  static std::optional<platform::DISPID> id;
  return id;
}

std::optional<platform::DISPID>& CachedGeneratedNameId() {
  static std::optional<platform::DISPID> id;
  return id;
}

}  // namespace

std::string OleErrorText(platform::HRESULT code) {
  auto value = static_cast<std::uint32_t>(code);
  for (const auto& entry : kCodeTexts)
    if (entry.code == value) return entry.text;
  // Unlisted codes print as uppercase hex digits with no prefix: 0x80070020 gives "80070020".
  return FormatToString("%lX", static_cast<unsigned long>(value));
}

platform::HRESULT RGKestrix::Bind() {
  platform::HRESULT hr = BindToProgID(kProgId);
  // Any success code, S_FALSE included, is reported as 0; only failures show a message and come
  // back unchanged.
  if (platform::SUCCEEDED(hr)) return 0;
  ErrorMessage("OLE Error Code: %s", OleErrorText(hr).c_str());
  return hr;
}

platform::DISPID RGKestrix::RuleFileId() {
  auto& id = CachedRuleFileId();
  // The id is looked up on the first call only; later calls reuse it, even from another object.
  if (!id) id = LookupDispId("RuleFile");
  return *id;
}

platform::DISPID RGKestrix::GeneratedNameId() {
  auto& id = CachedGeneratedNameId();
  if (!id) id = LookupDispId("GeneratedName");
  return *id;
}

void RGKestrix::SetRuleFile(const std::string& path) { PropertyPut(RuleFileId(), path); }

// Reads the GeneratedName property afresh on each call.
std::string RGKestrix::GetGeneratedName() { return PropertyGetString(GeneratedNameId()); }

void RGKestrix::GenerateNames(RGStrings& list, int n) {
  // Each name is a separate property read; an n of 0 or less adds nothing.
  for (int i = 0; i < n; ++i) list.Add(GetGeneratedName());
}

void RGKestrix::GenerateNameInto(std::string& name) { name = GetGeneratedName(); }

bool IsBareRuleFileName(std::string_view name) {
  // Accepts only a plain entry name. An empty name, "." or "..", any forward or back slash, and an
  // embedded NUL are refused.
  return !name.empty() && name != "." && name != ".." && name.find_first_of("/\\") == std::string_view::npos &&
         name.find('\0') == std::string_view::npos;
}

std::string MakeNameRulesPath(std::string_view name) {
  // A refused name gives an empty path: "elves.txt" becomes the rules folder plus "/elves.txt",
  // while "../elves.txt" gives "".
  if (!IsBareRuleFileName(name)) return {};
  return GetNameRulesFolder() + "/" + std::string(name);
}
