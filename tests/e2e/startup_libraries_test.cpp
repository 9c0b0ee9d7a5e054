// What a headless run loads: the C and C++ runtimes and the few libraries the game itself calls,
// never a window system's, a sound server's, an image or sound codec's or the desktop's
// notification library. Each of those costs the dynamic loader's relocation at every start, and
// a run that draws and sounds nothing needs none (a window or a reminder opens them when needed).
#include <gtest/gtest.h>

#include <cstdlib>
#include <set>
#include <sstream>
#include <string>

#include "tests/e2e/E2e.h"

namespace {

// The libraries the dynamic loader reports loading (LD_DEBUG=files), by their names.
std::set<std::string> LoadedLibraries(const std::string& log) {
  std::set<std::string> loaded;
  std::istringstream lines(log);
  for (std::string line; std::getline(lines, line);) {
    const size_t at = line.find("file=");
    if (at == std::string::npos || line.find("[0];  ", at) == std::string::npos) continue;
    const size_t end = line.find(' ', at);
    loaded.insert(line.substr(at + 5, end - at - 5));
  }
  return loaded;
}

TEST(HeadlessStart, LoadsNoWindowSoundCodecOrNotificationLibrary) {
#if defined(__SANITIZE_ADDRESS__)
  GTEST_SKIP() << "the sanitizer build links SDL's backends, for its leak checker";
#endif
  const auto dir = e2e::TempFolder("startup-libraries");
  e2e::DataHomeIn data(dir);
  setenv("LD_DEBUG", "files", 1);
  const int status = e2e::RunGame("--headless --scene Football_Match --seconds 0.1 --store '" +
                                      (dir / "store.db").string() + "'",
                                  dir / "out.txt");
  unsetenv("LD_DEBUG");
  ASSERT_EQ(status, 0);
  const std::set<std::string> loaded = LoadedLibraries(e2e::ReadFile(dir / "out.txt"));
  ASSERT_TRUE(loaded.count("libc.so.6")) << "the loader's lines were not read";
  for (const std::string& library : loaded) {
    for (const char* unwanted : {"libX", "libxcb", "libwayland", "libdecor", "libpulse", "libasound", "libjack",
                                 "libpipewire", "libsndfile", "libpng", "libjpeg", "libtiff", "libwebp", "libavif",
                                 "libvorbis", "libogg", "libFLAC", "libopus", "libmpg123", "libmodplug",
                                 "libfluidsynth", "libnotify", "libglib", "libgio", "libgobject", "libdbus",
                                 "libGLX", "libEGL", "libgbm", "libdrm"}) {
      EXPECT_NE(library.rfind(unwanted, 0), 0u) << library << " is loaded by a run that needs it not";
    }
  }
  // The runtimes, SQLite, pugixml, stb, the GL dispatcher and, in a sanitizer build, its runtimes.
  EXPECT_LE(loaded.size(), 16u) << "libraries loaded: " << loaded.size();
}

}  // namespace
