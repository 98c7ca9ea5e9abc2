/*
 * Lays out the settings popup in code and ties it to the button that opens it. buildSettingsButton
 * registers the popup's builder as a world template, then makes the header button and gives it the
 * layer its popup goes into. buildSettingsCanvas makes the root with its popup and close
 * components, the shade, the card and then the rows, which a RowCursor places from the top down.
 * The row helpers create the widgets and store references to them in the control components, which
 * read, store and apply the settings themselves.
 */
#include "ui/settings/SettingsPopupBuilder.h"

#include "core/PrefsKeys.h"
#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "ui/localization/LocKeys.h"
#include "ui/localization/Translator.h"
#include "ui/settings/AssistToggle.h"
#include "ui/settings/CloseSettingsButton.h"
#include "ui/settings/FullscreenToggle.h"
#include "ui/settings/HapticToggle.h"
#include "ui/settings/LanguageChooser.h"
#include "ui/settings/ListElement.h"
#include "ui/settings/MainSettingsColor.h"
#include "ui/settings/PopUpSettings.h"
#include "ui/settings/QualityToggle.h"
#include "ui/settings/SecondarySettingsColor.h"
#include "ui/settings/SettingsButton.h"
#include "ui/settings/SoundToggle.h"
#include "ui/settings/WithdrawConsentButton.h"
#include "ui/widgets/ScreenWidgets.h"

#include <string>

namespace Kestrel::Visual::UI {

namespace {

using Brindle::UI::addKitButton;
using Brindle::UI::addLabel;
using Brindle::UI::addPlaced;
using Brindle::UI::addRoundedPanel;
using Brindle::UI::addStretched;
using Brindle::UI::fitOnOneLine;
using Brindle::UI::Placement;
namespace Palette = Brindle::UI::Palette;
namespace PrefsKeys = Brindle::Data::PrefsKeys;

// These sizes hang together. Rows start 170 below the card's top and step by 124 + 14 = 138: five
// bring the cursor to 860, the caption's 76 + 14 to 950, and the last four to 1502. The final row
// ends at 1488, leaving 72 of the card's 1560, so a further row needs a taller card.
constexpr sc::Vec2 kCardSize{960.0f, 1560.0f};
constexpr float kRowWidth = 880.0f;
constexpr float kRowHeight = 124.0f;
constexpr float kRowGap = 14.0f;
constexpr float kFirstRowTop = -170.0f;
constexpr float kCaptionHeight = 76.0f;
constexpr sc::Vec2 kSwitchSize{170.0f, 84.0f};
constexpr float kKnobSide = 70.0f;
constexpr sc::Vec2 kChooserSize{430.0f, 96.0f};
constexpr float kMargin = 36.0f;
constexpr float kButtonSide = 124.0f;

// Stores the key, not a finished string, so the Translator on the text's object decides what it
// reads.
void translate(sc::Text& text, std::string_view key) {
  text.gameObject().addComponent<Distribution::Translator>().key = std::string(key);
}

// Rows go down the card one after another.
class RowCursor {
 public:
  explicit RowCursor(sc::RectTransform& card) : card_(card) {}

  // Places a row at the cursor, then moves the cursor down by that row's own height and the gap,
  // so the lower caption takes up less space. Offsets are negative because they run down from the
  // card's top edge.
  sc::RectTransform& next(std::string name, float height = kRowHeight) {
    sc::RectTransform& row = addPlaced(card_, std::move(name), {{0.5f, 1.0f}, {0.0f, top_}, {kRowWidth, height}});
    top_ -= height + kRowGap;
    return row;
  }

