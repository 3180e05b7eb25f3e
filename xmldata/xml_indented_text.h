#pragma once
// The indented UTF-8 text of a document, byte for byte as libxml2 saves it
// indented in UTF-8, written in one pass straight into a string. libxml2's
// writer pushes every name, quote and blank through its output buffers one
// piece at a time; a configuration save writes thousands of small documents
// and spent most of its time there.
#include <libxml/tree.h>

#include <optional>
#include <string>

// Nothing for a document this writer does not cover, which the caller then
// saves through libxml2: anything but one root element at the top (a DTD, a
// comment, a processing instruction), a "standalone" declaration, or inside the
// root anything but elements, namespace declarations, attributes holding plain
// text and text nodes (comments, CDATA sections, entity references, processing
// instructions, unescaped text).
std::optional<std::string> IndentedXmlText(const xmlDoc* doc);
