#pragma once
// Colours as the configuration stores them (0x00BBGGRR) and as Qt paints them.
#include <QColor>
#include <cstdint>

namespace platform::qt {

inline QColor QColorFromColorRef(std::uint32_t ref) {
  return QColor(static_cast<int>(ref & 0xFF), static_cast<int>((ref >> 8) & 0xFF), static_cast<int>((ref >> 16) & 0xFF));
}

inline std::uint32_t ColorRefFromQColor(const QColor& c) {
  return static_cast<std::uint32_t>(c.red()) | (static_cast<std::uint32_t>(c.green()) << 8) |
         (static_cast<std::uint32_t>(c.blue()) << 16);
}

}  // namespace platform::qt
