/*
 * Tracks live renderers by registering each in the constructor and removing it in the destructor,
 * and replaces shared materials with private copies on first request.
 */
#include "engine/render/Renderer.h"

#include "engine/render/Registry.h"

namespace engine {

Renderer::Renderer() { Registry<Renderer>::Add(this); }

Renderer::~Renderer() { Registry<Renderer>::Remove(this); }

const std::vector<Renderer*>& Renderer::All() { return Registry<Renderer>::All(); }

void Renderer::SetSharedMaterials(std::vector<std::shared_ptr<Material>> materials) {
  materials_ = std::move(materials);
  ownsMaterials_ = false;
}

const std::vector<std::shared_ptr<Material>>& Renderer::materials() {
  if (ownsMaterials_) return materials_;
  // A null slot becomes a default Material, so after this no entry is null.
  for (auto& m : materials_) m = std::make_shared<Material>(m ? *m : Material());
  ownsMaterials_ = true;
  return materials_;
}

Material* Renderer::material() {
  const auto& own = materials();
  return own.empty() ? nullptr : own.front().get();
}

}  // namespace engine
