/*
 * Registers each light for its whole lifetime; main() searches that registry and passes over
 * lights that are disabled or on inactive objects.
 */
#include "engine/render/Light.h"

#include "engine/core/GameObject.h"
#include "engine/render/Registry.h"

namespace engine {

Light::Light() { Registry<Light>::Add(this); }

Light::~Light() { Registry<Light>::Remove(this); }

Light* Light::main() {
  for (Light* l : Registry<Light>::All()) {
    if (l->isActiveAndEnabled()) return l;
  }
  return nullptr;
}

Vector3 Light::direction() const { return transform().forward(); }

}  // namespace engine
