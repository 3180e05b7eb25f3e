/*
 * Tests the COM basics: GUIDs read from and written to their braced text form, length-prefixed
 * automation strings, and the clearing of VARIANT and EXCEPINFO.
 */
#include "platform/com.h"

#include <gtest/gtest.h>

using namespace platform;

namespace {

TEST(GuidTest, TextFormRoundTrips) {
  GUID id;
  // Lower-case hex is accepted, and GuidToString writes upper case.
  ASSERT_TRUE(GuidFromString("{8a27b313-b9dd-4dc9-9c50-dc435c225494}", id));
  EXPECT_EQ(id.Data1, 0x8A27B313u);
  EXPECT_EQ(id.Data2, 0xB9DD);
  EXPECT_EQ(id.Data3, 0x4DC9);
  EXPECT_EQ(id.Data4[0], 0x9C);
  EXPECT_EQ(id.Data4[7], 0x94);
  EXPECT_EQ(GuidToString(id), "{8A27B313-B9DD-4DC9-9C50-DC435C225494}");
  EXPECT_EQ(GuidToString(IID_IDispatch), "{00020400-0000-0000-C000-000000000046}");
  EXPECT_FALSE(id == IID_IDispatch);
}

TEST(GuidTest, MalformedTextsAreRefusedAndLeaveTheIdAlone) {
  // The cases are: empty text, no braces, one digit short, one digit extra, a wrong separator, a
  // non-hex digit, round brackets, and a misplaced hyphen.
  const char* bad[] = {
      "",
      "8A27B313-B9DD-4DC9-9C50-DC435C225494",
      "{8A27B313-B9DD-4DC9-9C50-DC435C22549}",
      "{8A27B313-B9DD-4DC9-9C50-DC435C2254944}",
      "{8A27B313-B9DD-4DC9-9C50+DC435C225494}",
      "{8A27B31G-B9DD-4DC9-9C50-DC435C225494}",
      "(8A27B313-B9DD-4DC9-9C50-DC435C225494)",
      "{8A27B313B-9DD-4DC9-9C50-DC435C225494}",
  };
  for (const char* text : bad) {
    // The id is preset, so every failure must leave it unchanged.
    GUID id = IID_IUnknown;
    EXPECT_FALSE(GuidFromString(text, id)) << text;
    EXPECT_TRUE(id == IID_IUnknown) << text;
  }
}

TEST(AutomationStringTest, LengthPrefixedTextWithAClosingZero) {
  BSTR s = SysAllocString("Kestrix");
  ASSERT_NE(s, nullptr);
  EXPECT_EQ(SysStringLen(s), 7u);
  EXPECT_EQ(s[7], '\0');
  EXPECT_EQ(BstrToString(s), "Kestrix");
  SysFreeString(s);

  // The length comes from the string_view, so the embedded zero is kept.
  BSTR zero = SysAllocString(std::string_view("a\0b", 3));
  EXPECT_EQ(SysStringLen(zero), 3u);
  EXPECT_EQ(BstrToString(zero), std::string("a\0b", 3));
  SysFreeString(zero);

  // A null string counts as empty, and freeing it does nothing.
  EXPECT_EQ(SysStringLen(nullptr), 0u);
  EXPECT_EQ(BstrToString(nullptr), "");
  SysFreeString(nullptr);
}

TEST(VariantTest, ClearingFreesAnOwnedString) {
  VARIANT v;
  v.vt = VT_BSTR;
  v.bstrVal = SysAllocString("text");
  EXPECT_EQ(VariantClear(&v), S_OK);
  EXPECT_EQ(v.vt, VT_EMPTY);
  EXPECT_EQ(v.bstrVal, nullptr);
  EXPECT_EQ(VariantClear(nullptr), E_POINTER);

  EXCEPINFO info;
  info.bstrDescription = SysAllocString("why");
  info.scode = E_FAIL;
  // Clearing frees the description and resets the code to S_OK.
  ClearExcepInfo(&info);
  EXPECT_EQ(info.bstrDescription, nullptr);
  EXPECT_EQ(info.scode, S_OK);
}

}  // namespace
