/*
 * Serializes a QTextDocument to RTF in one pass: each block becomes a \pard paragraph and each
 * fragment a braced group carrying its own font, size, colour and emphasis. The font and colour
 * tables are gathered while the body is written and placed in front of it afterwards, because
 * table numbers are only known once every fragment has been seen.
 */
#include "platform/qt/rtf_writer.h"

#include <QTextBlock>
#include <QTextDocument>
#include <QTextFragment>
#include <cmath>
#include <vector>

namespace platform::qt {
namespace {

// Every character beyond ASCII is written as \uN with "?" for readers without Unicode.
void AppendEscaped(std::string& out, const QString& text) {
  for (QChar ch : text) {
    char16_t u = ch.unicode();
    if (u == '\\' || u == '{' || u == '}') {
      out += '\\';
      out += static_cast<char>(u);
    } else if (u == '\t') {
      out += "\\tab ";
    } else if (u == QChar::LineSeparator || u == '\n') {
      out += "\\line ";
    } else if (u == 0xA0) {
      out += "\\~";
    } else if (u >= 0x20 && u < 0x7F) {
      out += static_cast<char>(u);
    } else if (u >= 0x80) {
      out += "\\u" + std::to_string(static_cast<int>(static_cast<std::int16_t>(u))) + "?";
    }
  }
}

// Font numbers start at 0, and a family seen before reuses its number.
int IndexOf(std::vector<QString>& list, const QString& value) {
  for (std::size_t i = 0; i < list.size(); ++i)
    if (list[i] == value) return static_cast<int>(i);
  list.push_back(value);
  return static_cast<int>(list.size() - 1);
}

// Colour numbers start at 1 because the colour table written below opens with an empty entry, the
// automatic colour.
int ColorIndex(std::vector<QRgb>& list, QRgb value) {
  for (std::size_t i = 0; i < list.size(); ++i)
    if (list[i] == value) return static_cast<int>(i) + 1;
  list.push_back(value);
  return static_cast<int>(list.size());
}

QString FamilyOf(const QTextCharFormat& f, const QTextDocument& document) {
  QStringList families = f.fontFamilies().toStringList();
  if (!families.isEmpty() && !families.front().isEmpty()) return families.front();
  return document.defaultFont().family();
}

int Twips(qreal pixels) { return static_cast<int>(std::lround(pixels * 15.0)); }

}  // namespace

std::string WriteRtf(const QTextDocument& document) {
  std::vector<QString> fonts;
  std::vector<QRgb> colors;
  std::string body;
  for (QTextBlock block = document.begin(); block.isValid(); block = block.next()) {
    if (block != document.begin()) body += "\\par\n";
    QTextBlockFormat bf = block.blockFormat();
    // Every paragraph restarts with \pard so the alignment and indents of the one before do not
    // carry over; left alignment and zero indents therefore write nothing.
    body += "\\pard";
    Qt::Alignment a = bf.alignment() & Qt::AlignHorizontal_Mask;
    if (a & Qt::AlignHCenter) body += "\\qc";
    else if (a & Qt::AlignRight) body += "\\qr";
    else if (a & Qt::AlignJustify) body += "\\qj";
    // Margins are pixels here and twips in RTF: 48 pixels becomes 720.
    if (int li = Twips(bf.leftMargin())) body += "\\li" + std::to_string(li);
    if (int fi = Twips(bf.textIndent())) body += "\\fi" + std::to_string(fi);
    body += ' ';
    for (auto it = block.begin(); !it.atEnd(); ++it) {
      QTextFragment fragment = it.fragment();
      if (!fragment.isValid()) continue;
      QTextCharFormat f = fragment.charFormat();
      // Each fragment is its own group, so its formatting ends at its closing brace.
      body += "{\\f" + std::to_string(IndexOf(fonts, FamilyOf(f, document)));
      qreal points = f.fontPointSize() > 0 ? f.fontPointSize() : document.defaultFont().pointSizeF();
      // A default font sized in pixels reports no point size, and then no \fs is written.
      if (points > 0) body += "\\fs" + std::to_string(static_cast<int>(std::lround(points * 2)));
      // Only an explicit brush counts; its alpha is masked off, leaving 0xRRGGBB for the table.
      if (f.hasProperty(QTextFormat::ForegroundBrush) && f.foreground().style() != Qt::NoBrush)
        body += "\\cf" + std::to_string(ColorIndex(colors, f.foreground().color().rgb() & 0xFFFFFF));
      if (f.fontWeight() >= QFont::DemiBold) body += "\\b";
      if (f.fontItalic()) body += "\\i";
      if (f.fontUnderline()) body += "\\ul";
      if (f.fontStrikeOut()) body += "\\strike";
      body += ' ';
      AppendEscaped(body, fragment.text());
      body += '}';
    }
  }
  std::string out = "{\\rtf1\\ansi\\deff0{\\fonttbl";
  // Reached only when the document has no fragments; \deff0 still needs a font 0.
  if (fonts.empty()) fonts.push_back(document.defaultFont().family());
  for (std::size_t i = 0; i < fonts.size(); ++i) {
    out += "{\\f" + std::to_string(i) + "\\fnil ";
    AppendEscaped(out, fonts[i]);
    out += ";}";
  }
  out += "}\n{\\colortbl ;";
  for (QRgb c : colors)
    out += "\\red" + std::to_string(qRed(c)) + "\\green" + std::to_string(qGreen(c)) + "\\blue" +
           std::to_string(qBlue(c)) + ";";
  out += "}\n\\viewkind4\\uc1";
  out += body;
  out += "\n}\n";
  return out;
}

}  // namespace platform::qt
