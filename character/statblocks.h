#pragma once
// The statblock templates: the fixed forms in which a character is summed up,
// from one line to a full block. Form 4 (saves style) is written only to RTF
// streams; the buffer forms have no profession, no feat features and no form 4.
#include <string>

// The template of a form for an RTF stream; any form outside 0 to 4 is the bold name line.
std::string StatBlockTemplate(int form);
// The template of a form for a text buffer; any form outside 0 to 3 is the bold name line.
std::string BufferStatBlockTemplate(int form);
