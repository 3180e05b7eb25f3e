/*
 * Tests of the component runtime: the built library registers itself into the registry file each
 * test gets from its fixture, is found by ProgID and created through CoCreateInstance, is driven
 * through IDispatch, and is unloaded once its objects are released and CoFreeUnusedLibraries runs.
 * Creation is refused for libraries outside the program's locations, for unknown classes and for
 * contexts other than in-process. Library loading is checked twice: by the runtime's own record
 * and, with RTLD_NOLOAD, by the system loader.
 */
#include "platform/com_runtime.h"

#include <dlfcn.h>

#include <set>

#include "platform/com_auto_proxy.h"
#include "tests/platform/component_fixture.h"

using namespace platform;

namespace {

// The base fixture points the registry at a file in the test's own folder, so one test's
// registrations never reach the next; its TearDown frees libraries still loaded.
class ComRuntimeTest : public ComponentTest {
 protected:
  // The library's own entry point, called with the library opened directly.
  static HRESULT CallExport(const char* name) {
    // The library is opened here apart from the runtime's own load and closed again after the
    // call; both exports are called through the same no-argument function type.
    void* handle = ::dlopen(BuiltLibrary().c_str(), RTLD_NOW | RTLD_LOCAL);
    EXPECT_NE(handle, nullptr) << ::dlerror();
    if (!handle) return E_FAIL;
    auto entry = reinterpret_cast<DllRegisterServerFn>(::dlsym(handle, name));
    // A missing export gives E_PROCNOTFOUND, and a library that will not open gives E_FAIL.
    HRESULT hr = entry ? entry() : E_PROCNOTFOUND;
    ::dlclose(handle);
    return hr;
  }

  static bool LoadedBySystem(const std::filesystem::path& library) {
    // RTLD_NOLOAD never maps the file; it only hands back a handle when the library is already
    // loaded. That handle adds a reference, so it is closed at once.
    void* handle = ::dlopen(library.c_str(), RTLD_NOW | RTLD_NOLOAD);
    if (!handle) return false;
    ::dlclose(handle);
    return true;
  }

