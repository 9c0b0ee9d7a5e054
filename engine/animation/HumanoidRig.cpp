/*
 * Builds the bone objects in table order, finding each parent by name below the root, so a parent
 * must come before its children in the table.
 */
#include "engine/animation/HumanoidRig.h"

#include <string>

#include "engine/core/Scene.h"

namespace engine {

Transform& BuildHumanoidRig(GameObject& root) {
  Scene& scene = root.scene();
  for (const HumanoidBone& bone : kHumanoidBones) {
    Transform* parent = bone.parent.empty() ? &root.transform() : root.transform().FindDeep(bone.parent);
    GameObject& b = scene.CreateGameObject(std::string(bone.name), parent);
    b.transform().SetLocalPosition(bone.restOffset);
  }
  return *root.transform().Find("Bip001");
}

}  // namespace engine
