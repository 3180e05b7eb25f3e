/*
 * Holds the main menu and its accelerators as constant tables that live for the whole program,
 * handed out as spans over them.
 */
#include "resources/menu_resource.h"

namespace resources {
namespace {

// Depth 1 lines belong to the depth 0 popup above them.
constexpr MenuLine kMainMenu[] = {
    {0, kPopup, "&File"},
    {1, 24310, "E&xit"},
    {0, kPopup, "&Help"},
    {1, 2009, "&About Vellumar..."},
};

constexpr Accelerator kMainAccelerators[] = {
    {"Ctrl+N", 24335},
};

}  // namespace

std::span<const MenuLine> MainMenu() { return kMainMenu; }
std::span<const Accelerator> MainAccelerators() { return kMainAccelerators; }

}  // namespace resources