  HRESULT Create(IDispatch** dispatch) {
    CLSID clsid;
    // A failing ProgID lookup is returned unchanged, so callers see CO_E_CLASSSTRING rather than
    // an error from CoCreateInstance.
    HRESULT hr = CLSIDFromProgID(kProgId, &clsid);
    if (FAILED(hr)) return hr;
    return CoCreateInstance(clsid, nullptr, CLSCTX_INPROC_SERVER, IID_IDispatch, reinterpret_cast<void**>(dispatch));
  }
};

TEST_F(ComRuntimeTest, TheLibraryRegistersAndUnregistersItself) {
  // Registration writes the CLSID key with the ProgID as its default value, an InprocServer32 key
  // holding the library path and threading model, and a ProgID key that points back to the class
  // id.
  ASSERT_EQ(CallExport("DllRegisterServer"), S_OK);
  const std::string key = "CLSID\\{8A27B313-B9DD-4DC9-9C50-DC435C225494}";
  EXPECT_EQ(RegQueryValue(RegRoot::ClassesRoot, key), "KestrixDLL.Generator");
  EXPECT_EQ(RegQueryValue(RegRoot::ClassesRoot, key + "\\InprocServer32"), BuiltLibrary().string());
  EXPECT_EQ(RegQueryValue(RegRoot::ClassesRoot, key + "\\InprocServer32", "ThreadingModel"), "Apartment");
  EXPECT_EQ(RegQueryValue(RegRoot::ClassesRoot, key + "\\ProgID"), "KestrixDLL.Generator");
  EXPECT_EQ(RegQueryValue(RegRoot::ClassesRoot, "KestrixDLL.Generator\\Clsid"),
            "{8A27B313-B9DD-4DC9-9C50-DC435C225494}");

  // Unregistering removes the class key and the ProgID key alike.
  ASSERT_EQ(CallExport("DllUnregisterServer"), S_OK);
  EXPECT_FALSE(RegKeyExists(RegRoot::ClassesRoot, key));
  EXPECT_FALSE(RegKeyExists(RegRoot::ClassesRoot, "KestrixDLL.Generator"));
}

TEST_F(ComRuntimeTest, CreatedByProgIdUsedThroughDispatchAndUnloadedAfterRelease) {
  ASSERT_EQ(CallExport("DllRegisterServer"), S_OK);
  std::string rules = WriteRules("Numbers.rul", {"#generate", "N{1d1000000}"});
  {
    TAutoProxy proxy(1033);
    ASSERT_EQ(proxy.BindToProgID(kProgId), S_OK);
    EXPECT_TRUE(IsComponentLibraryLoaded(BuiltLibrary()));
    proxy.PropertyPut(proxy.LookupDispId("RuleFile"), rules);
    EXPECT_EQ(proxy.PropertyGetString(proxy.LookupDispId("RuleFile")), rules);
    std::set<std::string> names;
    for (int i = 0; i < 5; ++i) names.insert(proxy.PropertyGetString(proxy.LookupDispId("GeneratedName")));
    EXPECT_GE(names.size(), 4u);  // independent draws, also within one clock tick
    // GeneratedName can only be read, so a put through the proxy throws.
    EXPECT_THROW(proxy.PropertyPut(proxy.LookupDispId("GeneratedName"), "x"), OleException);
  }
  // The proxy released the object; the runtime let the library go.
  EXPECT_FALSE(IsComponentLibraryLoaded(BuiltLibrary()));
  // The system unmaps it too, unless the library holds "unique" symbols (GCC
  // emits them for statics in inline library code such as std::to_string).
  EXPECT_FALSE(LoadedBySystem(BuiltLibrary()));
  // A successful run never shows a message box.
  EXPECT_TRUE(ui.CallsOf("MessageBox").empty());
}

TEST_F(ComRuntimeTest, TheComponentsMessagesReachTheProgramsUi) {
  ASSERT_TRUE(RegisterGenerator(BuiltLibrary()));
  TAutoProxy proxy(1033);
  ASSERT_EQ(proxy.BindToProgID(kProgId), S_OK);
  // A missing rule file yields an empty name and two boxes: first the missing file, then an
  // invalid rules box whose text begins with the path.
  std::string missing = TempPath("Missing.rul").string();
  proxy.PropertyPut(proxy.LookupDispId("RuleFile"), missing);
  EXPECT_EQ(proxy.PropertyGetString(proxy.LookupDispId("GeneratedName")), "");
  auto boxes = ui.CallsOf("MessageBox");
  ASSERT_EQ(boxes.size(), 2u);
  EXPECT_EQ(boxes[0].caption, "Missing Rule File");
  EXPECT_EQ(boxes[0].flags, MB_OK | MB_ICONERROR);
  EXPECT_EQ(boxes[1].caption, "Invalid Rule File");
  EXPECT_EQ(boxes[1].text.rfind(missing, 0), 0u);
}

TEST_F(ComRuntimeTest, OnlyRegisteredLibrariesInTheProgramsOwnLocationsAreLoaded) {
  auto outside = CopyLibrary("elsewhere/libkestrix.so");
  auto common = CopyLibrary("Common Files/Kestrix/libkestrix.so");
  // The link lies in the test folder but leads to the outside copy, and the test expects it to be
  // refused as that copy is.
  std::filesystem::create_symlink(outside, TempPath("linked.so"));
  std::ofstream(TempPath("notalibrary.so")) << "text";

  struct Case {
    const char* what;
    std::string library;  // empty: not registered at all
    HRESULT hr;
  } cases[] = {
      {"the built library beside the program", BuiltLibrary().string(), S_OK},
      {"the common files folder", common.string(), S_OK},
      {"a folder of no program location", outside.string(), E_ACCESSDENIED},
      {"a link from the program folder to elsewhere", TempPath("linked.so").string(), E_ACCESSDENIED},
      {"a relative path", "libkestrix.so", E_ACCESSDENIED},
      {"a missing file", TempPath("gone.so").string(), E_MODNOTFOUND},
      {"a file that is no library", TempPath("notalibrary.so").string(), E_MODNOTFOUND},
  };
  for (const auto& c : cases) {
    // Each case registers the same class id again with its own path, replacing the previous one.
    ASSERT_TRUE(RegisterGenerator(c.library));
    IDispatch* dispatch = nullptr;
    EXPECT_EQ(Create(&dispatch), c.hr) << c.what;
    EXPECT_EQ(dispatch != nullptr, SUCCEEDED(c.hr)) << c.what;
    if (dispatch) dispatch->Release();
    // Whether creation succeeded or failed, no library may stay loaded once unused libraries are
    // freed.
    CoFreeUnusedLibraries();
    EXPECT_FALSE(IsComponentLibraryLoaded(c.library)) << c.what;
  }
}

TEST_F(ComRuntimeTest, UnknownClassesAndContextsAreRefused) {
  CLSID clsid;
  EXPECT_EQ(CLSIDFromProgID(kProgId, &clsid), CO_E_CLASSSTRING);
  EXPECT_EQ(CLSIDFromProgID("", &clsid), CO_E_CLASSSTRING);

  // A ProgID whose class has no library entry.
  RegSetValue(RegRoot::ClassesRoot, "KestrixDLL.Generator\\Clsid", "", GuidToString(GeneratorClsid()));
  ASSERT_EQ(CLSIDFromProgID(kProgId, &clsid), S_OK);
  EXPECT_TRUE(clsid == GeneratorClsid());
  // The out pointer starts non-null so the test can see that a failed creation sets it to null.
  void* object = reinterpret_cast<void*>(1);
  EXPECT_EQ(CoCreateInstance(clsid, nullptr, CLSCTX_INPROC_SERVER, IID_IDispatch, &object), REGDB_E_CLASSNOTREG);
  EXPECT_EQ(object, nullptr);

  ASSERT_TRUE(RegisterGenerator(BuiltLibrary()));
  // A registered class is still refused outside the in-process context.
  EXPECT_EQ(CoCreateInstance(clsid, nullptr, CLSCTX_LOCAL_SERVER, IID_IDispatch, &object), REGDB_E_CLASSNOTREG);
  // An interface the object does not have: the library is let go again.
  EXPECT_EQ(CoCreateInstance(clsid, nullptr, CLSCTX_INPROC_SERVER, IID_IClassFactory, &object), E_NOINTERFACE);
  // No CoFreeUnusedLibraries call comes before this check, so the library must already have been
  // released by the failed creation itself.
  EXPECT_FALSE(IsComponentLibraryLoaded(BuiltLibrary()));

  // A damaged class id under the ProgID.
  RegSetValue(RegRoot::ClassesRoot, "KestrixDLL.Generator\\Clsid", "", "{not a guid}");
  EXPECT_EQ(CLSIDFromProgID(kProgId, &clsid), CO_E_CLASSSTRING);
}

TEST_F(ComRuntimeTest, ALibraryStaysWhileAnObjectLives) {
  ASSERT_TRUE(RegisterGenerator(BuiltLibrary()));
  IDispatch* first = nullptr;
  IDispatch* second = nullptr;
  ASSERT_EQ(Create(&first), S_OK);
  ASSERT_EQ(Create(&second), S_OK);
  first->Release();
  CoFreeUnusedLibraries();
  // The second object still holds the library, so freeing unused libraries keeps it loaded.
  EXPECT_TRUE(IsComponentLibraryLoaded(BuiltLibrary()));
  second->Release();
  CoFreeUnusedLibraries();
  EXPECT_FALSE(IsComponentLibraryLoaded(BuiltLibrary()));
}

}  // namespace
