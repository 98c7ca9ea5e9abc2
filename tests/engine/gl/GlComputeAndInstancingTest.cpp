/*
 * Runs compute kernels and indirect instanced draws on a real GL context and checks what comes
 * back, as buffer data or as pixels. Kernel source is added to ShaderLibrary under a name, the
 * render system makes a kernel by that name, uniforms and buffers are bound by their GLSL names,
 * and dispatch runs it. The drawing tests hand a buffer of per-instance records to the renderer
 * and count separate green blobs in the next frame, so instances must neither touch nor leave the
 * view.
 */
#include "engine/core/Log.h"
#include "engine/gl/ShaderLibrary.h"
#include "engine/render/ComputeBuffer.h"
#include "engine/render/IndirectInstancedDraw.h"
#include "tests/engine/gl/GlSceneFixture.h"

#include <glm/ext/matrix_transform.hpp>
#include <gtest/gtest.h>

#include <vector>

namespace sc::gl_test {
namespace {

// y = x * scale + offset.x, over the first `count` values.
constexpr const char* kScaleKernel = R"(
layout(local_size_x = 64) in;
layout(std430) buffer values { float data[]; };
uniform float scale;
uniform vec4 offset;
uniform int count;
void main() {
  uint i = gl_GlobalInvocationID.x;
  if (i >= uint(count)) return;
  data[i] = data[i] * scale + offset.x;
}
)";

// Lays instance i out on a grid of `columns`, `spacing` apart, tinted by its place.
constexpr const char* kGridKernel = R"(
layout(local_size_x = 8) in;
struct InstanceTransform { mat4 localToWorld; vec4 color; };
layout(std430) buffer instances { InstanceTransform records[]; };
uniform int count;
uniform int columns;
uniform float spacing;
void main() {
  uint i = gl_GlobalInvocationID.x;
  if (i >= uint(count)) return;
  vec3 at = vec3(float(int(i) % columns) * spacing, float(int(i) / columns) * spacing, 0.0);
  records[i].localToWorld = mat4(1.0);
  records[i].localToWorld[3] = vec4(at, 1.0);
  records[i].color = vec4(0.0, 1.0, 0.0, 1.0);
}
)";

class GlComputeTest : public GlSceneTest {
 protected:
  ShaderLibrary& shaders() { return world->system<ShaderLibrary>(); }
};

TEST_F(GlComputeTest, AKernelTransformsABufferAsTheCpuDoes) {
  shaders().addKernel("Scale", kScaleKernel);
  std::unique_ptr<ComputeKernel> kernel = render().createKernel("Scale");
  ASSERT_TRUE(kernel->available());

  constexpr int kCount = 1000;
  std::vector<float> input(kCount);
  for (int i = 0; i < kCount; ++i) input[i] = 0.37f * static_cast<float>(i) - 120.0f;
  // The 24 spare elements match the dispatch, which works in whole groups of 64: 1000 / 64 + 1 =
  // 16 groups make 1024 invocations. The last 24 fail the kernel's `count` test and write nothing.
  auto buffer = std::make_shared<ComputeBuffer>(kCount + 24, 4, "values");
  ASSERT_TRUE(buffer->setData(input));
  kernel->setFloat("scale", 1.5f);
  kernel->setVector("offset", {2.0f, 0.0f, 0.0f, 0.0f});
  kernel->setInt("count", kCount);
  kernel->setBuffer("values", buffer);
  const std::uint64_t before = buffer->revision();
  ASSERT_TRUE(kernel->dispatch(kCount / 64 + 1));

  EXPECT_GT(buffer->revision(), before);
  const std::vector<float> output = buffer->data<float>();
  for (int i = 0; i < kCount; ++i) ASSERT_FLOAT_EQ(output[i], input[i] * 1.5f + 2.0f) << "element " << i;
  EXPECT_EQ(output[kCount], 0.0f) << "past `count` the kernel leaves the buffer alone";
}

// createKernel returns an object even when the source does not compile or the name is unknown;
// available() reports the failure and the log gives the reason.
TEST_F(GlComputeTest, KernelsThatCannotRunAreUnavailableAndSaySo) {
  log::Capture logged;
  shaders().addKernel("Broken", "layout(local_size_x = 1) in; void main() { undeclared = 1; }");
  EXPECT_FALSE(render().createKernel("Broken")->available());
  EXPECT_TRUE(logged.contains("compute shader of 'Broken' does not compile"));
  EXPECT_FALSE(render().createKernel("CSMain")->available());
  EXPECT_TRUE(logged.contains("no compute kernel 'CSMain'"));
}

TEST_F(GlComputeTest, ABindingThatNamesNoBufferIsReportedOnce) {
  shaders().addKernel("Scale", kScaleKernel);
  std::unique_ptr<ComputeKernel> kernel = render().createKernel("Scale");
  // `count` is left unset, and GL uniforms start at zero, so the 64 invocations return before they
  // index this buffer of 4 elements.
  kernel->setBuffer("values", std::make_shared<ComputeBuffer>(4, 4));
  kernel->setBuffer("fishBuffer", std::make_shared<ComputeBuffer>(4, 4));
  // Capturing starts after both setBuffer calls, so the one counted line comes from the
  // dispatches, which still succeed.
  log::Capture logged;
  EXPECT_TRUE(kernel->dispatch(1));
  EXPECT_TRUE(kernel->dispatch(1));
  EXPECT_EQ(logged.count("has no buffer named 'fishBuffer'"), 1);
}

