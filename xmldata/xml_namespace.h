#pragma once
// The program's one XML schema namespace. Every root the program writes declares
// it with the prefix "vmxml", every element it writes is in it, and every XPath
// query binds the prefix to it.
#include <libxml/tree.h>

inline constexpr char kSchemaNamespaceUri[] = "urn:vellumar:vmxml:1";
inline constexpr char kSchemaPrefix[] = "vmxml";

// The namespace test of every element reader: an element is accepted when it has
// no namespace, is in the declaration `ns` itself, or its prefix equals the prefix
// of `ns` ignoring case.
bool IsInSchemaNamespace(const xmlNode* element, const xmlNs* ns);
