/*
 * Assembles the petting feature in code. registerPettingEffects stores builders in the world's
 * templates under fixed names, and each builder makes its objects when its name is instantiated.
 * addPetting puts the PetFishAction on the tank and the counter in the header. Names are the only
 * link between the two halves: PetFishAction and PetCircleButton ask for the effects and the info
 * page by the same constants used here.
 */
#include "fishtank/PettingSceneBuilder.h"

#include "engine/art/ArtLibrary.h"
#include "engine/art/Effects.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/core/World.h"
#include "engine/render/ParticleEffect.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "fishtank/BoidManager.h"
#include "fishtank/ExclamationMark.h"
#include "fishtank/FishTankPopupContent.h"
#include "fishtank/PetCircleButton.h"
#include "fishtank/PetFishAction.h"
#include "ui/localization/LocKeys.h"
#include "ui/localization/Translator.h"
#include "ui/widgets/ScreenWidgets.h"

#include <string>

namespace Kestrel::FishTank {

namespace {

using Brindle::UI::addLabel;
using Brindle::UI::addPlaced;
using Brindle::UI::addRoundedPanel;
namespace Palette = Brindle::UI::Palette;

constexpr sc::Color kHeartPink{1.0f, 0.36f, 0.54f, 1.0f};
constexpr sc::Color kExclamationYellow{1.0f, 0.85f, 0.2f, 1.0f};

sc::UiSprite heartSprite() {
  sc::UiSprite sprite;
  sprite.name = std::string(sc::art::art_textures::kHeart);
  sprite.size = {32.0f, 32.0f};
  return sprite;
}

void addPetCounter(sc::RectTransform& header) {
  // The panel's corner radius of 65 is half of this 130 width, which makes it a full circle.
  // Change both together.
  sc::RectTransform& circle = addPlaced(header, "PetCircleButton", {{0.0f, 1.0f}, {40.0f, -170.0f}, {130.0f, 130.0f}});
  // It takes the finger: a hold that starts on it never pets.
  addRoundedPanel(circle, Palette::kPanel, 65.0f, 6.0f, kHeartPink);
  sc::RectTransform& heart = addPlaced(circle, "Heart", {{0.5f, 0.5f}, {0.0f, 0.0f}, {96.0f, 96.0f}});
  sc::Image& picture = heart.gameObject().addComponent<sc::Image>();
  picture.setSprite(heartSprite());
  picture.setColor(kHeartPink);
  // The heart and the number let the finger through, so the tap lands on the circle, which carries
  // the Button.
  picture.setRaycastTarget(false);
  sc::Text& count = addLabel(circle, "Count", 52, sc::UiAlignment::Center);
  count.setRaycastTarget(false);
  PetCircleButton& counter = circle.gameObject().addComponent<PetCircleButton>();
  // Both fields have to be set before the counter's OnCreate runs, since it hooks the tap only if
  // m_Button is there. m_Transform is left unset, so the whole circle bumps, not just the heart.
  counter.m_Text = count;
  counter.m_Button = circle.gameObject().addComponent<sc::Button>();
}

void registerPetInfo(sc::World& world) {
  world.templates().add(PetCircleButton::kInfoContent, [](sc::World& w, sc::Transform* parent) -> sc::GameObject& {
    sc::ConstructionScope scope(w);
    sc::GameObject& object = w.createObject("PetInfo", parent);
    sc::RectTransform& root = sc::RectTransform::ensureOn(object);
    // Anchors on opposite corners with no extra size make the page fill whatever parent it is
    // given.
    root.setAnchors({0.0f, 0.0f}, {1.0f, 1.0f});
    root.setSizeDelta({0.0f, 0.0f});
    object.addComponent<FTPC_PetInfo>();
    sc::RectTransform& heart = addPlaced(root, "Heart", {{0.5f, 1.0f}, {0.0f, -60.0f}, {300.0f, 300.0f}});
    sc::Image& picture = heart.gameObject().addComponent<sc::Image>();
    picture.setSprite(heartSprite());
    picture.setColor(kHeartPink);
    picture.setRaycastTarget(false);
    sc::RectTransform& body = addPlaced(root, "Description", {{0.5f, 0.5f}, {0.0f, -140.0f}, {800.0f, 520.0f}});
    sc::Text& text = addLabel(body, "Text", 50, sc::UiAlignment::Center);
    text.setWraps(true);
    text.setRaycastTarget(false);
    text.gameObject().addComponent<Kestrel::Distribution::Translator>().key = std::string(Kestrel::Distribution::LocKeys::PetInfo);
    return object;
  });
}

}  // namespace

// Has to run before the first pet or the first tap on the counter, as both instantiate by these
// names.
void registerPettingEffects(sc::World& world) {
  registerPetInfo(world);
  world.templates().add(kLoveBurstFx, [](sc::World& w, sc::Transform* parent) -> sc::GameObject& {
    sc::GameObject& root = w.createObject("LoveBurst", parent);
    // The particles sit on a child, while the returned root is what PetFishAction places at the
    // fish and destroys after kEffectSeconds.
    w.createObject(std::string(sc::art::kLoveHeartObject), &root.transform())
        .addComponent<sc::ParticleEffect>(sc::art::loveBurstSettings());
    return root;
  });
  world.templates().add(kExclamationFx, [](sc::World& w, sc::Transform* parent) -> sc::GameObject& {
    sc::GameObject& root = w.createObject("Exclamation", parent);
    sc::SpriteRenderer& mark = root.addComponent<sc::SpriteRenderer>(std::string(sc::art::art_textures::kExclamation));
    mark.setColor(kExclamationYellow);
    mark.setSize({0.7f, 0.7f});
    mark.setSortingOrder(20);
    root.addComponent<ExclamationMark>();
    return root;
  });
}

void addPetting(BoidManager& manager, sc::RectTransform& header) {
  // It goes on the manager's own object because PetFishAction looks for its BoidManager there. The
  // two effect names must follow: ShowEffect skips an empty name, so without them petting would
  // work but show nothing.
  PetFishAction& petting = manager.gameObject().addComponent<PetFishAction>();
  petting.m_LoveBurstFx = kLoveBurstFx;
  petting.m_ExclamationFx = kExclamationFx;
  addPetCounter(header);
}

}  // namespace Kestrel::FishTank
