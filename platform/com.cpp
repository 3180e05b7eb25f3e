/*
 * Backs the shared object-model types: GUID equality and text form, the fixed interface ids,
 * automation strings, and the clearing of variants and exception records. An automation string is
 * one C-allocated block holding a four-byte length, the bytes and a zero. Callers hold a pointer
 * just past the length.
 */
#include "platform/com.h"

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <limits>

#include "platform/text_codec.h"

namespace platform {

bool operator==(const GUID& a, const GUID& b) {
  return a.Data1 == b.Data1 && a.Data2 == b.Data2 && a.Data3 == b.Data3 &&
         std::memcmp(a.Data4, b.Data4, sizeof a.Data4) == 0;
}

const IID IID_NULL{};
const IID IID_IUnknown{0x00000000, 0x0000, 0x0000, {0xC0, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x46}};
const IID IID_IClassFactory{0x00000001, 0x0000, 0x0000, {0xC0, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x46}};
const IID IID_IDispatch{0x00020400, 0x0000, 0x0000, {0xC0, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x46}};

std::string GuidToString(const GUID& id) {
  char text[40];
  // Writes 38 characters plus the terminating zero, inside the 40-byte buffer; the widths pad with
  // zeros in upper-case hexadecimal, so Data2 0x1A prints as 001A.
  std::snprintf(text, sizeof text, "{%08X-%04X-%04X-%02X%02X-%02X%02X%02X%02X%02X%02X}", id.Data1, id.Data2,
                id.Data3, id.Data4[0], id.Data4[1], id.Data4[2], id.Data4[3], id.Data4[4], id.Data4[5],
                id.Data4[6], id.Data4[7]);
  return text;
}

namespace {

// Reads `digits` hexadecimal digits at `pos`.
bool ReadHex(std::string_view text, std::size_t pos, int digits, std::uint32_t& value) {
  value = 0;
  for (int i = 0; i < digits; ++i) {
    int v = HexDigitValue(text[pos + static_cast<std::size_t>(i)]);
    if (v < 0) return false;
    // Each digit adds four bits: "1A" gives 0x1, then 0x1A.
    value = value << 4 | static_cast<std::uint32_t>(v);
  }
  return true;
}

// Header of an automation string: its length in bytes, then the text and a zero.
constexpr std::size_t kBstrHeader = sizeof(std::uint32_t);

}  // namespace

bool GuidFromString(std::string_view text, GUID& id) {
  // {XXXXXXXX-XXXX-XXXX-XXXX-XXXXXXXXXXXX}
  if (text.size() != 38 || text.front() != '{' || text.back() != '}') return false;
  if (text[9] != '-' || text[14] != '-' || text[19] != '-' || text[24] != '-') return false;
  // Filled in a copy so that a failing read leaves id unchanged.
  GUID out;
  std::uint32_t v = 0;
  if (!ReadHex(text, 1, 8, v)) return false;
  out.Data1 = v;
  if (!ReadHex(text, 10, 4, v)) return false;
  out.Data2 = static_cast<std::uint16_t>(v);
  if (!ReadHex(text, 15, 4, v)) return false;
  out.Data3 = static_cast<std::uint16_t>(v);
  // Data4's first two bytes come before the fourth dash and the last six after it, two digits
  // each.
  static constexpr std::size_t kBytePos[8] = {20, 22, 25, 27, 29, 31, 33, 35};
  for (int i = 0; i < 8; ++i) {
    if (!ReadHex(text, kBytePos[i], 2, v)) return false;
    out.Data4[i] = static_cast<std::uint8_t>(v);
  }
  id = out;
  return true;
}

BSTR SysAllocString(std::string_view text) {
  // The length is kept in 32 bits; a text too long to fit with the header and the zero gives null.
  if (text.size() > std::numeric_limits<std::uint32_t>::max() - kBstrHeader - 1) return nullptr;
  // malloc, not new: every module of the process shares the C allocator.
  auto* block = static_cast<char*>(std::malloc(kBstrHeader + text.size() + 1));
  if (!block) return nullptr;
  auto length = static_cast<std::uint32_t>(text.size());
  std::memcpy(block, &length, kBstrHeader);
  if (!text.empty()) std::memcpy(block + kBstrHeader, text.data(), text.size());
  block[kBstrHeader + text.size()] = '\0';
  // SysFreeString and SysStringLen step back by kBstrHeader from this pointer to reach the block.
  return block + kBstrHeader;
}

void SysFreeString(BSTR text) {
  if (text) std::free(text - kBstrHeader);
}

std::uint32_t SysStringLen(BSTR text) {
  if (!text) return 0;
  std::uint32_t length;
  std::memcpy(&length, text - kBstrHeader, kBstrHeader);
  return length;
}

// Uses the stored length, so zero bytes inside the text are kept.
std::string BstrToString(BSTR text) { return text ? std::string(text, SysStringLen(text)) : std::string(); }

void VariantInit(VARIANT* v) {
  v->vt = VT_EMPTY;
  v->bstrVal = nullptr;
}

HRESULT VariantClear(VARIANT* v) {
  if (!v) return E_POINTER;
  // Only a variant of exactly VT_BSTR owns its string; any other type, VT_BYREF ones included, is
  // just reset.
  if (v->vt == VT_BSTR) SysFreeString(v->bstrVal);
  VariantInit(v);
  return S_OK;
}

void ClearExcepInfo(EXCEPINFO* info) {
  if (!info) return;
  SysFreeString(info->bstrSource);
  SysFreeString(info->bstrDescription);
  *info = EXCEPINFO{};
}

}  // namespace platform
