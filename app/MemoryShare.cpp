/*
 * Counts the heap used by the game's own code, Bullet and SQLite, and sums the process's resident
 * memory by kind of mapping. The replaced operator new puts a header before each block that says
 * whether its caller lies in the game's code, and only such blocks move the shared atomic
 * counters. CountEngineAllocations finds those code ranges and hooks Bullet's allocator; until it
 * has run, only SQLite's own figure enters the game's heap. MeasureMemory reads the counters,
 * malloc's statistics and /proc/self/smaps into one MemoryShare.
 */
#include "app/MemoryShare.h"

#include <LinearMath/btAlignedAllocator.h>
#include <link.h>
#include <malloc.h>
#include <sqlite3.h>
#include <unistd.h>

#include <array>
#include <atomic>
#include <cstdint>
#include <cstdlib>
#include <fstream>
#include <new>
#include <string>

namespace app {
namespace {

constexpr double kBytesPerMb = 1024.0 * 1024.0;

// The sanitizers keep their own books of every allocation; the counting stays out of their way.
#if defined(__SANITIZE_ADDRESS__)
constexpr bool kCounting = false;
#else
constexpr bool kCounting = true;
#endif

// Constant-initialised, so they are ready for allocations made while static objects are
// constructed.
std::atomic<long long> liveBytes{0}, peakBytes{0};

// A release passes a negative size. fetch_add returns the old total, so bytes is added again: 100
// live and 50 more make now 150. Relaxed order is enough, as no other data depends on these
// counters.
void Count(long long bytes) {
  const long long now = liveBytes.fetch_add(bytes, std::memory_order_relaxed) + bytes;
  long long peak = peakBytes.load(std::memory_order_relaxed);
  // A failed exchange reloads peak, so the loop ends as soon as another thread has stored a peak
  // at least as high.
  while (now > peak && !peakBytes.compare_exchange_weak(peak, now, std::memory_order_relaxed)) {
  }
}

// Where the game's code lies: the binary's executable segments and the C++ runtime's, whose
// strings and containers the game's code grows. Found once, before the counting starts.
struct CodeRange {
  uintptr_t begin = 0, end = 0;
};
std::array<CodeRange, 8> gameCode;
size_t gameCodeCount = 0;
std::atomic<bool> rangesReady{false};

int AddCodeRanges(dl_phdr_info* info, size_t, void*) {
  const std::string name = info->dlpi_name ? info->dlpi_name : "";
  const bool binary = name.empty();  // the main program comes first, without a name
  if (!binary && name.find("libstdc++") == std::string::npos) return 0;
  // Segments beyond the array's 8 places are left out, and allocations made from them would not be
  // counted.
  for (int i = 0; i < info->dlpi_phnum && gameCodeCount < gameCode.size(); ++i) {
    const ElfW(Phdr)& segment = info->dlpi_phdr[i];
    if (segment.p_type != PT_LOAD || !(segment.p_flags & PF_X)) continue;
    // p_vaddr is relative to where the object was loaded, so the load address is added to get one
    // comparable with a return address.
    const uintptr_t begin = info->dlpi_addr + segment.p_vaddr;
    gameCode[gameCodeCount++] = {begin, begin + segment.p_memsz};
  }
  // Zero tells dl_iterate_phdr to go on to the next object.
  return 0;
}

#if !defined(__SANITIZE_ADDRESS__)
bool IsGameCode(const void* address) {
  // The acquire pairs with the release store in CountEngineAllocations, so a thread that sees true
  // also sees the finished ranges. Before that, every caller counts as foreign.
  if (!rangesReady.load(std::memory_order_acquire)) return false;
  const auto a = reinterpret_cast<uintptr_t>(address);
  for (size_t i = 0; i < gameCodeCount; ++i) {
    if (a >= gameCode[i].begin && a < gameCode[i].end) return true;
  }
  return false;
}

// Every C++ allocation carries its size and whether the game's code made it, in front of the
// block; 16 bytes keep the block aligned as malloc's is.
struct alignas(16) Header {
  size_t size;
  bool counted;
};
// Were the header not 16 bytes, header + 1 would no longer keep malloc's alignment for the
// caller's block.
static_assert(sizeof(Header) == 16);

void* Allocate(size_t size, const void* caller, bool mayThrow) {
  for (;;) {
    if (auto* header = static_cast<Header*>(std::malloc(sizeof(Header) + size))) {
      header->size = size;
      // The verdict is stored, not worked out again on release. A block made before counting began
      // is therefore not subtracted later, and the total stays balanced.
      header->counted = IsGameCode(caller);
      if (header->counted) Count(static_cast<long long>(size));
      return header + 1;
    }
    // The standard's contract for operator new: the handler may free some memory, after which the
    // allocation is tried again. Without a handler the failure goes to the caller.
    std::new_handler handler = std::get_new_handler();
    if (!handler) {
      if (mayThrow) throw std::bad_alloc();
      return nullptr;
    }
    handler();
  }
}

void Release(void* block) {
  if (!block) return;
  // Steps back from the caller's pointer to the header, which is also the address malloc returned
  // and free needs.
  Header* header = static_cast<Header*>(block) - 1;
  if (header->counted) Count(-static_cast<long long>(header->size));
  std::free(header);
}
#endif

void* BulletAllocate(size_t size) {
  void* block = std::malloc(size);
  // Bullet's blocks have no header; the usable size can be asked for again on release, so the same
  // amount is added and subtracted. It may be more than the size requested.
  if (block) Count(static_cast<long long>(malloc_usable_size(block)));
  return block;
}

void BulletRelease(void* block) {
  if (!block) return;
  Count(-static_cast<long long>(malloc_usable_size(block)));
  std::free(block);
}

// The values index the array of sums in AddMappings, so a new kind needs a larger array there.
enum class Kind { Binary, DriverLibrary, OtherLibrary, Anonymous, StackOrFile };

Kind KindOf(const std::string& path, const std::string& binary) {
  // The empty path is tested first, so an anonymous mapping cannot match binary when that is empty
  // because readlink failed.
  if (path.empty() || path.rfind("[heap]", 0) == 0 || path.rfind("[anon", 0) == 0) return Kind::Anonymous;
  if (path == binary) return Kind::Binary;
  // Catches names such as [stack] as well as ordinary mapped files.
  if (path.find(".so") == std::string::npos) return Kind::StackOrFile;
  for (const char* driver : {"/dri/", "libLLVM", "libgallium", "mesa", "libglapi", "libGLX", "libEGL", "libGL.",
                             "libdrm", "libgbm", "libvulkan", "libz3", "libelf", "libsensors", "libxml2"}) {
    if (path.find(driver) != std::string::npos) return Kind::DriverLibrary;
  }
  return Kind::OtherLibrary;
}

// Resident kilobytes of each kind of mapping, from /proc/self/smaps.
void AddMappings(MemoryShare& share) {
  std::array<double, 5> kb{};
  char exe[4096] = {};
  // readlink adds no terminator, so the string is built from the returned length.
  const ssize_t length = readlink("/proc/self/exe", exe, sizeof(exe) - 1);
  const std::string binary = length > 0 ? std::string(exe, static_cast<size_t>(length)) : "";
  std::ifstream smaps("/proc/self/smaps");
  Kind current = Kind::Anonymous;
  for (std::string line; std::getline(smaps, line);) {
    if (line.rfind("Rss:", 0) == 0) {
      // Belongs to the mapping whose first line was read last. stod skips the spaces before the
      // number and stops at the unit.
      kb[static_cast<size_t>(current)] += std::stod(line.substr(4));
      continue;
    }
    // A mapping's first line: range, permissions, offset, device, inode, then the path if any.
    const size_t dash = line.find('-');
    // Only a mapping's first line has nothing but hex digits before its first dash; the other
    // detail lines are skipped.
    if (dash == std::string::npos || dash == 0 || line.find_first_not_of("0123456789abcdef") != dash) continue;
    size_t at = 0;
    // Finds the fifth space, the one after the inode. The path begins at the next character that
    // is not a space, and without one the mapping is anonymous.
    for (int field = 0; field < 5 && at != std::string::npos; ++field) at = line.find(' ', at + 1);
    const size_t start = at == std::string::npos ? std::string::npos : line.find_first_not_of(' ', at);
    current = KindOf(start == std::string::npos ? "" : line.substr(start), binary);
  }
  share.binaryMb = kb[static_cast<size_t>(Kind::Binary)] / 1024;
  share.driverLibrariesMb = kb[static_cast<size_t>(Kind::DriverLibrary)] / 1024;
  share.otherLibrariesMb = kb[static_cast<size_t>(Kind::OtherLibrary)] / 1024;
  share.anonymousMb = kb[static_cast<size_t>(Kind::Anonymous)] / 1024;
  share.stackAndFilesMb = kb[static_cast<size_t>(Kind::StackOrFile)] / 1024;
}

}  // namespace

engine::Json MemoryShare::ToJson() const {
  engine::Json out = engine::Json::MakeObject();
  const auto mb = [](double v) { return engine::Json(engine::Rounded(v, 1)); };
  out.Set("game_own_mb", mb(GameOwnMb()));
  out.Set("game_heap_mb", mb(gameHeapMb));
  out.Set("game_heap_peak_mb", mb(gameHeapPeakMb));
  out.Set("heap_in_use_mb", mb(heapInUseMb));
  out.Set("binary_mb", mb(binaryMb));
  out.Set("driver_libraries_mb", mb(driverLibrariesMb));
  out.Set("other_libraries_mb", mb(otherLibrariesMb));
  out.Set("anonymous_mb", mb(anonymousMb));
  out.Set("stacks_and_files_mb", mb(stackAndFilesMb));
  out.Set("game_heap_counted", engine::Json(counted));
  return out;
}

void CountEngineAllocations() {
  // A second call returns here, since it would add the same ranges again.
  if (!kCounting || rangesReady.load()) return;
  dl_iterate_phdr(&AddCodeRanges, nullptr);
  // A Bullet block allocated before this hook would be subtracted on release without ever having
  // been added.
  btAlignedAllocSetCustom(&BulletAllocate, &BulletRelease);
  // Stored last: from here on other threads may read the ranges, which must not change any more.
  rangesReady.store(true, std::memory_order_release);
}

MemoryShare MeasureMemory() {
  MemoryShare share;
  share.counted = kCounting && rangesReady.load();
  const auto sqlite = static_cast<double>(sqlite3_memory_used());
  share.gameHeapMb = (static_cast<double>(liveBytes.load()) + sqlite) / kBytesPerMb;
  // Each peak is kept by its own counter and the two may fall at different moments, so the sum is
  // an upper bound. The 0 leaves SQLite's peak from being reset.
  share.gameHeapPeakMb =
      (static_cast<double>(peakBytes.load()) + static_cast<double>(sqlite3_memory_highwater(0))) / kBytesPerMb;
  const struct mallinfo2 heap = mallinfo2();
  // Large blocks that malloc maps directly are not part of uordblks, so hblkhd is added.
  share.heapInUseMb = static_cast<double>(heap.uordblks + heap.hblkhd) / kBytesPerMb;
  AddMappings(share);
  return share;
}

}  // namespace app

// The C++ allocation functions, replaced for the whole program so that the game's share is
// counted as it goes (the others forward to these).
#if !defined(__SANITIZE_ADDRESS__)
void* operator new(size_t size) { return app::Allocate(size, __builtin_return_address(0), true); }
// The return address has to be taken in the operator itself; inside Allocate it could name the
// operator and not the code that asked for memory.
void* operator new[](size_t size) { return app::Allocate(size, __builtin_return_address(0), true); }
void* operator new(size_t size, const std::nothrow_t&) noexcept {
  return app::Allocate(size, __builtin_return_address(0), false);
}
void* operator new[](size_t size, const std::nothrow_t&) noexcept {
  return app::Allocate(size, __builtin_return_address(0), false);
}
void operator delete(void* block) noexcept { app::Release(block); }
void operator delete[](void* block) noexcept { app::Release(block); }
// The size passed in is not needed, as the header holds it.
void operator delete(void* block, size_t) noexcept { app::Release(block); }
void operator delete[](void* block, size_t) noexcept { app::Release(block); }
void operator delete(void* block, const std::nothrow_t&) noexcept { app::Release(block); }
void operator delete[](void* block, const std::nothrow_t&) noexcept { app::Release(block); }
#endif
