/*
 * Builds an engine and runs one frame; finishing without a crash passes.
 */
#include <gtest/gtest.h>

#include "engine/core/Engine.h"

TEST(CoreSmoke, EngineRunsAFrame) {
  engine::Engine e;
  e.Step();
  SUCCEED();
}
