// The small number and name texts of the character document.
#include "xmldata/character_document_texts.h"

#include <cmath>
#include <cstdlib>

#include "rules/text_utils.h"
#include "rules/vocabulary.h"

std::string CheckPenaltyText(int penalty) {
  const long magnitude = std::labs(static_cast<long>(penalty));
  std::string text(1, penalty >= 1 ? '-' : '+');
  text += std::to_string(magnitude);
  return text;
}

std::string SizeText(int sizeCode) {
  if (sizeCode < 0) return "Medium-Size";
  const int last = static_cast<int>(kSizeWords.size()) - 1;
  return std::string(kSizeWords[static_cast<std::size_t>(sizeCode > last ? last : sizeCode)]);
}

std::string RankString(float ranks) {
  const double whole = std::floor(static_cast<double>(ranks));
  std::string text = FormatToString("%.0f", whole);
  // The half sign goes into the document as UTF-8, like every text it holds.
  if (static_cast<double>(ranks) != whole) text += "\xC2\xBD";
  return text;
}