 private:
  sc::RectTransform& card_;
  float top_ = kFirstRowTop;
};

// A row's plate in the theme's secondary colour, shown by its ListElement.
sc::RectTransform& addRow(RowCursor& rows, std::string name) {
  sc::RectTransform& row = rows.next(std::move(name));
  sc::Image& plate = addRoundedPanel(row, Palette::kPanel, 30.0f);
  plate.setRaycastTarget(false);
  row.gameObject().addComponent<SecondarySettingsColor>()._image = plate;
  ListElement& element = row.gameObject().addComponent<ListElement>();
  // The group sits on the row's own object, so it covers plate, label and control as one.
  element.m_CanvasGroup = row.gameObject().addComponent<sc::CanvasGroup>();
  return row;
}

// The row's label on the reading side, leaving controlWidth for the control on the other.
void addRowLabel(sc::RectTransform& row, std::string_view key, float controlWidth) {
  sc::RectTransform& area = row.addChild("Label");
  area.setAnchors({0.0f, 0.0f}, {1.0f, 1.0f});
  area.setOffsetMin({32.0f, 8.0f});
  // The right inset is the control plus 48: for a 170-wide switch that is 218, which with 32 on
  // the left leaves 630 of the row's 880 for the text. The 430-wide language chooser leaves 370.
  area.setOffsetMax({-(controlWidth + 48.0f), -8.0f});
  sc::Text& label = addLabel(area, "Text", 46, sc::UiAlignment::Left);
  fitOnOneLine(label);
  label.setRaycastTarget(false);
  translate(label, key);
}

// Toggle needs the button, track and knob fields of SettingsToggle. It is returned so that the
// caller can set what differs, as addAssistRow does with key.
template <class Toggle>
Toggle& addSwitchRow(RowCursor& rows, std::string name, std::string_view labelKey) {
  // Works on a copy of the name, so it has to run before the name is moved into the control below.
  sc::RectTransform& row = addRow(rows, name + "Row");
  addRowLabel(row, labelKey, kSwitchSize.x);
  sc::RectTransform& area = addPlaced(row, std::move(name), {{1.0f, 0.5f}, {-28.0f, 0.0f}, kSwitchSize});
  // Drawn as off to begin with; the toggle's show() sets the colour and the knob's end once the
  // stored value is read. A radius of half the height, 42, rounds the ends fully.
  sc::Image& track = addRoundedPanel(area, SettingsToggle::kOffColor, kSwitchSize.y * 0.5f);
  sc::RectTransform& knob = addPlaced(area, "Knob", {{0.0f, 0.5f}, {}, sc::Vec2(kKnobSide)});
  addRoundedPanel(knob, Palette::kText, kKnobSide * 0.5f).setRaycastTarget(false);
  sc::Button& button = area.gameObject().addComponent<sc::Button>();
  Toggle& toggle = area.gameObject().addComponent<Toggle>();
  toggle.button = button;
  toggle.track = track;
  toggle.knob = knob;
  return toggle;
}

// anchorX picks the end of the chooser, 0 for the left and 1 for the right. Both sides take the
// chooser's height, giving a 96 by 96 square.
sc::Button& addArrowButton(sc::RectTransform& area, std::string name, float anchorX, const char* glyph) {
  sc::Button& button = addKitButton(area, std::move(name), "ButtonBlue",
                                    {{anchorX, 0.5f}, {}, {kChooserSize.y, kChooserSize.y}}, 48);
  if (sc::Text* label = button.gameObject().getComponentInChildren<sc::Text>(true)) label->setText(glyph);
  return button;
}

void addLanguageRow(RowCursor& rows) {
  sc::RectTransform& row = addRow(rows, "LanguageRow");
  addRowLabel(row, Distribution::LocKeys::Language, kChooserSize.x);
  sc::RectTransform& area = addPlaced(row, "LanguageChooser", {{1.0f, 0.5f}, {-16.0f, 0.0f}, kChooserSize});
  LanguageChooser& chooser = area.gameObject().addComponent<LanguageChooser>();
  chooser.previousButton = addArrowButton(area, "LanguagePrevious", 0.0f, "<");
  chooser.nextButton = addArrowButton(area, "LanguageNext", 1.0f, ">");
  sc::RectTransform& nameArea = area.addChild("Name");
  nameArea.setAnchors({0.0f, 0.0f}, {1.0f, 1.0f});
  // Keeps the name clear of both arrows: 96 + 8 on either side leaves 222 of the chooser's 430.
  nameArea.setOffsetMin({kChooserSize.y + 8.0f, 0.0f});
  nameArea.setOffsetMax({-(kChooserSize.y + 8.0f), 0.0f});
  sc::Text& name = addLabel(nameArea, "Text", 42, sc::UiAlignment::Center);
  fitOnOneLine(name);
  name.setColor(Palette::kGold);
  name.setRaycastTarget(false);
  chooser.languageName = name;
}

void addCaption(RowCursor& rows, std::string_view key) {
  // Taken straight from the cursor rather than through addRow, so the caption has no plate and no
  // ListElement.
  sc::RectTransform& caption = rows.next("AssistCaption", kCaptionHeight);
  sc::Text& text = addLabel(caption, "Text", 40, sc::UiAlignment::Left, 12.0f);
  fitOnOneLine(text);
  text.setColor(Palette::kGold);
  text.setRaycastTarget(false);
  translate(text, key);
}

void addPrivacyRow(RowCursor& rows, PopUpSettings& popup) {
  sc::RectTransform& row = rows.next("PrivacyRow");
  // There is no plate, as the button fills the row, but the ListElement is still added so that
  // this row can hide like the others.
  ListElement& element = row.gameObject().addComponent<ListElement>();
  element.m_CanvasGroup = row.gameObject().addComponent<sc::CanvasGroup>();
  sc::Button& button = addKitButton(row, "WithdrawConsentButton", "ButtonBlue", {{0.5f, 0.5f}, {}, {kRowWidth, kRowHeight}}, 46);
  if (sc::Text* label = button.gameObject().getComponentInChildren<sc::Text>(true)) translate(*label, Distribution::LocKeys::Privacy);
  WithdrawConsentButton& consent = button.gameObject().addComponent<WithdrawConsentButton>();
  consent.button = button;
  consent.popup = popup;
}

// The three assists share AssistToggle and differ in the prefs key under which the choice is kept.
void addAssistRow(RowCursor& rows, std::string name, std::string_view labelKey, const char* key) {
  addSwitchRow<AssistToggle>(rows, std::move(name), labelKey).key = key;
}

sc::GameObject& buildSettingsCanvas(sc::World& world, sc::Transform* parent) {
  namespace LocKeys = Distribution::LocKeys;
  sc::GameObject& object = world.createObject(SettingsButton::kSettingsCanvas, parent);
  sc::RectTransform& root = sc::RectTransform::ensureOn(object);
  root.setAnchors({0.0f, 0.0f}, {1.0f, 1.0f});
  root.setSizeDelta({0.0f, 0.0f});
  PopUpSettings& popup = object.addComponent<PopUpSettings>();
  popup.m_CanvasGroup = object.addComponent<sc::CanvasGroup>();
  CloseSettingsButton& close = object.addComponent<CloseSettingsButton>();
  close.popup = popup;

  // Touching the shade around the card closes it too.
  sc::RectTransform& shade = addStretched(root, "SettingsShade");
  addRoundedPanel(shade, Palette::kShade, 0.0f).setRaycastTarget(true);
  close.buttons.emplace_back(shade.gameObject().addComponent<sc::Button>());

  sc::RectTransform& card = addPlaced(root, "SettingsCard", {{0.5f, 0.5f}, {}, kCardSize});
  sc::Image& face = addRoundedPanel(card, Palette::kCard, 44.0f, 5.0f, Palette::kPanelBorder);
  // The face catches touches on the card, which would otherwise fall through to the shade behind
  // it and close the popup.
  face.setRaycastTarget(true);
  card.gameObject().addComponent<MainSettingsColor>()._image = face;
  sc::Text& title = addLabel(addPlaced(card, "Title", {{0.5f, 1.0f}, {0.0f, -34.0f}, {700.0f, 100.0f}}), "Text", 64,
                             sc::UiAlignment::Center);
  fitOnOneLine(title);
  translate(title, LocKeys::Settings);
  sc::Button& cross = addKitButton(card, "SettingsCloseButton", "ButtonRed", {{1.0f, 1.0f}, {-26.0f, -26.0f}, {110.0f, 110.0f}}, 56);
  if (sc::Text* label = cross.gameObject().getComponentInChildren<sc::Text>(true)) label->setText("X");
  close.buttons.emplace_back(cross);

  // The order of these calls is the order of the rows on the card.
  RowCursor rows(card);
  addSwitchRow<SoundToggle>(rows, "SoundToggle", LocKeys::Sound);
  addSwitchRow<HapticToggle>(rows, "HapticToggle", LocKeys::Haptics);
  addSwitchRow<QualityToggle>(rows, "QualityToggle", LocKeys::Quality);
  addSwitchRow<FullscreenToggle>(rows, "FullscreenToggle", LocKeys::Fullscreen);
  addLanguageRow(rows);
  addCaption(rows, LocKeys::Assist);
  addAssistRow(rows, "HoldFreePullingToggle", LocKeys::HoldFreePulling, PrefsKeys::HoldFreePulling);
  addAssistRow(rows, "LeftHandedToggle", LocKeys::LeftHanded, PrefsKeys::LeftHanded);
  addAssistRow(rows, "ReducedMotionToggle", LocKeys::ReducedMotion, PrefsKeys::ReducedMotion);
  addPrivacyRow(rows, popup);
  return object;
}

}  // namespace

void registerSettingsCanvas(sc::World& world) {
  if (world.templates().has(SettingsButton::kSettingsCanvas)) return;
  world.templates().add(SettingsButton::kSettingsCanvas, &buildSettingsCanvas);
}

sc::RectTransform& buildSettingsButton(sc::World& world, sc::RectTransform& headerLayer, sc::RectTransform& popupsLayer) {
  registerSettingsCanvas(world);
  // The offset down is 36 + 124 + 20 = 180: the margin, one button of this size above it and a
  // gap.
  sc::Button& button = addKitButton(headerLayer, "SettingsButton", "ButtonBlue",
                                    {{1.0f, 1.0f}, {-kMargin, -(kMargin + kButtonSide + 20.0f)}, sc::Vec2(kButtonSide)}, 76);
  // The gear of the symbol font.
  if (sc::Text* glyph = button.gameObject().getComponentInChildren<sc::Text>(true)) glyph->setText("\u2699");
  SettingsButton& settings = button.gameObject().addComponent<SettingsButton>();
  settings.m_CanvasGroup = button.gameObject().addComponent<sc::CanvasGroup>();
  settings.button = button;
  settings.popupParent = popupsLayer.transform();
  return *button.gameObject().getComponent<sc::RectTransform>();
}

}  // namespace Kestrel::Visual::UI
