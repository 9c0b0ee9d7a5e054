// The match drawn on an OpenGL ES 3.0 context (EGL under Xvfb, as on a phone) against the
// desktop core profile: the first frame of a seeded match must look the same on both.
#include <SDL.h>
#include <SDL_image.h>
#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <memory>
#include <string>

#include "e2e/E2e.h"

namespace {

namespace fs = std::filesystem;

struct SurfaceFree {
  void operator()(SDL_Surface* s) const { SDL_FreeSurface(s); }
};
using Picture = std::unique_ptr<SDL_Surface, SurfaceFree>;

Picture LoadRgb(const fs::path& path) {
  Picture loaded(IMG_Load(path.string().c_str()));
  if (!loaded) return nullptr;
  return Picture(SDL_ConvertSurfaceFormat(loaded.get(), SDL_PIXELFORMAT_RGB24, 0));
}

// Mean absolute difference of every channel of every pixel, 0 (same) to 1 (opposite).
double MeanAbsoluteDifference(const SDL_Surface& a, const SDL_Surface& b) {
  double sum = 0;
  for (int y = 0; y < a.h; ++y) {
    const auto* rowA = static_cast<const unsigned char*>(a.pixels) + y * a.pitch;
    const auto* rowB = static_cast<const unsigned char*>(b.pixels) + y * b.pitch;
    for (int x = 0; x < a.w * 3; ++x) sum += std::abs(rowA[x] - rowB[x]);
  }
  return sum / (255.0 * a.w * a.h * 3);
}

// Share of pixels of the pitch's green, so that two blank frames do not pass as equal.
double PitchShare(const SDL_Surface& s) {
  int green = 0;
  for (int y = 0; y < s.h; ++y) {
    const auto* row = static_cast<const unsigned char*>(s.pixels) + y * s.pitch;
    for (int x = 0; x < s.w; ++x) {
      const unsigned char* p = row + x * 3;
      if (p[1] > 120 && p[1] > p[0] + 40 && p[1] > p[2] + 40) ++green;
    }
  }
  return static_cast<double>(green) / (s.w * s.h);
}

class GlesContext : public ::testing::Test {
 protected:
  void SetUp() override {
    if (!std::getenv("DISPLAY")) GTEST_SKIP() << "no display";
    folder_ = e2e::TempFolder("gles");
  }

  // Runs a windowed seeded match, photographs its first frame; the log of the run.
  std::string Shoot(const std::string& name, const std::string& extra) {
    const std::string args = "--scene Football_Match --seed 3 --width 640 --height 360 --seconds 0.5 --at 0 --store '" +
                             (folder_ / (name + ".db")).string() + "' --screenshot '" +
                             (folder_ / (name + ".png")).string() + "' " + extra;
    EXPECT_EQ(e2e::RunGame(args, folder_ / (name + ".log")), 0) << name;
    return e2e::ReadFile(folder_ / (name + ".log"));
  }

  fs::path folder_;
};

TEST_F(GlesContext, EsFrameMatchesCoreProfileFrame) {
  const std::string coreLog = Shoot("core", "");
  const std::string esLog = Shoot("es", "--gles");
  EXPECT_NE(coreLog.find("OpenGL context: "), std::string::npos) << coreLog;
  ASSERT_NE(esLog.find("OpenGL context: OpenGL ES 3."), std::string::npos) << esLog;
  EXPECT_EQ(esLog.find("shader"), std::string::npos) << "a shader failed on ES:\n" << esLog;

  const Picture core = LoadRgb(folder_ / "core.png");
  const Picture es = LoadRgb(folder_ / "es.png");
  ASSERT_TRUE(core && es);
  ASSERT_EQ(core->w, es->w);
  ASSERT_EQ(core->h, es->h);
  EXPECT_GT(PitchShare(*es), 0.3);
  EXPECT_LT(MeanAbsoluteDifference(*core, *es), 0.02);
}

}  // namespace
