// The XSL transform, confined: the stylesheet and the documents it loads are read
// only below the program, configuration and stylesheet folders, never through the
// network, and with no external entity or DTD; writing files and creating folders
// are refused. A transform that hit any refusal writes nothing. It runs on a
// thread of its own under time and memory limits while the window goes on.
#include <libexslt/exslt.h>
#include <libxml/parser.h>
#include <libxml/uri.h>
#include <libxml/xmlerror.h>
#include <libxslt/documents.h>
#include <libxslt/security.h>
#include <libxslt/transform.h>
#include <libxslt/xslt.h>
#include <libxslt/xsltutils.h>

#include <algorithm>
#include <atomic>
#include <climits>
#include <filesystem>
#include <string>
#include <system_error>
#include <thread>
#include <vector>

#include "platform/folders.h"
#include "platform/ui_services.h"
#include "rules/config_data.h"
#include "xmldata/config_folder.h"
#include "xmldata/xml_config.h"
#include "xmldata/transform_watch.h"
#include "xmldata/xml_entities.h"
#include "xmldata/xml_file.h"

namespace {

namespace fs = std::filesystem;

// The state of the one transform running (the program has one thread).
struct TransformScope {
  std::vector<fs::path> readable;
  bool refused = false;
};
TransformScope* gScope = nullptr;

fs::path Normalized(const fs::path& path) {
  std::error_code ec;
  fs::path full = fs::weakly_canonical(fs::absolute(path, ec), ec);
  return ec ? fs::absolute(path, ec).lexically_normal() : full;
}

bool IsBelow(const fs::path& path, const fs::path& folder) {
  auto [end, rest] = std::mismatch(folder.begin(), folder.end(), path.begin(), path.end());
  return end == folder.end();
}

// The local path a URI or file name names; empty for any other scheme. URIs
// come escaped ("Dungeon%20Room.XSL"); a file name handed in as it is does not.
fs::path LocalPathOf(const char* uri, bool escaped = true) {
  if (!uri || !*uri) return {};
  std::string text(uri);
  if (text.rfind("file://", 0) == 0) {
    text.erase(0, 7);
    if (text.rfind("localhost/", 0) == 0) text.erase(0, 9);
    if (text.empty() || text[0] != '/') return {};
  } else {
    std::size_t colon = text.find(':');
    std::size_t slash = text.find('/');
    if (colon != std::string::npos && (slash == std::string::npos || colon < slash)) return {};  // another scheme
  }
  if (!escaped) return fs::path(text);
  XmlCharsPtr plain(reinterpret_cast<xmlChar*>(xmlURIUnescapeString(text.c_str(), 0, nullptr)));
  return plain ? fs::path(reinterpret_cast<const char*>(plain.get())) : fs::path();
}

bool MayRead(const char* uri) {
  if (!gScope) return false;
  fs::path path = LocalPathOf(uri);
  if (path.empty()) return false;
  path = Normalized(path);
  for (const fs::path& folder : gScope->readable)
    if (IsBelow(path, folder)) return true;
  return false;
}

int CheckRead(xsltSecurityPrefsPtr, xsltTransformContextPtr, const char* value) {
  if (MayRead(value)) return 1;
  if (gScope) gScope->refused = true;
  return 0;
}

int Refuse(xsltSecurityPrefsPtr, xsltTransformContextPtr, const char*) {
  if (gScope) gScope->refused = true;
  return 0;
}

// Loads the stylesheet, its imports and the documents of document() in place of
// libxslt's own loader, which expands external entities and loads DTDs.
xmlDocPtr ConfinedLoader(const xmlChar* uri, xmlDictPtr dict, int options, void*, xsltLoadType type) {
  const char* name = reinterpret_cast<const char*>(uri);
  if (type != XSLT_LOAD_START && !MayRead(name)) {
    if (gScope) gScope->refused = true;
    return nullptr;
  }
  // The stylesheet itself comes as the file name it was opened by; its imports as URIs.
  fs::path path = LocalPathOf(name, type != XSLT_LOAD_START);
  auto bytes = path.empty() ? std::nullopt : ReadRegularFile(path);
  if (!bytes || bytes->empty() || bytes->size() > static_cast<std::size_t>(INT_MAX)) return nullptr;
  xmlParserCtxtPtr context = NewSafeParserContext();
  if (!context) return nullptr;
  if (dict) {
    // Stylesheet parts share the stylesheet's dictionary, as libxslt expects.
    if (context->dict) xmlDictFree(context->dict);
    context->dict = dict;
    xmlDictReference(dict);
  }
  const int unsafe = XML_PARSE_NOENT | XML_PARSE_DTDLOAD | XML_PARSE_DTDATTR | XML_PARSE_DTDVALID | XML_PARSE_XINCLUDE;
  const int safe = (options & ~unsafe) | XML_PARSE_NONET;
  xmlDocPtr doc = xmlCtxtReadMemory(context, bytes->data(), static_cast<int>(bytes->size()), name, nullptr, safe);
  if (doc && (!context->wellFormed || !EntityExpansionWithin(doc, EntityExpansionLimit(bytes->size())))) {
    xmlFreeDoc(doc);
    doc = nullptr;
  }
  xmlFreeParserCtxt(context);
  xmlResetLastError();
  return doc;
}

XsltSecurityPrefsPtr ConfinedPrefs() {
  XsltSecurityPrefsPtr prefs(xsltNewSecurityPrefs());
  if (!prefs) return prefs;
  xsltSetSecurityPrefs(prefs.get(), XSLT_SECPREF_READ_FILE, CheckRead);
  xsltSetSecurityPrefs(prefs.get(), XSLT_SECPREF_WRITE_FILE, Refuse);
  xsltSetSecurityPrefs(prefs.get(), XSLT_SECPREF_CREATE_DIRECTORY, Refuse);
  xsltSetSecurityPrefs(prefs.get(), XSLT_SECPREF_READ_NETWORK, Refuse);
  xsltSetSecurityPrefs(prefs.get(), XSLT_SECPREF_WRITE_NETWORK, Refuse);
  return prefs;
}

void IgnoreMessage(void*, const char*, ...) {}

// Installs the scope, the loader and the silenced stylesheet errors for one
// transform and takes them away again.
class ScopeGuard {
 public:
  explicit ScopeGuard(TransformScope& scope) {
    gScope = &scope;
    xsltSetLoaderFunc(ConfinedLoader);
    xsltSetGenericErrorFunc(nullptr, IgnoreMessage);
  }
  ~ScopeGuard() {
    xsltSetGenericErrorFunc(nullptr, nullptr);
    xsltSetLoaderFunc(nullptr);
    gScope = nullptr;
  }
  ScopeGuard(const ScopeGuard&) = delete;
  ScopeGuard& operator=(const ScopeGuard&) = delete;
};

void RegisterExtensionsOnce() {
  static const bool registered = [] {
    exsltRegisterAll();
    return true;
  }();
  (void)registered;
}

// Runs on a thread of its own: parses the stylesheet and applies it to the
// source, under the watch of the limits. The output text, empty on any failure.
std::string RunTransform(const fs::path& stylesheet, xmlDoc* source, const TransformLimits& limits,
                         TransformStop& stop) {
  // A hostile stylesheet's parse errors are not printed either (libxml2's
  // handler is this thread's own).
  xmlSetGenericErrorFunc(nullptr, IgnoreMessage);
  TransformWatch watch(limits);
  std::string text;
  {
    XsltStylesheetPtr style(xsltParseStylesheetFile(reinterpret_cast<const xmlChar*>(stylesheet.c_str())));
    XsltSecurityPrefsPtr prefs = ConfinedPrefs();
    XsltTransformContextPtr context(style ? xsltNewTransformContext(style.get(), source) : nullptr);
    if (style && prefs && context && xsltSetCtxtSecurityPrefs(prefs.get(), context.get()) == 0) {
      // Refusals and stylesheet faults end the transform; they are not printed.
      xsltSetTransformErrorFunc(context.get(), nullptr, IgnoreMessage);
      // XInclude in documents a stylesheet loads could read past the confinement.
      context->xinclude = 0;
      watch.Attach(context.get());
      const char* noParams[] = {nullptr};
      XmlDocPtr result(xsltApplyStylesheetUser(style.get(), source, noParams, nullptr, nullptr, context.get()));
      if (context->state != XSLT_STATE_OK) result.reset();
      // The stylesheet's own output method decides the form: an HTML result is
      // written as HTML, not as XML.
      xmlChar* bytes = nullptr;
      int size = 0;
      if (result && xsltSaveResultToString(&bytes, &size, result.get(), style.get()) == 0 && bytes && size > 0)
        text.assign(reinterpret_cast<const char*>(bytes), static_cast<std::size_t>(size));
      xmlFree(bytes);
    }
  }
  stop = watch.Stopped();
  if (stop != TransformStop::None) text.clear();
  return text;
}

}  // namespace

