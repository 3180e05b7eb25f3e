/*
 * Parses typed field text into a whole number and shows the warning for a number that falls
 * outside a field's range.
 */
#include "controls/number_entry.h"

#include <climits>

#include "platform/ui_services.h"

namespace controls {

std::optional<long long> ReadWholeNumber(const QString& text) {
  const QString s = text.trimmed();
  qsizetype i = 0;
  const bool negative = i < s.size() && s[i] == QLatin1Char('-');
  if (negative || (i < s.size() && s[i] == QLatin1Char('+'))) ++i;
  if (i >= s.size()) return std::nullopt;
  long long value = 0;
  for (; i < s.size(); ++i) {
    // isDigit also accepts digits of other scripts, whose code points all lie above '9', so only 0
    // to 9 pass.
    if (!s[i].isDigit() || s[i].unicode() > '9') return std::nullopt;
    const int digit = s[i].unicode() - '0';
    // Saturates instead of overflowing: once the next step would pass LLONG_MAX the value stays
    // there, so "-99999999999999999999" reads as -LLONG_MAX.
    value = value > (LLONG_MAX - digit) / 10 ? LLONG_MAX : value * 10 + digit;
  }
  return negative ? -value : value;
}

void RefuseNumber(const QString& fieldName, const NumberRange& range) {
  QString text;
  if (range.minimum && range.maximum)
    text = QStringLiteral("Please enter a number from %1 to %2.").arg(*range.minimum).arg(*range.maximum);
  else if (range.minimum)
    text = QStringLiteral("Please enter a number of at least %1.").arg(*range.minimum);
  else if (range.maximum)
    text = QStringLiteral("Please enter a number of at most %1.").arg(*range.maximum);
  else
    text = QStringLiteral("Please enter a number.");
  // A blank field name falls back to the program's fixed caption.
  const QString caption = fieldName.trimmed().isEmpty() ? QStringLiteral("Vellumar") : fieldName.trimmed();
  platform::Ui().MessageBox(text.toStdString(), caption.toStdString(), platform::MB_OK | platform::MB_ICONWARNING);
}

}  // namespace controls
