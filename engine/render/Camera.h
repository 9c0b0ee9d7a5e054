#pragma once
// A perspective camera looking along its object's +z. Screen points are pixels with the origin at
// the bottom-left of the screen (Screen::width × Screen::height); their z is the distance along the view.
#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/render/Layers.h"
#include "engine/render/Ray.h"

namespace engine {

class Camera : public Component {
 public:
  enum class ClearFlags { SolidColor, DepthOnly };

  /// Vertical field of view in degrees.
  float fieldOfView = 60;
  /// Distances of the near and far clip planes, in world units.
  float nearClipPlane = 0.3f;
  float farClipPlane = 1000;
  /// The colour the picture is cleared to (with ClearFlags::SolidColor).
  Color backgroundColor{0.19f, 0.30f, 0.47f, 1};
  ClearFlags clearFlags = ClearFlags::SolidColor;
  /// Cameras draw in increasing depth; later ones draw over earlier ones.
  float depth = 0;
  /// The layers this camera draws (LayerBit of each); renderers on other layers are left out.
  uint32_t cullingMask = kEveryLayer;

  /// True when the renderer's layer is in cullingMask.
  bool DrawsLayer(int layer) const { return layer >= 0 && layer < 32 && (cullingMask & LayerBit(layer)) != 0; }

  Camera();
  ~Camera() override;

  /// The first enabled camera on an active object tagged "MainCamera"; null when there is none.
  static Camera* main();

  /// World point → screen pixels (origin bottom-left); z is the distance in front of the camera
  /// along its view (negative behind it).
  Vector3 WorldToScreenPoint(Vector3 world) const;
  /// Screen pixels plus a distance along the view (z) → world point; the inverse of WorldToScreenPoint.
  Vector3 ScreenToWorldPoint(Vector3 screen) const;
  /// The ray from the near plane through a screen point (pixels; z ignored).
  Ray ScreenPointToRay(Vector3 screen) const;

  /// Width over height of the screen.
  float aspect() const;
  /// World → camera space: left-handed, x right, y up, +z along the view; scale ignored.
  Matrix4 worldToCameraMatrix() const;
  /// World → OpenGL eye space (right-handed, looking down -z).
  Matrix4 glViewMatrix() const;
  /// OpenGL eye space → clip space.
  Matrix4 glProjectionMatrix() const;
};

}  // namespace engine
