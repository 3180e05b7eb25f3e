#pragma once
// Message numbers and notification records of the grids, their in-place editors
// and the check lists. Cells travel in one parameter: row low word, column high word.
#include <cstdint>

#include "controls/control_messages.h"
#include "platform/qt/response_table.h"

class QWidget;

namespace controls {

// Grid-internal messages.
inline constexpr unsigned RGM_CELLACTIVATE = 0x40B;
inline constexpr unsigned RGM_CELLTAB = 0x40D;
inline constexpr unsigned RGM_ROWCHANGE = static_cast<unsigned>(-120);

// Window messages the controls send or answer.
inline constexpr unsigned WM_NOTIFY = 0x004E;
inline constexpr unsigned WM_RBUTTONDOWN = 0x0204;

// List notifications carried by WM_NOTIFY.
inline constexpr int LVN_ITEMCHANGED = -101;
inline constexpr int LVN_ENDLABELEDIT = -106;
inline constexpr int LVN_COLUMNCLICK = -108;
inline constexpr unsigned LVIF_ENDEDIT_MASK = 15;  // text, image, param and state

// Extended list styles.
inline constexpr unsigned LVS_EX_GRIDLINES = 0x1;
inline constexpr unsigned LVS_EX_FULLROWSELECT = 0x20;

// Editor kinds a grid answers for a cell.
enum CellEditorKind { kNoEditor = 0, kComboEditor = 1, kSpinEditor = 2, kTextEditor = 3, kSortedComboEditor = 4 };

inline constexpr int kGridListId = 100;
inline constexpr int kCellEditorId = 37220;

inline LPARAM PackCell(int row, int column) {
  return static_cast<LPARAM>((static_cast<std::uint32_t>(row) & 0xFFFFu) |
                             ((static_cast<std::uint32_t>(column) & 0xFFFFu) << 16));
}
inline int CellRow(LPARAM cell) { return static_cast<int>(static_cast<std::uint32_t>(cell) & 0xFFFFu); }
inline int CellColumn(LPARAM cell) { return static_cast<int>((static_cast<std::uint32_t>(cell) >> 16) & 0xFFFFu); }

struct NMHDR {
  QWidget* hwndFrom = nullptr;
  WPARAM idFrom = 0;
  int code = 0;
};

struct LVITEM {
  unsigned mask = 0;
  int iItem = 0;
  int iSubItem = 0;
  unsigned state = 0;
  unsigned stateMask = 0;
  const char* pszText = nullptr;  // UTF-8; null when the editor reports no text
  int cchTextMax = 0;             // characters in pszText
  int iImage = 0;
  LPARAM lParam = 0;
};

struct NMLVDISPINFO {
  NMHDR hdr;
  LVITEM item;
};

// Item changes and column clicks.
struct NMLISTVIEW {
  NMHDR hdr;
  int iItem = -1;
  int iSubItem = 0;
};

}  // namespace controls
