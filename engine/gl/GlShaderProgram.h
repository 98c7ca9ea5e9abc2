#pragma once
// A linked GLSL program and the uniforms it declares. Compile and link failures go to the log
// with the program's name and the driver's own message, and no program is made.
//
// Uniforms are written by name through glProgramUniform*, so the program need not be in use, and
// each setter converts to the type the program declared (a Vec4 fills a vec3 with its xyz, an
// int fills a float). Naming a uniform the program lacks does nothing: the GLSL compiler drops
// unused ones, so callers may set more than a given program reads.

#include "engine/math/Types.h"

#include <epoxy/gl.h>

#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <unordered_map>

namespace sc {

struct GlShaderStage {
  GLenum type = GL_VERTEX_SHADER;
  std::string source;
};

class GlShaderProgram {
 public:
  static std::optional<GlShaderProgram> build(std::string_view name, std::span<const GlShaderStage> stages);

  GlShaderProgram(GlShaderProgram&& other) noexcept;
  GlShaderProgram& operator=(GlShaderProgram&& other) noexcept;
  GlShaderProgram(const GlShaderProgram&) = delete;
  GlShaderProgram& operator=(const GlShaderProgram&) = delete;
  ~GlShaderProgram();

  GLuint id() const { return id_; }
  const std::string& name() const { return name_; }
  void use() const { glUseProgram(id_); }

  bool hasUniform(std::string_view name) const { return uniforms_.find(name) != uniforms_.end(); }
  // The declared type (GL_FLOAT_VEC3, GL_SAMPLER_2D, ...); 0 when the program has no such uniform.
  GLenum uniformType(std::string_view name) const;

  void setInt(std::string_view name, int value) const;
  void setFloat(std::string_view name, float value) const;
  void setVector(std::string_view name, const Vec4& value) const;
  void setVector(std::string_view name, const Vec3& value) const { setVector(name, Vec4(value, 0.0f)); }
  void setColor(std::string_view name, const Color& c) const { setVector(name, Vec4(c.r, c.g, c.b, c.a)); }
  // Fills a mat4, or the upper-left part of a mat3.
  void setMatrix(std::string_view name, const Mat4& value) const;

  // The index of a shader storage block, or -1 when the program has none of that name.
  GLint storageBlockIndex(std::string_view name) const;
  void bindStorageBlock(GLuint blockIndex, GLuint binding) const;

 private:
  struct Uniform {
    GLint location = -1;
    GLenum type = 0;
  };
  struct NameHash {
    using is_transparent = void;
    std::size_t operator()(std::string_view name) const { return std::hash<std::string_view>{}(name); }
  };

  GlShaderProgram(GLuint id, std::string name);
  void readUniforms();
  const Uniform* find(std::string_view name) const;

  GLuint id_ = 0;
  std::string name_;
  std::unordered_map<std::string, Uniform, NameHash, std::equal_to<>> uniforms_;
};

}  // namespace sc
