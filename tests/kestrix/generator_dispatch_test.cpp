/*
 * Tests the COM automation object behind the kestrix generator: name lookup, property get and put
 * through IDispatch::Invoke, and the error each bad call gets. It also covers QueryInterface,
 * reference counts and the class factory. Each test gets a fresh GeneratorObject built over
 * RecordingMessages and ScriptedRandom, so its messages are captured and its random draws are
 * fixed. Put, PutText and Get wrap Invoke as an automation client would. TearDown releases the
 * object and requires the module use count to be back at 0, so a test that takes extra references
 * or a server lock must undo them.
 */
#include "kestrix/generator_dispatch.h"

#include <fstream>

#include "tests/kestrix/kestrix_test_support.h"

using namespace platform;
using kestrix::GeneratorObject;
using kestrix_test::RecordingMessages;
using kestrix_test::ScriptedRandom;

namespace {

class GeneratorDispatchTest : public VellumarTest {
 protected:
  void SetUp() override {
    VellumarTest::SetUp();
    // The new object starts with one reference, which TearDown releases.
    object = new GeneratorObject(messages, random);
  }
  void TearDown() override {
    // Tests that release the object themselves set it to nullptr to skip this.
    if (object) object->Release();
    EXPECT_EQ(kestrix::ModuleUseCount(), 0);
    VellumarTest::TearDown();
  }

  HRESULT Put(DISPID id, VARIANT arg, EXCEPINFO* info = nullptr) {
    // A property put passes its value as one named argument whose id is DISPID_PROPERTYPUT, as
    // IDispatch requires of puts.
    DISPID named = DISPID_PROPERTYPUT;
    DISPPARAMS params{&arg, &named, 1, 1};
    return object->Invoke(id, IID_NULL, 1033, DISPATCH_PROPERTYPUT, &params, nullptr, info, nullptr);
  }
  HRESULT PutText(DISPID id, const std::string& text, EXCEPINFO* info = nullptr) {
    VARIANT arg;
    arg.vt = VT_BSTR;
    // The BSTR is owned here and freed by VariantClear once Invoke returns.
    arg.bstrVal = SysAllocString(text);
    HRESULT hr = Put(id, arg, info);
    VariantClear(&arg);
    return hr;
  }
  std::string Get(DISPID id) {
    DISPPARAMS params;
    VARIANT result;
    // A get takes no arguments; the result must be a BSTR, which is converted and then freed here.
    EXPECT_EQ(object->Invoke(id, IID_NULL, 1033, DISPATCH_PROPERTYGET, &params, &result, nullptr, nullptr), S_OK);
    EXPECT_EQ(result.vt, VT_BSTR);
    std::string text = BstrToString(result.bstrVal);
    VariantClear(&result);
    return text;
  }

