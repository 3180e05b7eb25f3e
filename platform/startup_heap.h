#pragma once
// The allocator's settings while the program starts and reads hundreds of files.

namespace platform {

// Freed memory stays with the program for the next file instead of going back
// to the system and faulting in again, large buffers come from the heap, and
// the heap grown for the start asks for transparent huge pages (half the page
// faults of a start). Called once, first thing in main; does nothing where the
// C library offers neither.
void PrepareStartupHeap();

// Back to the C library's usual settings once the start is over, so that a long
// session returns freed memory as before.
void EndStartupHeap();

}  // namespace platform