class GlInstancingTest : public GlSceneTest {
 protected:
  // An orthographic camera over the xy plane, 4 units across and 4 * 16 / 9 high.
  Camera& overhead() {
    Camera& view = camera({1.5f, 2.0f, -10.0f}, {1.5f, 2.0f, 0.0f}, kBlue);
    view.setOrthographic(true);
    // The size is half the view's height, about 3.56. Centred on (1.5, 2), the view covers x from
    // -0.5 to 3.5 and y from about -1.56 to 5.56, at 22.5 pixels a unit.
    view.setOrthographicSize(4.0f * 16.0f / 9.0f / 2.0f);
    return view;
  }

  // Must be called before drawn(), whose world step renders the frame that is read back. The boxes
  // are 0.5 wide, about 11 pixels, which leaves background between places 1 unit apart.
  void drawInstances(std::shared_ptr<ComputeBuffer> instances, int count, std::shared_ptr<Material> look) {
    IndirectInstancedDraw request;
    request.mesh = std::make_shared<Mesh>(Mesh::box(Vec3(0.5f)));
    request.material = std::move(look);
    request.instances = std::move(instances);
    request.instanceCount = count;
    request.bounds = Bounds{Vec3(0.0f), Vec3(100.0f)};
    render().drawInstancedIndirect(request);
  }

  static bool green(Rgb c) { return c.g > 200 && c.b < 50; }
};

TEST_F(GlInstancingTest, EveryInstanceOfTheBufferIsDrawnWhereItsRecordSays) {
  overhead();
  constexpr int kCount = 11;
  std::vector<InstanceTransform> records(12);
  for (int i = 0; i < 12; ++i) {
    // Four to a row: record 10 lands at (2, 3) and record 11 at (3, 3). That last place is inside
    // the view, so drawing it by mistake would add a twelfth blob.
    records[i].localToWorld = glm::translate(Mat4(1.0f), Vec3(float(i % 4), float(i / 4) * 1.5f, 0.0f));
    records[i].color = Color(0.0f, 1.0f, 0.0f);
  }
  auto buffer = std::make_shared<ComputeBuffer>(12, static_cast<int>(sizeof(InstanceTransform)));
  buffer->setData(records);
  drawInstances(buffer, kCount, material(Color::white(), "Unlit"));
  EXPECT_EQ(countBlobs(drawn(), green), kCount) << "the twelfth record is past the count";
}

TEST_F(GlInstancingTest, InstancesAKernelPlacedAreDrawnFromTheGpuCopy) {
  overhead();
  world->system<ShaderLibrary>().addKernel("Grid", kGridKernel);
  std::unique_ptr<ComputeKernel> kernel = render().createKernel("Grid");
  constexpr int kCount = 9;
  // The kernel fills these records; nothing is set from the processor. Its struct of a mat4 and a
  // vec4 takes 80 bytes in std430, and InstanceTransform must have the same layout.
  auto buffer = std::make_shared<ComputeBuffer>(kCount, static_cast<int>(sizeof(InstanceTransform)));
  kernel->setBuffer("instances", buffer);
  kernel->setInt("count", kCount);
  kernel->setInt("columns", 3);
  kernel->setFloat("spacing", 1.5f);
  ASSERT_TRUE(kernel->dispatch(2));
  // Record 4 has column 4 % 3 = 1 and row 4 / 3 = 1, hence x = 1 * 1.5.
  EXPECT_FLOAT_EQ(buffer->data<InstanceTransform>()[4].localToWorld[3].x, 1.5f);

  drawInstances(buffer, kCount, material(Color::white(), "Unlit"));
  EXPECT_EQ(countBlobs(drawn(), green), kCount);
}

// A placement of its own, picked by the material's shader, reading the material's uniforms; lit.
TEST_F(GlInstancingTest, AMaterialShaderCanBringItsOwnPlacement) {
  overhead();
  sun(kForward);
  // The name is the one the material below gives as its shader. An instance takes four floats, so
  // instance 3 reads floats 12 to 15, place (2, 2, 0) and green 1, and the material's offset moves
  // it to (2.5, 2.5, 0).
  world->system<ShaderLibrary>().addPlacement("Test/Packed", R"(
layout(std430, binding = 0) readonly buffer Spots { float spots[]; };
uniform vec4 offsetPosition;
void placeInstance(uint index, inout vec3 position, inout vec3 normal, inout vec4 color) {
  uint at = index * 4u;
  position += vec3(spots[at], spots[at + 1u], spots[at + 2u]) + offsetPosition.xyz;
  color = vec4(0.0, spots[at + 3u], 0.0, 1.0);
}
)");
  struct Spot {
    float x, y, z, green;
  };
  const std::vector<Spot> spots = {{0, 0, 0, 1}, {2, 0, 0, 1}, {0, 2, 0, 1}, {2, 2, 0, 1}, {1, 4, 0, 0}};
  auto buffer = std::make_shared<ComputeBuffer>(5, static_cast<int>(sizeof(Spot)));
  ASSERT_TRUE(buffer->setData(spots));
  auto look = material(Color::white(), "Test/Packed");
  look->properties().setVector("offsetPosition", {0.5f, 0.5f, 0.0f, 0.0f});
  drawInstances(buffer, 5, look);
  const TextureImage image = drawn();
  EXPECT_EQ(countBlobs(image, green), 4) << "the fifth instance is black";
  EXPECT_EQ(countBlobs(image, [](Rgb c) { return brightness(c) < 30; }), 1);
}

}  // namespace
}  // namespace sc::gl_test