bool RGXMLConfig::TransformToFile(std::string_view stylesheetPath, std::string_view outputPath) {
  transformStop_ = TransformStop::None;
  // The window keeps handling its events while a transform runs; a second
  // transform asked for meanwhile is refused.
  static bool running = false;
  if (running || !document_ || stylesheetPath.empty() || outputPath.empty()) return false;
  RegisterExtensionsOnce();
  InstallTransformWatch();
  const fs::path stylesheet = Normalized(ResolveXmlPath(stylesheetPath));

  TransformScope scope;
  scope.readable.push_back(Normalized(platform::ProgramFolder()));
  if (gConfigData && !gConfigData->ConfigFolder.empty())
    scope.readable.push_back(Normalized(platform::FromStoredPath(gConfigData->ConfigFolder)));
  scope.readable.push_back(stylesheet.parent_path());

  // The transform works on a copy: the held document may change while it runs.
  XmlDocPtr source(xmlCopyDoc(document_.get(), 1));
  if (!source) return false;
  const TransformLimits limits = CurrentTransformLimits();
  std::string text;
  TransformStop stop = TransformStop::None;
  {
    running = true;
    ScopeGuard guard(scope);
    std::atomic<bool> done{false};
    std::thread worker([&] {
      text = RunTransform(stylesheet, source.get(), limits, stop);
      done = true;
    });
    platform::Ui().WaitUntil([&done] { return done.load(); });
    worker.join();
    running = false;
  }
  transformStop_ = stop;
  if (scope.refused || text.empty()) return false;
  return SaveText(text, outputPath);
}
