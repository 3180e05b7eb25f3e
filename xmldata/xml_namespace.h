#pragma once
// The program's one XML schema namespace. Every root the program writes declares
// it with the prefix "vmxml", every element it writes is in it, and every XPath
// query binds the prefix to it.
#include <libxml/tree.h>

inline constexpr char kSchemaNamespaceUri[] = "urn:vellumar:vmxml:1";
inline constexpr char kSchemaPrefix[] = "vmxml";
// The include elements of the configuration and its companions.
inline constexpr char kXIncludeNamespaceUri[] = "http://www.w3.org/2001/XInclude";
inline constexpr char kXIncludePrefix[] = "xi";

// The namespace test of every element reader: an element is accepted when it has
// no namespace, is in the declaration `ns` itself, or its prefix equals the prefix
// of `ns` ignoring case.
bool IsInSchemaNamespace(const xmlNode* element, const xmlNs* ns);
// An element of exactly that name that passes the namespace test.
bool IsSchemaElement(const xmlNode* node, const char* name, const xmlNs* ns);

// The declaration of the schema namespace in scope of the document's root; null
// when the document has no root or the root does not see it.
xmlNs* FindSchemaNamespace(xmlDoc* doc);
// The same for the XInclude namespace.
xmlNs* FindXIncludeNamespace(xmlDoc* doc);
// An "include" element: the namespace test against `xi`, the XInclude declaration
// of the root (so an include without a namespace is one too), or an element
// declared in the XInclude namespace itself.
bool IsIncludeElement(const xmlNode* node, const xmlNs* xi);

// Makes a root element of that name in the schema namespace (prefix "vmxml"),
// declaring the XInclude namespace after it when asked, and sets it as the
// document's root. Returns the root; the declaration is in `ns` when given.
xmlNode* NewSchemaRoot(xmlDoc* doc, const char* name, bool withXInclude, xmlNs** ns = nullptr);
