#pragma once
// The bone hierarchy shared by every field player and goalkeeper model: a biped of 17 named
// bones, about 1.8 units tall, feet on the ground at the root's origin, facing +z.
#include <array>
#include <string_view>

#include "engine/core/Math.h"

namespace engine {

class GameObject;
class Transform;

struct HumanoidBone {
  std::string_view name;
  std::string_view parent;  ///< "" for the bone under the model's root object
  Vector3 restOffset;       ///< position relative to the parent bone in the rest pose
};

/// Every bone, parents before children. Left is -x, right +x.
inline constexpr std::array<HumanoidBone, 17> kHumanoidBones{{
    {"Bip001", "", {0, 0.95f, 0}},
    {"Bip001 Spine", "Bip001", {0, 0.12f, 0}},
    {"Bip001 Spine1", "Bip001 Spine", {0, 0.22f, 0}},
    {"Bip001 Neck", "Bip001 Spine1", {0, 0.22f, 0}},
    {"Bip001 Head", "Bip001 Neck", {0, 0.1f, 0}},
    {"Bip001 L UpperArm", "Bip001 Spine1", {-0.2f, 0.17f, 0}},
    {"Bip001 L Forearm", "Bip001 L UpperArm", {0, -0.28f, 0}},
    {"Bip001 L Hand", "Bip001 L Forearm", {0, -0.26f, 0}},
    {"Bip001 R UpperArm", "Bip001 Spine1", {0.2f, 0.17f, 0}},
    {"Bip001 R Forearm", "Bip001 R UpperArm", {0, -0.28f, 0}},
    {"Bip001 R Hand", "Bip001 R Forearm", {0, -0.26f, 0}},
    {"Bip001 L Thigh", "Bip001", {-0.1f, -0.05f, 0}},
    {"Bip001 L Calf", "Bip001 L Thigh", {0, -0.43f, 0}},
    {"Bip001 L Foot", "Bip001 L Calf", {0, -0.4f, 0}},
    {"Bip001 R Thigh", "Bip001", {0.1f, -0.05f, 0}},
    {"Bip001 R Calf", "Bip001 R Thigh", {0, -0.43f, 0}},
    {"Bip001 R Foot", "Bip001 R Calf", {0, -0.4f, 0}},
}};

/// Creates the bones as child objects of root, in the rest pose. Returns the "Bip001" bone.
Transform& BuildHumanoidRig(GameObject& root);

}  // namespace engine
