/*
 * Turns GLSL source into a linked program and writes its uniforms by name. build() compiles each
 * stage, links them, drops the shader objects and reads the active uniforms into a table of
 * location and type; a failure on the way returns nothing. The setters look a name up in that
 * table and choose the GL call from the declared type, handing the value on from int to float to
 * vector where the types differ. The object owns the GL program, so a context must be current when
 * it is destroyed.
 */
#include "engine/gl/GlShaderProgram.h"

#include "engine/core/Log.h"

#include <glm/gtc/type_ptr.hpp>

#include <utility>
#include <vector>

namespace sc {

namespace {

std::string_view stageName(GLenum type) {
  switch (type) {
    case GL_VERTEX_SHADER:
      return "vertex";
    case GL_FRAGMENT_SHADER:
      return "fragment";
    case GL_COMPUTE_SHADER:
      return "compute";
    default:
      return "shader";
  }
}

// The length GL reports counts the terminator and is 0 when there is no log. Asking for at least
// one character keeps the buffer usable, and returning through c_str() cuts the text at its first
// NUL.
std::string shaderLog(GLuint shader) {
  GLint length = 0;
  glGetShaderiv(shader, GL_INFO_LOG_LENGTH, &length);
  std::string text(static_cast<std::size_t>(std::max(length, 1)), '\0');
  glGetShaderInfoLog(shader, length, nullptr, text.data());
  return text.c_str();
}

std::string programLog(GLuint program) {
  GLint length = 0;
  glGetProgramiv(program, GL_INFO_LOG_LENGTH, &length);
  std::string text(static_cast<std::size_t>(std::max(length, 1)), '\0');
  glGetProgramInfoLog(program, length, nullptr, text.data());
  return text.c_str();
}

// Gives 0 on failure, which GL never uses as a shader's name. The log has to be read before the
// shader is deleted.
GLuint compile(std::string_view programName, const GlShaderStage& stage) {
  const GLuint shader = glCreateShader(stage.type);
  const char* source = stage.source.c_str();
  glShaderSource(shader, 1, &source, nullptr);
  glCompileShader(shader);
  GLint ok = GL_FALSE;
  glGetShaderiv(shader, GL_COMPILE_STATUS, &ok);
  if (ok != GL_TRUE) {
    log::error("error: the {} shader of '{}' does not compile: {}", stageName(stage.type), programName, shaderLog(shader));
    glDeleteShader(shader);
    return 0;
  }
  return shader;
}

// A sampler's value is its texture unit, so it is set by the integer call.
bool isIntegerType(GLenum type) {
  switch (type) {
    case GL_INT:
    case GL_UNSIGNED_INT:
    case GL_BOOL:
    case GL_SAMPLER_2D:
    case GL_SAMPLER_2D_SHADOW:
    case GL_SAMPLER_CUBE:
      return true;
    default:
      return false;
  }
}

}  // namespace

std::optional<GlShaderProgram> GlShaderProgram::build(std::string_view name, std::span<const GlShaderStage> stages) {
  std::vector<GLuint> shaders;
  bool compiled = true;
  // There is no early exit: a broken vertex stage does not hide the errors of the fragment stage
  // after it.
  for (const GlShaderStage& stage : stages) {
    const GLuint shader = compile(name, stage);
    compiled = compiled && shader != 0;
    if (shader) shaders.push_back(shader);
  }
  if (!compiled || shaders.empty()) {
    for (GLuint shader : shaders) glDeleteShader(shader);
    return std::nullopt;
  }
  const GLuint program = glCreateProgram();
  for (GLuint shader : shaders) glAttachShader(program, shader);
  glLinkProgram(program);
  // Deleting an attached shader only marks it, so detaching first lets it go at once; the linked
  // program keeps its own code.
  for (GLuint shader : shaders) {
    glDetachShader(program, shader);
    glDeleteShader(shader);
  }
  GLint linked = GL_FALSE;
  glGetProgramiv(program, GL_LINK_STATUS, &linked);
  if (linked != GL_TRUE) {
    log::error("error: the shaders of '{}' do not link: {}", name, programLog(program));
    glDeleteProgram(program);
    return std::nullopt;
  }
  GlShaderProgram built(program, std::string(name));
  built.readUniforms();
  return built;
}

GlShaderProgram::GlShaderProgram(GLuint id, std::string name) : id_(id), name_(std::move(name)) {}

// The source is left with id 0, which its destructor skips, so the program is deleted once.
GlShaderProgram::GlShaderProgram(GlShaderProgram&& other) noexcept
    : id_(std::exchange(other.id_, 0)), name_(std::move(other.name_)), uniforms_(std::move(other.uniforms_)) {}

GlShaderProgram& GlShaderProgram::operator=(GlShaderProgram&& other) noexcept {
  // Assigning to itself would otherwise delete the program and then keep its dead id.
  if (this != &other) {
    if (id_) glDeleteProgram(id_);
    id_ = std::exchange(other.id_, 0);
    name_ = std::move(other.name_);
    uniforms_ = std::move(other.uniforms_);
  }
  return *this;
}

GlShaderProgram::~GlShaderProgram() {
  if (id_) glDeleteProgram(id_);
}

void GlShaderProgram::readUniforms() {
  GLint count = 0;
  glGetProgramInterfaceiv(id_, GL_UNIFORM, GL_ACTIVE_RESOURCES, &count);
  // This order fixes the order of the values read below: name length, type, location.
  const GLenum properties[] = {GL_NAME_LENGTH, GL_TYPE, GL_LOCATION};
  for (GLint i = 0; i < count; ++i) {
    GLint values[3] = {};
    glGetProgramResourceiv(id_, GL_UNIFORM, static_cast<GLuint>(i), 3, properties, 3, nullptr, values);
    // Members of storage blocks are listed too, without a location.
    if (values[2] < 0) continue;
    // The reported length includes the terminator: uFogOn reports 7, so the buffer holds 7
    // characters and is then cut to 6.
    std::string uniformName(static_cast<std::size_t>(values[0]), '\0');
    glGetProgramResourceName(id_, GL_UNIFORM, static_cast<GLuint>(i), values[0], nullptr, uniformName.data());
    uniformName.resize(uniformName.find('\0') == std::string::npos ? uniformName.size() : uniformName.find('\0'));
    // An array answers to its bare name as well as to its first element's.
    if (uniformName.ends_with("[0]")) uniformName.resize(uniformName.size() - 3);
    uniforms_[uniformName] = {values[2], static_cast<GLenum>(values[1])};
  }
}

// Looks up without building a std::string, as NameHash and equal_to<> are transparent.
const GlShaderProgram::Uniform* GlShaderProgram::find(std::string_view name) const {
  auto it = uniforms_.find(name);
  return it != uniforms_.end() ? &it->second : nullptr;
}

GLenum GlShaderProgram::uniformType(std::string_view name) const {
  const Uniform* u = find(name);
  return u ? u->type : 0;
}

void GlShaderProgram::setInt(std::string_view name, int value) const {
  const Uniform* u = find(name);
  if (!u) return;
  // A type outside the integer list goes through setFloat, so 3 reaches a float uniform as 3.0 and
  // a vec3 as (3, 0, 0).
  if (isIntegerType(u->type))
    glProgramUniform1i(id_, u->location, value);
  else
    setFloat(name, static_cast<float>(value));
}

void GlShaderProgram::setFloat(std::string_view name, float value) const {
  const Uniform* u = find(name);
  if (!u) return;
  // The cast drops the fraction: 2.7 is written as 2.
  if (isIntegerType(u->type))
    glProgramUniform1i(id_, u->location, static_cast<int>(value));
  else
    setVector(name, Vec4(value, 0.0f, 0.0f, 0.0f));
}

void GlShaderProgram::setVector(std::string_view name, const Vec4& v) const {
  const Uniform* u = find(name);
  if (!u) return;
  switch (u->type) {
    case GL_FLOAT:
      glProgramUniform1f(id_, u->location, v.x);
      break;
    case GL_FLOAT_VEC2:
      glProgramUniform2f(id_, u->location, v.x, v.y);
      break;
    case GL_FLOAT_VEC3:
      glProgramUniform3f(id_, u->location, v.x, v.y, v.z);
      break;
    case GL_FLOAT_VEC4:
      glProgramUniform4f(id_, u->location, v.x, v.y, v.z, v.w);
      break;
    case GL_INT:
    case GL_BOOL:
      glProgramUniform1i(id_, u->location, static_cast<int>(v.x));
      break;
    // Samplers and matrices land here and keep the value they had.
    default:
      break;
  }
}

void GlShaderProgram::setMatrix(std::string_view name, const Mat4& value) const {
  const Uniform* u = find(name);
  if (!u) return;
  if (u->type == GL_FLOAT_MAT4) {
    glProgramUniformMatrix4fv(id_, u->location, 1, GL_FALSE, glm::value_ptr(value));
  } else if (u->type == GL_FLOAT_MAT3) {
    const glm::mat3 upperLeft(value);
    glProgramUniformMatrix3fv(id_, u->location, 1, GL_FALSE, glm::value_ptr(upperLeft));
  }
}

GLint GlShaderProgram::storageBlockIndex(std::string_view name) const {
  // A string_view need not end in a NUL, which the GL call relies on, hence the copy.
  const std::string terminated(name);
  const GLuint index = glGetProgramResourceIndex(id_, GL_SHADER_STORAGE_BLOCK, terminated.c_str());
  return index == GL_INVALID_INDEX ? -1 : static_cast<GLint>(index);
}

void GlShaderProgram::bindStorageBlock(GLuint blockIndex, GLuint binding) const {
  glShaderStorageBlockBinding(id_, blockIndex, binding);
}

}  // namespace sc
