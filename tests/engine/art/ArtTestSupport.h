/*
 * Gives the art tests a mesh check that reports the first fault it meets, with the mesh's name and
 * the index, and a temporary folder that lives as long as its object. The check goes from sizes to
 * contents, because each later step reads arrays whose lengths an earlier one has confirmed.
 */
#pragma once
// Shared pieces of the art kit's tests: the checks every mesh must pass and a scratch folder.

#include "engine/render/Mesh.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <string>

namespace sc::art_test {

// Indices in range and whole triangles, per-vertex arrays complete, unit normals, and every
// triangle facing the way its corners' normals say (clockwise seen from outside).
inline ::testing::AssertionResult isWellFormed(const Mesh& mesh) {
  const auto& v = mesh.vertices();
  const auto& n = mesh.normals();
  const auto& idx = mesh.indices();
  // An empty mesh has to be refused here, since the loops below would have nothing to object to.
  if (v.empty() || idx.empty()) return ::testing::AssertionFailure() << mesh.name() << " is empty";
  if (idx.size() % 3 != 0) return ::testing::AssertionFailure() << mesh.name() << " has a partial triangle";
  if (n.size() != v.size() || mesh.colors().size() != v.size() || mesh.uvs().size() != v.size())
    return ::testing::AssertionFailure() << mesh.name() << " lacks normals, colours or uvs for some vertices";
  for (std::size_t i = 0; i < n.size(); ++i)
    if (std::abs(glm::length(n[i]) - 1.0f) > 1e-3f)
      return ::testing::AssertionFailure() << mesh.name() << " normal " << i << " has length " << glm::length(n[i]);
  for (std::size_t t = 0; t < idx.size(); t += 3) {
    // Must come before the cross product, which reads the vertices at these indices.
    if (std::max({idx[t], idx[t + 1], idx[t + 2]}) >= v.size())
      return ::testing::AssertionFailure() << mesh.name() << " triangle " << t / 3 << " indexes past the vertices";
    // Its length is twice the triangle's area and its direction is the side the triangle faces.
    // Corners (0,0,0), (0,1,0), (1,0,0) give (0,0,-1), so the front is towards negative z.
    const Vec3 face = glm::cross(v[idx[t + 1]] - v[idx[t]], v[idx[t + 2]] - v[idx[t]]);
    if (glm::length(face) <= 0.0f) return ::testing::AssertionFailure() << mesh.name() << " triangle " << t / 3 << " has no area";
    // The three normals are added up, so on a rounded shape a single corner may lean away as long
    // as the sum agrees with the face.
    if (glm::dot(face, n[idx[t]] + n[idx[t + 1]] + n[idx[t + 2]]) <= 0.0f)
      return ::testing::AssertionFailure() << mesh.name() << " triangle " << t / 3 << " faces away from its normals";
  }
  return ::testing::AssertionSuccess();
}

class TempFolder {
 public:
  TempFolder() {
    std::string pattern = (std::filesystem::temp_directory_path() / "shoalcast-art-XXXXXX").string();
    // mkdtemp writes the real name over the X's in pattern, so the path is taken from it after the
    // call. On failure the path stays empty.
    path_ = mkdtemp(pattern.data()) ? std::filesystem::path(pattern) : std::filesystem::path();
  }
  ~TempFolder() {
    // Passing an error code keeps remove_all from throwing out of the destructor.
    std::error_code ignored;
    if (!path_.empty()) std::filesystem::remove_all(path_, ignored);
  }
  // A copy would delete the folder while the other object still uses it.
  TempFolder(const TempFolder&) = delete;
  TempFolder& operator=(const TempFolder&) = delete;

  const std::filesystem::path& path() const { return path_; }

 private:
  std::filesystem::path path_;
};

}  // namespace sc::art_test
