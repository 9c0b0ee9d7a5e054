#pragma once
// Low-poly field player and goalkeeper bodies, rigidly skinned to the humanoid rig: every vertex
// follows exactly one bone. Vertices are in the model's space in the rest pose (the rig's rest
// offsets summed from the root: feet on y = 0, about 1.8 tall, facing +z, left at -x), so a
// bone's bind matrix is the translation to its HumanoidRestPosition.
//
// Material slots, in the order the team files list their kit colours:
//   0 shirt, 1 sleeves and trim, 2 shorts, 3 socks, 4 boots, 5 collar and details (the keeper's
//   gloves), 6 skin, 7 hair.
//
// Shirt number: the back of the shirt carries a panel whose uvs run 0..1 across it, (0, 0) at
// its bottom left as seen from behind; every other vertex of every slot has uv (-1, -1). The kit
// shader prints "_DetailMaskTex" only where both uv components lie inside 0..1, so the number
// texture set on all materials shows on the back panel alone.
#include <array>
#include <cstddef>
#include <memory>
#include <string_view>

#include "engine/animation/HumanoidRig.h"
#include "engine/render/Mesh.h"

namespace engine {

inline constexpr size_t kKitShirt = 0;
inline constexpr size_t kKitSleeves = 1;
inline constexpr size_t kKitShorts = 2;
inline constexpr size_t kKitSocks = 3;
inline constexpr size_t kKitBoots = 4;
inline constexpr size_t kKitDetails = 5;
inline constexpr size_t kKitSkin = 6;
inline constexpr size_t kKitHair = 7;
/// Number of material slots of every player and keeper mesh.
inline constexpr size_t kKitSlotCount = 8;

/// The number panel on the shirt's back, in model space (metres): x from -halfWidth to
/// +halfWidth, y from bottom to top, just behind the back.
struct NumberPanel {
  float halfWidth = 0.1f;
  float bottom = 1.21f;
  float top = 1.43f;
};
inline constexpr NumberPanel kNumberPanel{};

/// Model-space positions of every bone of kHumanoidBones in the rest pose, in the rig's order.
std::array<Vector3, kHumanoidBones.size()> HumanoidRestPositions();
/// Index of a bone in kHumanoidBones (and in the meshes' boneNames), or -1 when unknown.
int HumanoidBoneIndex(std::string_view bone);

/// A field player: short sleeves, bare forearms and hands. Built once a process and shared by every
/// field player, which draw it with their own materials and bones (one GPU copy for all); copy it
/// to change it.
std::shared_ptr<Mesh> BuildFieldPlayer();
/// A goalkeeper: long sleeves and big gloves (the gloves are the details slot). Shared likewise.
std::shared_ptr<Mesh> BuildGoalkeeper();

}  // namespace engine
