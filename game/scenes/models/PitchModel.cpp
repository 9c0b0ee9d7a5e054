/*
 * Turns a pitch's length and width into marking measurements, then into one mesh of flat pieces.
 * BuildPitch lays the grass at ground level in the first slot, switches slot and colour, and hands
 * over to AddMarkings, which draws the shared lines and calls AddEnd once per goal line. The small
 * helpers take ground points as (x, z) pairs in a Vector2 and lift them to kPitchLineHeight.
 */
#include "game/scenes/models/PitchModel.h"

#include <algorithm>
#include <cmath>

#include "engine/render/models/MeshBuilder.h"

namespace game {

using engine::Color;
using engine::Mesh;
using engine::MeshBuilder;
using engine::Vector2;
using engine::kVectorUp;

namespace {

constexpr float kRealLength = 105;
constexpr int kCircleSegments = 48;

// Grass from (x0, z0) to (x1, z1) at ground level, facing up.
void AddGrass(MeshBuilder& b, float x0, float z0, float x1, float z1) {
  b.AddRectFacing({x0, 0, z0}, {x1 - x0, 0, 0}, {0, 0, z1 - z0}, kVectorUp);
}

void AddLine(MeshBuilder& b, float lineWidth, Vector2 from, Vector2 to) {
  b.AddFlatStrip({from.x, kPitchLineHeight, from.y}, {to.x, kPitchLineHeight, to.y}, lineWidth);
}

void AddCircle(MeshBuilder& b, float lineWidth, Vector2 centre, float radius, float from, float to, int segments) {
  b.AddFlatArc({centre.x, kPitchLineHeight, centre.y}, radius - lineWidth * 0.5f, radius + lineWidth * 0.5f, from, to,
               segments);
}

void AddSpot(MeshBuilder& b, const PitchMarkings& m, Vector2 at) {
  b.AddDisc({at.x, kPitchLineHeight, at.y}, kVectorUp, m.lineWidth * 1.5f, 12, Color::White());
}

// An area in front of the goal whose goal line is at z = end: depth into the pitch, width across.
void AddArea(MeshBuilder& b, float lineWidth, float end, float depth, float width) {
  // Moves from the goal line toward the centre at either end: with a depth of 16.5, end 50 gives
  // 33.5 and end -50 gives -33.5.
  const float front = end - std::copysign(depth, end);
  const float x = width * 0.5f;
  AddLine(b, lineWidth, {-x, end}, {-x, front});
  AddLine(b, lineWidth, {x, end}, {x, front});
  // Half a line width more at both ends fills the outer corners where this line meets the side
  // lines.
  AddLine(b, lineWidth, {-x - lineWidth * 0.5f, front}, {x + lineWidth * 0.5f, front});
}

void AddEnd(MeshBuilder& b, const PitchMarkings& m, float sign) {
  const float end = sign * m.length * 0.5f;
  AddArea(b, m.lineWidth, end, m.penaltyAreaDepth, m.penaltyAreaWidth);
  AddArea(b, m.lineWidth, end, m.goalAreaDepth, m.goalAreaWidth);
  const Vector2 spot{0, end - sign * m.penaltySpotDistance};
  AddSpot(b, m, spot);
  // The arc outside the penalty area, centred on the spot, bulging toward the halfway line.
  const float inside = m.penaltyAreaDepth - m.penaltySpotDistance;
  // Without this test acos could get a value above 1; an arc that does not reach past the area's
  // front line is left out.
  if (inside < m.centreCircleRadius) {
    // Half the angle the arc spans: for a 105 m pitch, acos(5.5 / 9.15) is about 53 degrees, so
    // the arc ends on the area's front line.
    const float half = glm::degrees(std::acos(inside / m.centreCircleRadius));
    const float facing = sign > 0 ? 270.0f : 90.0f;
    AddCircle(b, m.lineWidth, spot, m.centreCircleRadius, facing - half, facing + half, 16);
  }
  for (float side : {-1.0f, 1.0f}) {
    const Vector2 corner{side * m.width * 0.5f, end};
    // Angles run from +x toward +z, so this points diagonally into the pitch. At the corner (+x,
    // +z) it is -135, and the arc runs from -180 (-x) to -90 (-z).
    const float inward = glm::degrees(std::atan2(-sign, -side));
    AddCircle(b, m.lineWidth, corner, m.cornerArcRadius, inward - 45, inward + 45, 6);
  }
}

void AddMarkings(MeshBuilder& b, const PitchMarkings& m) {
  const float x = m.width * 0.5f;
  const float z = m.length * 0.5f;
  const float half = m.lineWidth * 0.5f;
  // The same sign picks a touch line by x and a goal line by z, so two passes draw all four edges
  // and both ends.
  for (float side : {-1.0f, 1.0f}) {
    AddLine(b, m.lineWidth, {side * x, -z - half}, {side * x, z + half});  // touch lines
    AddLine(b, m.lineWidth, {-x, side * z}, {x, side * z});                // goal lines
    AddEnd(b, m, side);
  }
  AddLine(b, m.lineWidth, {-x, 0}, {x, 0});
  AddCircle(b, m.lineWidth, {0, 0}, m.centreCircleRadius, 0, 360, kCircleSegments);
  AddSpot(b, m, {0, 0});
}

}  // namespace

PitchMarkings PitchMarkingsFor(float length, float width) {
  const float s = length / kRealLength;
  PitchMarkings m;
  m.length = length;
  m.width = width;
  // The minimum keeps lines visible on small pitches: at length 60 the scaled width would be about
  // 0.07, so 0.1 is used.
  m.lineWidth = std::max(0.12f * s, 0.1f);
  m.centreCircleRadius = 9.15f * s;
  m.penaltyAreaDepth = 16.5f * s;
  m.penaltyAreaWidth = std::min(40.32f * s, width * 0.8f);
  m.goalAreaDepth = 5.5f * s;
  m.goalAreaWidth = std::min(18.32f * s, width * 0.4f);
  m.penaltySpotDistance = 11 * s;
  m.cornerArcRadius = 1 * s;
  m.border = std::max(8 * s, 3.0f);
  return m;
}

std::shared_ptr<Mesh> BuildPitch(float length, float width, const PitchColors& colors, int stripes) {
  const PitchMarkings m = PitchMarkingsFor(length, width);
  MeshBuilder b("Pitch", 2);
  const float x = width * 0.5f;
  const float z = length * 0.5f;
  // At least one stripe, since the count is a divisor below.
  stripes = std::max(stripes, 1);
  for (int i = 0; i < stripes; ++i) {
    b.SetColor(i % 2 == 0 ? colors.stripeLight : colors.stripeDark);
    // A stripe's end is computed by the same expression as the next one's start, so no gap opens
    // between them. A length of 60 in 12 stripes gives bands of 5 m.
    AddGrass(b, -x, -z + length * i / stripes, x, -z + length * (i + 1) / stripes);
  }
  b.SetColor(colors.border);
  const float outX = x + m.border;
  const float outZ = z + m.border;
  AddGrass(b, -outX, -outZ, outX, -z);  // behind each goal line, full width
  AddGrass(b, -outX, z, outX, outZ);
  AddGrass(b, -outX, -z, -x, z);        // beside each touch line
  AddGrass(b, x, -z, outX, z);

  b.SetSlot(kPitchLinesSlot);
  // White vertex colour leaves the colour of the markings to the material of their slot.
  b.SetColor(Color::White());
  AddMarkings(b, m);
  return b.Finish();
}

}  // namespace game
