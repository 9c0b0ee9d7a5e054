/*
 * Stores a material's properties in four small tables of name and value pairs, one per kind, all
 * served by the same templates. Setters go through Put or PlacementOf, which keep each name at
 * most once per table; getters go through Get, which falls back without adding an entry. Comparing
 * two materials relies on those unique names.
 */
#include "engine/render/Material.h"

#include <algorithm>

namespace engine {
namespace {

// Materials carry a handful of properties: a linear scan beats hashing and never allocates.
template <class Table>
auto* Find(Table& table, std::string_view name) {
  auto it = std::find_if(table.begin(), table.end(), [name](const auto& entry) { return entry.first == name; });
  // Points into the vector, so it holds only until an entry is added to that table.
  return it == table.end() ? nullptr : &it->second;
}

template <class Table, class T>
void Put(Table& table, std::string_view name, T value) {
  if (auto* slot = Find(table, name)) {
    *slot = std::move(value);
    return;
  }
  table.emplace_back(std::string(name), std::move(value));
}

template <class Table, class T>
T Get(const Table& table, std::string_view name, T fallback) {
  // Returns a copy, so the result stays valid when the table later grows.
  const auto* slot = Find(table, name);
  return slot ? *slot : fallback;
}

// The colours a palette carries per vertex, left out when comparing materials.
bool PaletteColor(std::string_view name) { return name == "_Color" || name == "_UnlitColor"; }

// The same names with the same values, in any order, apart from those `skip` leaves out.
template <class Table, class Skip>
bool SameEntries(const Table& a, const Table& b, Skip skip) {
  const auto kept = [&](const Table& t) { return std::count_if(t.begin(), t.end(), [&](const auto& e) { return !skip(e.first); }); };
  // With unique names and equal counts, checking a's entries against b is enough: b cannot hold an
  // extra one. Without this, {x} would match {x, y}.
  if (kept(a) != kept(b)) return false;
  return std::all_of(a.begin(), a.end(), [&](const auto& entry) {
    if (skip(entry.first)) return true;
    const auto* other = Find(b, entry.first);
    return other && *other == entry.second;
  });
}

bool Never(std::string_view) { return false; }

}  // namespace

// shaderName_ is declared before shader_, so it is already filled when the lookup reads it; the
// parameter has been moved from by then.
Material::Material(std::string shaderName) : shaderName_(std::move(shaderName)), shader_(&FindShader(shaderName_)) {}

void Material::SetShader(std::string name) {
  shaderName_ = std::move(name);
  shader_ = &FindShader(shaderName_);
}

void Material::SetColor(std::string_view property, Color value) { Put(colors_, property, value); }

Color Material::GetColor(std::string_view property, Color fallback) const { return Get(colors_, property, fallback); }

void Material::SetFloat(std::string_view property, float value) { Put(floats_, property, value); }

float Material::GetFloat(std::string_view property, float fallback) const { return Get(floats_, property, fallback); }

void Material::SetTexture(std::string_view property, std::shared_ptr<Texture> texture) {
  Put(textures_, property, std::move(texture));
}

std::shared_ptr<Texture> Material::GetTexture(std::string_view property) const {
  return Get(textures_, property, std::shared_ptr<Texture>());
}

Material::Placement& Material::PlacementOf(std::string_view property) {
  if (Placement* p = Find(placements_, property)) return *p;
  // The reference is good only until another new name is added, so callers write through it at
  // once.
  return placements_.emplace_back(std::string(property), Placement{}).second;
}

void Material::SetTextureOffset(std::string_view property, Vector2 offset) { PlacementOf(property).offset = offset; }

Vector2 Material::GetTextureOffset(std::string_view property) const { return Get(placements_, property, Placement{}).offset; }

void Material::SetTextureScale(std::string_view property, Vector2 scale) { PlacementOf(property).scale = scale; }

Vector2 Material::GetTextureScale(std::string_view property) const { return Get(placements_, property, Placement{}).scale; }

bool Material::DiffersOnlyInColors(const Material& other) const {
  // Textures match by pointer, not by content. A property set to its default value still differs
  // from one never set, since the entry counts differ.
  return shader_ == other.shader_ && SameEntries(colors_, other.colors_, PaletteColor) &&
         SameEntries(floats_, other.floats_, Never) && SameEntries(textures_, other.textures_, Never) &&
         SameEntries(placements_, other.placements_, Never);
}

bool Material::HasProperty(std::string_view property) const {
  return Find(colors_, property) || Find(floats_, property) || Find(textures_, property) || Find(placements_, property);
}

}  // namespace engine
