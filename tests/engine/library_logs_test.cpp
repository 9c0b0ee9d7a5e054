// The libraries' messages through the engine's log: SDL's log, and what a library writes straight
// to standard error while it is held back.
#include <SDL.h>
#include <gtest/gtest.h>

#include <cstdio>
#include <string>
#include <thread>

#include "engine/core/LibraryLogs.h"
#include "engine/core/Log.h"

namespace {

class LibraryLogs : public testing::Test {
 protected:
  void SetUp() override {
    engine::librarylogs::Route();
    engine::Log::SetCapture(20);
  }
  void TearDown() override {
    engine::Log::SetEnabled(true);
    engine::Log::SetCapture(0);
    SDL_LogSetOutputFunction(nullptr, nullptr);
  }
};

TEST_F(LibraryLogs, SdlSpeaksThroughTheLogFromAnyThreadAndTheSwitchSilencesIt) {
  SDL_LogWarn(SDL_LOG_CATEGORY_APPLICATION, "a warning of %d", 1);
  std::thread([] { SDL_LogError(SDL_LOG_CATEGORY_AUDIO, "from the audio thread"); }).join();
  EXPECT_EQ(engine::Log::Captured(), "warning: SDL: a warning of 1\n") << "the other thread's line waits";
  engine::librarylogs::Flush();
  EXPECT_EQ(engine::Log::Captured(), "warning: SDL: a warning of 1\nerror: SDL: from the audio thread\n");

  engine::Log::SetEnabled(false);
  SDL_LogWarn(SDL_LOG_CATEGORY_APPLICATION, "unheard");
  engine::librarylogs::Flush();
  engine::Log::SetEnabled(true);
  EXPECT_EQ(engine::Log::Captured().find("unheard"), std::string::npos);
}

// The engine's own line during the capture is written once, as itself.
TEST_F(LibraryLogs, WhatALibraryPrintsWhileHeldBackBecomesItsLogLines) {
  {
    engine::librarylogs::StderrCapture capture("GL driver");
    std::fprintf(stderr, "libGL: one\nlibGL: two\n");
    engine::Log::Info("window: made");
    EXPECT_EQ(engine::Log::Captured(), "window: made\n");
  }
  EXPECT_EQ(engine::Log::Captured(), "window: made\nGL driver: libGL: one\nGL driver: libGL: two\n");
}

}  // namespace
