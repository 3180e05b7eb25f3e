/*
 * Converts the program's pipe-separated filter string into Qt's file dialog filter form in one
 * pass over alternating description and pattern parts.
 */
#include "platform/qt/file_filter.h"

#include <QStringList>

namespace platform::qt {

QString QtFileFilter(const std::string& filter) {
  QStringList parts = QString::fromStdString(filter).split(QLatin1Char('|'));
  // A bare pattern ("*.XML") stands for itself.
  if (parts.size() == 1 && !parts.front().isEmpty()) {
    QString patterns = parts.front();
    patterns.replace(QLatin1Char(';'), QLatin1Char(' '));
    return patterns;
  }
  QStringList entries;
  // Parts are taken in description/pattern pairs, and an empty description ends the list. The
  // trailing empty part left by a final '|' falls outside the i + 1 bound, so "XML
  // files|*.XML;*.X|" gives "XML files (*.XML *.X)".
  for (int i = 0; i + 1 < parts.size(); i += 2) {
    if (parts[i].isEmpty()) break;
    QString patterns = parts[i + 1];
    patterns.replace(QLatin1Char(';'), QLatin1Char(' '));
    QString description = parts[i];
    // A description that already shows its patterns in parentheses is kept as it is.
    if (!description.contains(QLatin1Char('('))) description += QStringLiteral(" (") + patterns + QLatin1Char(')');
    entries << description;
  }
  return entries.join(QStringLiteral(";;"));
}

}  // namespace platform::qt
