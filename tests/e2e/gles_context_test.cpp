// The match drawn on an OpenGL ES 3.0 context (EGL under Xvfb, as on a phone) against the
// desktop core profile: the first frame of a seeded match must look the same on both.
#include <gtest/gtest.h>

#include <cstdlib>
#include <string>

#include "e2e/E2e.h"
#include "e2e/Pictures.h"

namespace {

namespace fs = std::filesystem;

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

  const e2e::Picture core = e2e::LoadRgb(folder_ / "core.png");
  const e2e::Picture es = e2e::LoadRgb(folder_ / "es.png");
  ASSERT_TRUE(core && es);
  ASSERT_EQ(core->w, es->w);
  ASSERT_EQ(core->h, es->h);
  EXPECT_GT(e2e::Share(*es, e2e::PitchGreen), 0.3) << "two blank frames would match too";
  EXPECT_LT(e2e::MeanAbsoluteDifference(*core, *es), 0.02);
}

}  // namespace
