#pragma once
// Applying a stylesheet to a character, campaign or other document of the XML
// family and writing the output file, with the user told what went wrong.
#include <string>

// Applies the stylesheet to the document the XML layer holds (the caller has
// classified `xmlPath`) behind the splash window and writes the output.
// Reports "Stylesheet File %s does not exist." and "XML File %s does not
// exist." and a failed or refused transform, or one stopped at a limit of
// time or memory; false when nothing was written.
bool TransformXmlFile(const std::string& xmlPath, const std::string& stylesheetPath, const std::string& outputPath);

// Opens a written output file in the desktop's program for it; a file nothing
// could open is reported.
void OpenExportedFile(const std::string& path);
