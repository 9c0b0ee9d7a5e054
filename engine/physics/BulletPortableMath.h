#pragma once
// Included before every Bullet source the game builds (android/deps/Bullet.cmake): Bullet's
// single-precision sines, arctangents, powers and logarithms become the game's own, so that the
// physics step gives the same bits on every CPU and maths library. sqrtf and fmodf are exact
// everywhere and stay.
#include <cmath>

#include "engine/core/PortableMath.h"

#define sinf(x) ::engine::Sin(x)
#define cosf(x) ::engine::Cos(x)
#define tanf(x) ::engine::Tan(x)
#define asinf(x) ::engine::Asin(x)
#define acosf(x) ::engine::Acos(x)
#define atanf(x) ::engine::Atan(x)
#define atan2f(y, x) ::engine::Atan2(y, x)
#define expf(x) ::engine::Exp(x)
#define logf(x) ::engine::Log(x)
#define powf(x, y) ::engine::Pow(x, y)
