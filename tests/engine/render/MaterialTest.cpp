/*
 * Checks how materials store named properties, choose a render queue, merge overrides and are
 * shared between mesh renderers. Reads of unset names return a fallback, so the first test reads
 * before and after writing. The renderer test gives two renderers one shared material, then asks
 * one of them for its own copy and changes that, to show that the other renderer is unaffected.
 */
#include "engine/core/World.h"
#include "engine/render/Material.h"
#include "engine/render/MeshRenderer.h"

#include <gtest/gtest.h>

#include <memory>

namespace sc {
namespace {

TEST(Material, UnsetPropertiesReadAsTheirFallbacks) {
  Material material("Lit");
  EXPECT_EQ(material.color("_BaseColor"), Color::white());
  EXPECT_EQ(material.color("_BaseColor", Color::black()), Color::black());
  EXPECT_FLOAT_EQ(material.floatValue("_Smoothness"), 0.0f);
  EXPECT_EQ(material.texture("_MainTex"), "");
  EXPECT_EQ(material.properties().vector("_Offset"), Vec4(0.0f));
  EXPECT_FALSE(material.properties().hasColor("_BaseColor"));

  material.setColor("_BaseColor", {0.2f, 0.4f, 0.6f});
  // The second write replaces the first, which is why the colour count at the end is 1 and not 2.
  material.setColor("_BaseColor", {0.1f, 0.1f, 0.1f});
  material.setFloat("_Smoothness", 0.7f);
  material.setTexture("_BaseMap", "Fish_Albedo");
  EXPECT_EQ(material.color("_BaseColor", Color::black()), Color(0.1f, 0.1f, 0.1f));
  EXPECT_FLOAT_EQ(material.floatValue("_Smoothness", 1.0f), 0.7f);
  EXPECT_EQ(material.texture("_BaseMap"), "Fish_Albedo");
  EXPECT_EQ(material.texture("_MainTex"), "") << "names are distinct even when they mean the same";
  EXPECT_EQ(material.properties().colors().size(), 1u);
}

TEST(Material, RenderQueueFollowsTransparencyUntilSet) {
  Material material;
  EXPECT_EQ(material.renderQueue(), Material::kOpaqueQueue);
  material.setTransparent(true);
  EXPECT_EQ(material.renderQueue(), Material::kTransparentQueue);
  // A queue set by hand outranks the transparency flag: it stays 3100 when the flag changes, until
  // useDefaultRenderQueue drops it.
  material.setRenderQueue(3100);
  material.setTransparent(false);
  EXPECT_EQ(material.renderQueue(), 3100);
  material.useDefaultRenderQueue();
  EXPECT_EQ(material.renderQueue(), Material::kOpaqueQueue);
}

TEST(Material, PropertyBlockOverridesMergeOverTheMaterials) {
  MaterialProperties base;
  base.setColor("_BaseColor", Color::black());
  base.setFloat("_Glow", 1.0f);
  MaterialProperties block;
  block.setColor("_BaseColor", Color(1, 0, 0));
  block.setTexture("_MainTex", "Rare");
  // Values in the block win and new names are added. _Glow is missing from the block, so it keeps
  // its 1.0.
  base.mergeFrom(block);
  EXPECT_EQ(base.color("_BaseColor"), Color(1, 0, 0));
  EXPECT_FLOAT_EQ(base.floatValue("_Glow"), 1.0f);
  EXPECT_EQ(base.texture("_MainTex"), "Rare");
  base.clear();
  EXPECT_TRUE(base.empty());
}

TEST(MeshRenderer, OwnMaterialIsCopiedOnceAndLeavesTheSharedOneAlone) {
  World world;
  auto shared = std::make_shared<Material>("Lit");
  shared->setColor("_BaseColor", Color::white());
  auto mesh = std::make_shared<Mesh>(Mesh::box());
  auto& first = world.createObject("A").addComponent<MeshRenderer>(mesh, shared);
  auto& second = world.createObject("B").addComponent<MeshRenderer>(mesh, shared);

  // The first call makes the copy and later calls return the same pointer, so changes made through
  // it are kept.
  Material* own = first.ownMaterial();
  own->setColor("_BaseColor", Color(0, 0, 1));
  EXPECT_EQ(first.ownMaterial(), own);
  EXPECT_EQ(shared->color("_BaseColor"), Color::white());
  EXPECT_EQ(second.material(), shared.get());

  first.setMaterial(shared);
  EXPECT_NE(first.ownMaterial(), shared.get()) << "a newly set material is shared again until copied";
  // With no material there is nothing to copy, so the result is null and callers must check for
  // it.
  EXPECT_EQ(MeshRenderer().ownMaterial(), nullptr);
}

}  // namespace
}  // namespace sc
