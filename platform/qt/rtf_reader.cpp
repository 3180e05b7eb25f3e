/*
 * Turns the window-free RTF model into a QTextDocument. Each model paragraph becomes one text
 * block with its alignment and indents, and each run is inserted with a character format built
 * from its RtfCharFormat. ReadRtfInto fills the document from whatever model the read produced, so
 * a failed or non-RTF read still replaces the old contents.
 */
#include "platform/qt/rtf_reader.h"

#include <QTextBlockFormat>
#include <QTextCharFormat>
#include <QTextCursor>
#include <QTextDocument>

namespace platform::qt {
namespace {

// Twips are 1/1440 inch; the screen counts 96 pixels to the inch.
qreal TwipsToPixels(int twips) { return twips / 15.0; }

Qt::Alignment AlignmentOf(RtfAlignment a) {
  switch (a) {
    case RtfAlignment::kCenter: return Qt::AlignHCenter;
    case RtfAlignment::kRight: return Qt::AlignRight;
    case RtfAlignment::kJustify: return Qt::AlignJustify;
    case RtfAlignment::kLeft: break;
  }
  return Qt::AlignLeft;
}

QTextCharFormat CharFormatOf(const RtfCharFormat& f) {
  QTextCharFormat c;
  c.setFontWeight(f.bold ? QFont::Bold : QFont::Normal);
  c.setFontItalic(f.italic);
  c.setFontUnderline(f.underline);
  c.setFontStrikeOut(f.strike);
  // RTF sizes are in half-points, so 24 becomes a 12-point font.
  c.setFontPointSize(f.halfPoints / 2.0);
  if (!f.fontName.empty()) c.setFontFamilies({QString::fromStdString(f.fontName)});
  if (f.hasColor) c.setForeground(QColor(QRgb(f.rgb)));
  return c;
}

}  // namespace

void FillTextDocument(const RtfDocument& model, QTextDocument& document) {
  document.clear();
  QTextCursor cursor(&document);
  cursor.beginEditBlock();
  bool first = true;
  for (const RtfParagraph& p : model.paragraphs) {
    QTextBlockFormat block;
    block.setAlignment(AlignmentOf(p.alignment));
    block.setLeftMargin(TwipsToPixels(p.leftIndentTwips));
    block.setTextIndent(TwipsToPixels(p.firstIndentTwips));
    // A cleared document still holds one empty block, so the first paragraph takes it over instead
    // of leaving a blank block in front of it.
    if (first) cursor.setBlockFormat(block);
    else cursor.insertBlock(block);
    first = false;
    for (const RtfRun& run : p.runs) {
      QString text = QString::fromStdString(run.text);
      // Breaks inside a run become line separators, so they stay within the block instead of
      // starting a new one.
      text.replace(QLatin1Char('\n'), QChar::LineSeparator);
      cursor.insertText(text, CharFormatOf(run.format));
    }
  }
  cursor.endEditBlock();
  // Freshly loaded contents do not count as an unsaved change.
  document.setModified(false);
}

RtfReadResult ReadRtfInto(std::string_view rtf, QTextDocument& document) {
  RtfDocument model;
  RtfReadResult result = ReadRtf(rtf, model);
  FillTextDocument(model, document);
  return result;
}

}  // namespace platform::qt
