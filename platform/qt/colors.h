#pragma once
// Colours are stored the Windows way, 0x00BBGGRR (red in the low byte); Qt's QRgb
// keeps red in the high byte. Every conversion between the two goes through here.
#include <QColor>
#include <cstdint>

namespace platform::qt {

using COLORREF = std::uint32_t;

inline QRgb RgbFromColorRef(COLORREF ref) {
  return qRgb(static_cast<int>(ref & 0xFF), static_cast<int>((ref >> 8) & 0xFF), static_cast<int>((ref >> 16) & 0xFF));
}

inline QColor ColorFromColorRef(COLORREF ref) { return QColor(RgbFromColorRef(ref)); }

inline COLORREF ColorRefFromRgb(QRgb rgb) {
  return static_cast<COLORREF>(qRed(rgb)) | (static_cast<COLORREF>(qGreen(rgb)) << 8) |
         (static_cast<COLORREF>(qBlue(rgb)) << 16);
}

inline COLORREF ColorRefFromColor(const QColor& color) { return ColorRefFromRgb(color.rgb()); }

}  // namespace platform::qt
