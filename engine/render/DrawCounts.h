#pragma once
// What a frame sent to the GPU: draw calls and triangles, for the report's render figures.

namespace engine {

struct DrawCounts {
  int drawCalls = 0;
  long long triangles = 0;

  DrawCounts& operator+=(const DrawCounts& other) {
    drawCalls += other.drawCalls;
    triangles += other.triangles;
    return *this;
  }
};

}  // namespace engine
