#pragma once
// A world with a portrait screen and helpers to build interface elements and touch them, one
// frame per pointer action.

#include "engine/core/World.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiEventSystem.h"

#include <gtest/gtest.h>

#include <string>

namespace sc::testing {

class UiTestWorld : public ::testing::Test {
 protected:
  static constexpr float kFrame = 1.0f / 60.0f;

  UiTestWorld() { world.input().setScreenSize({1080.0f, 1920.0f}); }

  Canvas& makeCanvas(std::string name = "Canvas", int sortOrder = 0) {
    Canvas& canvas = world.createObject(std::move(name)).addComponent<Canvas>();
    canvas.setSortOrder(sortOrder);
    return canvas;
  }

  // An element placed by its lower-left corner inside its parent, in the parent's units.
  static RectTransform& makeElement(RectTransform& parent, std::string name, Rect area) {
    RectTransform& rect = parent.addChild(std::move(name));
    rect.setAnchors({0.0f, 0.0f}, {0.0f, 0.0f});
    rect.setPivot({0.0f, 0.0f});
    rect.setSizeDelta({area.width, area.height});
    rect.setAnchoredPosition({area.x, area.y});
    return rect;
  }

  static RectTransform& makeImage(RectTransform& parent, std::string name, Rect area) {
    RectTransform& rect = makeElement(parent, std::move(name), area);
    rect.gameObject().addComponent<Image>();
    return rect;
  }

  UiEventSystem& events() { return world.system<UiEventSystem>(); }

  void frame() { world.step(kFrame); }
  void press(Vec2 at) {
    world.input().queuePointerDown(at);
    frame();
  }
  void moveTo(Vec2 to) {
    world.input().queuePointerMove(to);
    frame();
  }
  void release() {
    world.input().queuePointerUp();
    frame();
  }
  void tap(Vec2 at) {
    press(at);
    release();
  }

  World world;
};

}  // namespace sc::testing