  RecordingMessages messages;
  ScriptedRandom random;
  GeneratorObject* object = nullptr;
};

TEST_F(GeneratorDispatchTest, MemberNamesMapToTheirDispatchIds) {
  // Name lookup ignores case. An unknown name fails with DISP_E_UNKNOWNNAME and also writes
  // DISPID_UNKNOWN into the id.
  struct Case {
    const char* name;
    HRESULT hr;
    DISPID id;
  } cases[] = {{"RuleFile", S_OK, 0x68030001},
               {"GeneratedName", S_OK, 0x68030000},
               {"generatedname", S_OK, 0x68030000},
               {"Name", DISP_E_UNKNOWNNAME, DISPID_UNKNOWN}};
  for (const auto& c : cases) {
    const char* names[] = {c.name};
    DISPID id = 0;
    EXPECT_EQ(object->GetIDsOfNames(IID_NULL, names, 1, 1033, &id), c.hr) << c.name;
    EXPECT_EQ(id, c.id) << c.name;
  }
}

TEST_F(GeneratorDispatchTest, RuleFileIsStoredAsWrittenAndNameIsReadFromIt) {
  // A rule file whose only entry after #generate is Ann, written in binary so the CRLF endings
  // stay.
  std::ofstream(TempPath("A.rul"), std::ios::binary) << "#generate\r\nAnn\r\n";
  std::string path = TempPath("A.rul").string();
  BSTR caller = SysAllocString(path);
  // The object keeps its own copy: the caller's BSTR is unchanged and freed below, yet Get still
  // returns the path.
  EXPECT_EQ(object->put_RuleFile(&caller), S_OK);
  EXPECT_EQ(BstrToString(caller), path);  // the caller's string is left as it was
  SysFreeString(caller);

  EXPECT_EQ(Get(kestrix::DISPID_RuleFile), path);
  // A draw of 0.5 picks Ann, the only entry.
  random.draws = {0.5f};
  EXPECT_EQ(Get(kestrix::DISPID_GeneratedName), "Ann");

  // A path that does not exist is accepted; the problem shows at the next read only.
  EXPECT_EQ(PutText(kestrix::DISPID_RuleFile, "/no/such/file.rul"), S_OK);
  EXPECT_TRUE(messages.shown.empty());
  // Reading the name from a missing file returns an empty string after two messages, the
  // missing-file one first.
  EXPECT_EQ(Get(kestrix::DISPID_GeneratedName), "");
  EXPECT_EQ(messages.Captions(), (std::vector<std::string>{"Missing Rule File", "Invalid Rule File"}));
}

TEST_F(GeneratorDispatchTest, WritingGeneratedNameFailsWithObjectRequired) {
  PutText(kestrix::DISPID_RuleFile, "keep.rul");
  BSTR value = SysAllocString("x");
  // The direct call returns the bare HRESULT. Through Invoke, the same failure becomes
  // DISP_E_EXCEPTION, with the code and description filled into EXCEPINFO.
  EXPECT_EQ(object->put_GeneratedName(&value), kestrix::E_OBJECTREQUIRED);
  SysFreeString(value);

  EXCEPINFO info;
  EXPECT_EQ(PutText(kestrix::DISPID_GeneratedName, "x", &info), DISP_E_EXCEPTION);
  EXPECT_EQ(static_cast<std::uint32_t>(info.scode), 0x800A01A8u);
  EXPECT_EQ(BstrToString(info.bstrDescription), kestrix::ErrorDescription(424));
  ClearExcepInfo(&info);
  // The failed put leaves RuleFile as it was.
  EXPECT_EQ(Get(kestrix::DISPID_RuleFile), "keep.rul");
}

TEST_F(GeneratorDispatchTest, InvokeRefusesWrongArguments) {
  VARIANT number;
  number.vt = VT_I4;
  number.lVal = 3;
  // A number is not turned into text; RuleFile takes only a BSTR.
  EXPECT_EQ(Put(kestrix::DISPID_RuleFile, number), DISP_E_TYPEMISMATCH);

  DISPPARAMS none;
  // Each call holds one fault: a put with no arguments, an unknown id, a riid other than IID_NULL,
  // and null DISPPARAMS.
  EXPECT_EQ(object->Invoke(kestrix::DISPID_RuleFile, IID_NULL, 1033, DISPATCH_PROPERTYPUT, &none, nullptr, nullptr,
                           nullptr),
            DISP_E_BADPARAMCOUNT);
  EXPECT_EQ(object->Invoke(77, IID_NULL, 1033, DISPATCH_PROPERTYGET, &none, nullptr, nullptr, nullptr),
            DISP_E_MEMBERNOTFOUND);
  EXPECT_EQ(object->Invoke(kestrix::DISPID_RuleFile, IID_IDispatch, 1033, DISPATCH_PROPERTYGET, &none, nullptr,
                           nullptr, nullptr),
            DISP_E_UNKNOWNINTERFACE);
  EXPECT_EQ(object->Invoke(kestrix::DISPID_RuleFile, IID_NULL, 1033, DISPATCH_PROPERTYGET, nullptr, nullptr, nullptr,
                           nullptr),
            E_POINTER);
}

TEST_F(GeneratorDispatchTest, InterfacesAndReferenceCounting) {
  struct Case {
    const IID* iid;
    HRESULT hr;
  } cases[] = {{&IID_IUnknown, S_OK},
               {&IID_IDispatch, S_OK},
               {&kestrix::IID_GeneratorInterface, S_OK},
               {&IID_IClassFactory, E_NOINTERFACE}};
  for (const auto& c : cases) {
    // out starts non-null, so a failed query is seen to clear it.
    void* out = reinterpret_cast<void*>(1);
    EXPECT_EQ(object->QueryInterface(*c.iid, &out), c.hr);
    if (SUCCEEDED(c.hr)) {
      // Each supported interface hands back the same _Generator pointer, and each success adds a
      // reference that is dropped at once.
      EXPECT_EQ(out, static_cast<void*>(static_cast<kestrix::_Generator*>(object)));
      object->Release();
    } else {
      EXPECT_EQ(out, nullptr);
    }
  }
  // Back to the single reference from SetUp, so AddRef gives 2 and Release gives 1.
  EXPECT_EQ(object->AddRef(), 2u);
  EXPECT_EQ(object->Release(), 1u);
  // The live object alone keeps the module in use.
  EXPECT_EQ(kestrix::ModuleUseCount(), 1);
}

TEST_F(GeneratorDispatchTest, ClassFactoryMakesObjectsAndHoldsTheServer) {
  IClassFactory* factory = nullptr;
  // Only CLSID_Generator is served.
  EXPECT_EQ(kestrix::GetGeneratorClassObject(IID_IDispatch, IID_IClassFactory, reinterpret_cast<void**>(&factory)),
            CLASS_E_CLASSNOTAVAILABLE);
  ASSERT_EQ(kestrix::GetGeneratorClassObject(kestrix::CLSID_Generator, IID_IClassFactory,
                                             reinterpret_cast<void**>(&factory)),
            S_OK);
  IDispatch* made = nullptr;
  // Passing an outer unknown asks for aggregation, which is refused and leaves the out pointer
  // null.
  EXPECT_EQ(factory->CreateInstance(object, IID_IDispatch, reinterpret_cast<void**>(&made)), CLASS_E_NOAGGREGATION);
  EXPECT_EQ(made, nullptr);
  ASSERT_EQ(factory->CreateInstance(nullptr, IID_IDispatch, reinterpret_cast<void**>(&made)), S_OK);
  // The lock keeps the module in use after every object is gone.
  EXPECT_EQ(factory->LockServer(true), S_OK);
  factory->Release();
  made->Release();
  object->Release();
  // Cleared so TearDown does not release it a second time.
  object = nullptr;
  EXPECT_EQ(kestrix::ModuleUseCount(), 1);  // the lock alone
  // Undoes the lock so TearDown sees a count of 0.
  kestrix::LockModule(false);
}

}  // namespace
