// The level progress bar: its goal of ten and the half-second fill towards each new step.

#include "core/GameController.h"
#include "core/Runtime.h"
#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/storage/AssetDatabase.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "goals/ProgressBar.h"

#include <gtest/gtest.h>

namespace {

using Brindle::Gameplay::GameController;
using Brindle::UI::ProgressBar;

// With a goal of ten, one step is worth 0.1 of the slider.
TEST(ProgressBarTest, TheGoalReadsZeroOfTenAndEachStepFillsTowardsItsShareInHalfASecond) {
  sc::World world;
  sc::AssetDatabase assets;
  Brindle::Gameplay::RuntimeBinding binding{world, assets};
  ProgressBar* bar = nullptr;
  {
    // The bar's references are assigned before the construction scope closes.
    sc::ConstructionScope scope(world);
    sc::GameObject& root = world.createObject("ProgressBar");
    bar = &root.addComponent<ProgressBar>();
    bar->_slider = root.addComponent<sc::Slider>();
    bar->_text = world.createObject("Text", &root.transform()).addComponent<sc::Text>();
    bar->_bar = root;
  }
  bar->SetGoal();
  EXPECT_EQ(bar->_text->text(), "0 / 10");
  EXPECT_FLOAT_EQ(bar->_slider->value(), ProgressBar::kEmptyValue);

  bar->AnimateProgress();
  EXPECT_EQ(bar->_text->text(), "1 / 10");
  // Ten frames are about 0.17 s, a third of the fill, so the value lies strictly between empty and
  // 0.1. Thirty more make about 0.67 s, past the half second, and the fill has stopped at its
  // share.
  for (int i = 0; i < 10; ++i) world.step(1.0f / 60.0f);
  EXPECT_GT(bar->_slider->value(), ProgressBar::kEmptyValue);
  EXPECT_LT(bar->_slider->value(), 0.1f);
  for (int i = 0; i < 30; ++i) world.step(1.0f / 60.0f);
  EXPECT_NEAR(bar->_slider->value(), 0.1f, 1e-4f);

  GameController::OnLevelComplete.raise();
  EXPECT_FALSE(bar->gameObject().activeSelf());
  // The bar has to hear this event while it is inactive, or it could not show itself again.
  GameController::OnLevelStarted.raise();
  EXPECT_TRUE(bar->gameObject().activeSelf());
  // Shut down by hand while the binding and the assets still exist.
  world.shutdown();
}

}  // namespace
