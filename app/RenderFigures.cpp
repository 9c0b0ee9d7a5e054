/*
 * Keeps the counts of each added frame and reduces them to a median and a maximum when the report
 * asks.
 */
#include "app/RenderFigures.h"

#include <algorithm>

namespace app {
namespace {

// Field is a pointer to a DrawCounts member, so one body serves each figure; sorting a copy leaves
// the frames in drawn order.
template <class Field>
engine::Json MedianAndMax(const std::vector<engine::DrawCounts>& frames, Field field) {
  std::vector<long long> values;
  values.reserve(frames.size());
  for (const engine::DrawCounts& f : frames) values.push_back(static_cast<long long>(f.*field));
  std::sort(values.begin(), values.end());
  engine::Json out = engine::Json::MakeObject();
  // An even count takes the upper middle: 10, 20, 30, 40 gives index 2, so 30.
  out.Set("median", values.empty() ? 0LL : values[values.size() / 2]);
  out.Set("max", values.empty() ? 0LL : values.back());
  return out;
}

}  // namespace

engine::Json RenderFigures::ToJson(std::array<int, 2> internalResolution) const {
  engine::Json resolution = engine::Json::MakeArray();
  resolution.Push(internalResolution[0]).Push(internalResolution[1]);
  engine::Json out = engine::Json::MakeObject();
  out.Set("draw_calls", MedianAndMax(frames_, &engine::DrawCounts::drawCalls));
  out.Set("triangles", MedianAndMax(frames_, &engine::DrawCounts::triangles));
  out.Set("internal_resolution", std::move(resolution));
  return out;
}

}  // namespace app
