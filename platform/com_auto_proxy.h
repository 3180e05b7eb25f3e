#pragma once
// The automation proxy: binds to an object by its ProgID, reads and writes its
// string properties through the dispatch interface and releases it again.
#include <stdexcept>
#include <string>
#include <string_view>

#include "platform/com.h"

namespace platform {

// A failing call on a bound proxy; carries the call's result code.
class OleException : public std::runtime_error {
 public:
  OleException(HRESULT code, const std::string& what) : std::runtime_error(what), Code(code) {}
  HRESULT Code;
};

class TAutoProxy {
 public:
  explicit TAutoProxy(LCID locale) : locale_(locale) {}
  TAutoProxy(const TAutoProxy&) = delete;
  TAutoProxy& operator=(const TAutoProxy&) = delete;
  // Releases the object and lets its library go when nothing else holds it.
  virtual ~TAutoProxy();

  // Creates the class of the ProgID in process and takes its dispatch interface.
  // S_OK or the failing result code; the proxy stays unbound on failure.
  HRESULT BindToProgID(std::string_view progId);
  bool IsBound() const { return dispatch_ != nullptr; }
  void Unbind();

  // The id of a member name; throws OleException when it is unknown.
  DISPID LookupDispId(const std::string& name);
  // One string argument; throws OleException when the call fails.
  void PropertyPut(DISPID id, const std::string& value);
  std::string PropertyGetString(DISPID id);

  LCID Locale() const { return locale_; }

 private:
  // Throws for a failed call, with the description the object raised when there is one.
  [[noreturn]] static void Raise(HRESULT hr, EXCEPINFO& info);
  void RequireBound() const;

  LCID locale_;
  IDispatch* dispatch_ = nullptr;
};

}  // namespace platform
