#pragma once
// The program's handle on the Kestrix name generator component: created by
// its ProgID at run time, given a rule file, asked for names, released.
#include <string>
#include <string_view>

#include "platform/com.h"
#include "platform/com_auto_proxy.h"
#include "rules/rg_strings.h"

// The class id the program registers the component under.
constexpr const char* kKestrixClassId = "{8A27B313-B9DD-4DC9-9C50-DC435C225494}";

// The text shown for a result code: the table's text, or the code in upper-case
// hexadecimal without leading zeros ("800401F3").
std::string OleErrorText(platform::HRESULT code);

class RGKestrix : public platform::TAutoProxy {
 public:
  static constexpr platform::LCID kLocale = 1033;
  static constexpr const char* kProgId = "KestrixDLL.Generator";

  RGKestrix() : TAutoProxy(kLocale) {}

  // 0 when bound; otherwise shows "OLE Error Code: <text>" and returns the code.
  platform::HRESULT Bind();

  // The property calls need a bound proxy; a failing call throws platform::OleException.
  void SetRuleFile(const std::string& path);
  // A new name on every call; empty after a problem the component has shown.
  std::string GetGeneratedName();
  // Appends n names in the order they were read.
  void GenerateNames(RGStrings& list, int n);
  void GenerateNameInto(std::string& name);

 private:
  // Looked up on first use and kept for the run, for every proxy.
  platform::DISPID RuleFileId();
  platform::DISPID GeneratedNameId();
};

// Keeps the component's library loaded while it lives. Each name drawn binds
// and releases a proxy of its own, and the last release unloads the library:
// drawing many names in a row under one of these loads it once. Silent when
// the component cannot be bound, as each draw still reports that itself.
class RGKestrixKeptLoaded {
 public:
  RGKestrixKeptLoaded() : holder_(RGKestrix::kLocale) { holder_.BindToProgID(RGKestrix::kProgId); }
  // Whether the component could be bound when this was made.
  bool Loaded() const { return holder_.IsBound(); }

 private:
  platform::TAutoProxy holder_;
};

// A rule file name as configuration files hold it is a bare file name: no
// folder separators, no "." or "..". False for anything else.
bool IsBareRuleFileName(std::string_view name);
// The path of a bare rule file name in the NameRules folder; empty for any other name.
std::string MakeNameRulesPath(std::string_view name);
