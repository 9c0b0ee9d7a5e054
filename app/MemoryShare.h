#pragma once
// The game's own memory told apart from the GL driver's. Windowed on a machine without a GPU,
// Mesa's software renderer and the LLVM it compiles shaders with hold most of the process, in
// their libraries, in their heap blocks and in anonymous mappings, so the resident size alone
// says little about the game.
//
// The game's heap is counted as it is allocated: C++ allocations made from the game's own code
// (the binary and the standard library it calls), Bullet's allocations and SQLite's. Everything
// else the C allocator hands out (Mesa, LLVM, SDL, the X client) is the rest of the heap. The
// resident mappings are summed by what they map, from /proc/self/smaps.
#include "engine/core/Json.h"

namespace app {

struct MemoryShare {
  double gameHeapMb = 0;         // live allocations of the game's code, Bullet and SQLite
  double gameHeapPeakMb = 0;     // most of them live at once
  double heapInUseMb = 0;        // everything the C allocator has handed out and not taken back
  double binaryMb = 0;           // the game binary's resident pages
  double driverLibrariesMb = 0;  // Mesa's and LLVM's libraries and what they load
  double otherLibrariesMb = 0;   // the C and C++ runtimes, SDL, Bullet, SQLite, the X client
  double anonymousMb = 0;        // heap and anonymous mappings: the allocator's, the driver's
  double stackAndFilesMb = 0;    // thread stacks and other mapped files
  bool counted = false;          // false where the game's heap is not counted (sanitizer builds)

  /// The game's own share: its heap and its binary.
  double GameOwnMb() const { return gameHeapMb + binaryMb; }
  engine::Json ToJson() const;
};

/// Starts counting Bullet's allocations; call once before the first physics world is made.
void CountEngineAllocations();
/// The memory as it is now.
MemoryShare MeasureMemory();

}  // namespace app
