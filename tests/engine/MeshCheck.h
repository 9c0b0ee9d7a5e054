#pragma once
// Invariants every generated mesh must hold, shared by the model tests.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <vector>

#include "engine/render/Mesh.h"

namespace models_test {

struct Bounds {
  engine::Vector3 min{1e9f};
  engine::Vector3 max{-1e9f};
  engine::Vector3 Size() const { return max - min; }
};

inline Bounds BoundsOf(const engine::Mesh& mesh) {
  Bounds b;
  for (const engine::Vector3& p : mesh.positions) {
    b.min = glm::min(b.min, p);
    b.max = glm::max(b.max, p);
  }
  return b;
}

// Attribute arrays agree, every vertex is used, indices are whole triangles in range, submeshes tile the index list,
// normals are unit, and every triangle winds counter-clockwise as seen from the side its normals
// face on the left-handed screen (its right-hand cross product opposes them).
inline void ExpectValidMesh(const engine::Mesh& mesh) {
  SCOPED_TRACE(mesh.name);
  const size_t n = mesh.positions.size();
  ASSERT_GT(n, 0u);
  ASSERT_EQ(mesh.normals.size(), n);
  ASSERT_EQ(mesh.uvs.size(), n);
  ASSERT_TRUE(mesh.colors.empty() || mesh.colors.size() == n);
  ASSERT_TRUE(mesh.boneIndices.empty() || mesh.boneIndices.size() == n);
  ASSERT_EQ(mesh.indices.size() % 3, 0u);
  ASSERT_FALSE(mesh.subMeshes.empty());

  uint32_t next = 0;
  for (const engine::SubMesh& s : mesh.subMeshes) {
    EXPECT_EQ(s.firstIndex, next);
    EXPECT_EQ(s.indexCount % 3, 0u);
    next = s.firstIndex + s.indexCount;
  }
  EXPECT_EQ(next, mesh.indices.size());

  std::vector<bool> used(n, false);
  for (uint32_t i : mesh.indices) {
    ASSERT_LT(i, n);
    used[i] = true;
  }
  EXPECT_EQ(std::count(used.begin(), used.end(), false), 0) << "vertices no triangle uses";
  for (const engine::Vector3& normal : mesh.normals) ASSERT_NEAR(glm::length(normal), 1.0f, 1e-3f);

  int wrong = 0;
  int degenerate = 0;
  for (size_t t = 0; t < mesh.indices.size(); t += 3) {
    const uint32_t a = mesh.indices[t], b = mesh.indices[t + 1], c = mesh.indices[t + 2];
    const engine::Vector3 face = glm::cross(mesh.positions[b] - mesh.positions[a], mesh.positions[c] - mesh.positions[a]);
    if (glm::length(face) < 1e-9f) {
      ++degenerate;
      continue;
    }
    const engine::Vector3 normal = mesh.normals[a] + mesh.normals[b] + mesh.normals[c];
    if (glm::dot(face, normal) >= 0) ++wrong;
  }
  EXPECT_EQ(wrong, 0) << "triangles wound against their normals";
  EXPECT_EQ(degenerate, 0) << "zero-area triangles";
}

}  // namespace models_test
