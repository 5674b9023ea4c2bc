/*
 * Builds the standard parts of windows out of scene objects and components, and changes them
 * afterwards. A builder adds a child to its parent, attaches components and returns references
 * into the tree, which owns them. The richer builders stand on the simpler ones, down to
 * CreateImage and CreateText. Since later children are drawn in front, the order of calls in a
 * builder is also the stacking order.
 */
#include "uikit/runtime_ui.h"

#include <algorithm>
#include <utility>

namespace Halvenor::RuntimeUi {
namespace {

constexpr float kBorderThickness = 4;
// Shared by the typed text and the placeholder, so that both fill the same box: 18 pixels in from
// the sides and 8 from the top and bottom.
constexpr Placement kInputTextPlacement = Stretched(18, 8);

}  // namespace

void SetText(Label* label, std::string_view value) {
  if (label != nullptr) label->SetText(value);
}

void SetText(InputField* input, std::string_view value) {
  if (input != nullptr) input->SetText(value);
}

void SetButtonText(Button* button, std::string_view value) {
  // SetText tests the caption itself, so a null caption is skipped just as a null button is.
  if (button != nullptr) SetText(button->Caption(), value);
}

std::string GetText(const InputField* input) { return input != nullptr ? input->Text() : ""; }

void SetColor(Label* label, Color color) {
  if (label != nullptr) label->SetColor(color);
}

void SetColor(Image* image, Color color) {
  if (image != nullptr) image->SetColor(color);
}

void SetActive(ObjectRef object, bool active) {
  if (object) object->SetActive(active);
}

void SetInteractable(Control* control, bool interactable) {
  if (control != nullptr) control->SetInteractable(interactable);
}

void SetTopLeft(ObjectRef object, float x, float y, float width, float height) {
  if (object) object->Place(TopLeft(x, y, width, height));
}

void SetTopRect(ObjectRef object, float y, float width, float height) {
  if (object) object->Place(TopRect(y, width, height));
}

void SetButtonRect(Button* button, float x, float y, float width, float height) {
  if (button == nullptr) return;
  Placement placement = button->Object().GetPlacement();
  placement.position = {x, y};
  // These are pixels added to the span between the anchors. They are the button's plain size only
  // where the anchors coincide, as they do for one placed with TopLeft or Centered.
  placement.size = {width, height};
  button->Object().Place(placement);
}

void ResizeScrollContent(Label* text, ScrollView* view, float minHeight, float extra) {
  if (text == nullptr) return;
  text->Object().SetHeight(std::max(minHeight, text->PreferredHeight() + extra));
  if (view != nullptr) view->ScrollToTop();
}

Image& CreateImage(SceneObject& parent, std::string name, ImageStyle style, const Placement& placement) {
  return parent.AddChild(std::move(name), placement).Add<Image>(std::move(style));
}

Image& CreateLine(SceneObject& parent, std::string name, const Placement& placement) {
  // A line lies in front of its parent's own image, so if it caught the pointer, a press on a
  // button's border would hit the line and not the button.
  return CreateImage(parent, std::move(name), {.color = kBlack, .catchesPointer = false}, placement);
}

void CreatePanelBorder(SceneObject& parent, float thickness) {
  // With the pivot at `from`, a bar grows inwards from its edge. For a thickness of 4 in a parent
  // 100 high, the top bar covers 0 to 4 and the bottom one 96 to 100. The size is 0 along the
  // edge, where the anchors already span the whole parent.
  const auto edge = [](Vec2 from, Vec2 to, Vec2 size) {
    return Placement{.anchorMin = from, .anchorMax = to, .pivot = from, .size = size};
  };
  CreateLine(parent, "BorderTop", edge({0, 1}, {1, 1}, {0, thickness}));
  CreateLine(parent, "BorderBottom", edge({0, 0}, {1, 0}, {0, thickness}));
  CreateLine(parent, "BorderLeft", edge({0, 0}, {0, 1}, {thickness, 0}));
  CreateLine(parent, "BorderRight", edge({1, 0}, {1, 1}, {thickness, 0}));
}

Label& CreateText(SceneObject& parent, std::string name, std::string_view value, const TextStyle& style,
                  const Placement& placement) {
  return parent.AddChild(std::move(name), placement).Add<Label>(value, style);
}

Button& CreateButton(SceneObject& parent, std::string name, std::string_view caption, const ButtonStyle& style,
                     const Placement& placement) {
  // The background image and the button share one object, and the caption is a child of it, so
  // moving or hiding that object takes all three along.
  SceneObject& object = CreateImage(parent, std::move(name), style.background, placement).Object();
  if (!caption.empty()) CreateText(object, "Text", caption, style.caption);
  return object.Add<Button>();
}

Button& CreateButton(SceneObject& parent, std::string name, std::string_view caption, int fontSize,
                     const Placement& placement) {
  const ButtonStyle style{.caption = {.size = fontSize, .font = FontStyle::Bold}};
  Button& button = CreateButton(parent, std::move(name), caption, style, placement);
  // Added after the caption, so the border is drawn over it where they meet.
  CreatePanelBorder(button.Object(), kBorderThickness);
  return button;
}

Button& CreateDialogButton(SceneObject& parent, std::string name, std::string_view caption, Color color,
                           const Placement& placement) {
  const ButtonStyle style{.background = {.color = color},
                          .caption = {.size = 34, .font = FontStyle::Bold, .color = kWhite}};
  return CreateButton(parent, std::move(name), caption, style, placement);
}

Toggle& CreateDialogToggle(SceneObject& parent, std::string name, std::string_view caption,
                           const Placement& placement) {
  SceneObject& object = parent.AddChild(std::move(name), placement);
  // Anchor and pivot at the middle of the left edge keep the box flush left and vertically
  // centred, whatever the height of the toggle.
  SceneObject& box = CreateImage(object, "Box", {}, Anchored({0, 0.5F}, {}, {46, 46})).Object();
  // A margin of 9 in the box of 46 leaves a mark 28 pixels wide and high. The toggle receives this
  // object, not the box. The caption starts at 62, which leaves a gap of 16 after the box.
  const Image& checkmark = CreateImage(box, "Checkmark", {.color = {0.12F, 0.42F, 0.18F}}, Stretched(9, 9));
  CreateText(object, "Label", caption, {.size = 30, .font = FontStyle::Bold, .alignment = Alignment::MiddleLeft},
             Inset(62, 0, 0, 0));
  return object.Add<Toggle>(checkmark.Object());
}

InputField& CreateInput(SceneObject& parent, std::string name, std::string_view placeholder, const InputStyle& style,
                        const InputRules& rules, const Placement& placement) {
  SceneObject& object = CreateImage(parent, std::move(name), style.background, placement).Object();
  Label& text = CreateText(object, "Text", "", style.text, kInputTextPlacement);
  Label& hint = CreateText(object, "Placeholder", placeholder, style.placeholder, kInputTextPlacement);
  return object.Add<InputField>(text, &hint, rules);
}

InputField& CreateThresholdInput(SceneObject& parent, const Placement& placement) {
  InputStyle style{.text = {.size = 42, .font = FontStyle::Bold}};
  // Set on its own, because naming `placeholder` in the initializer above would replace the whole
  // default, with its italic font and grey colour.
  style.placeholder.size = 36;
  return CreateInput(parent, "ThresholdInput", "1-100", style, {.content = InputContent::Integer, .limit = 3},
                     placement);
}

ScrollView& CreateScrollView(SceneObject& parent, std::string name, const Placement& placement, float inset,
                             std::string contentName) {
  SceneObject& object = parent.AddChild(std::move(name), placement);
  SceneObject& viewport = object.AddChild("Viewport", Stretched(inset, inset));
  // The height is read once, here: a placement 400 high with an inset of 12 gives content 376
  // high. It does not follow later changes of the viewport, while the width does, since the band
  // is anchored to both sides.
  SceneObject& content = viewport.AddChild(std::move(contentName), TopBand(viewport.Bounds().height));
  return object.Add<ScrollView>(content, ScrollStyle{});
}

ScrollText CreateScrollText(SceneObject& parent, std::string name, const TextStyle& style, const Placement& placement) {
  ScrollView& view = CreateScrollView(parent, std::move(name), placement, 12, "Text");
  // The image sits on the view's own object, so it is drawn before the viewport and its content,
  // and shows behind them.
  view.Object().Add<Image>(ImageStyle{});
  CreatePanelBorder(view.Object(), kBorderThickness);

  const Rect viewport = view.Viewport().Bounds();
  // Replaces the full-width band by a fixed width that leaves 20 pixels free on the right: a view
  // 640 wide has a viewport of 616 and a text of 596.
  view.Content().Place(TopLeft(0, 0, viewport.width - 20, viewport.height));
  Label& text = view.Content().Add<Label>("", style);
  text.Restyle().truncate = false;
  return {view, text};
}

ModalFrame CreateModalFrame(SceneObject& owner, std::string name, Vec2 panelSize, Color panelColor, bool outlined) {
  // No placement is given, so the root takes the default one and covers the owner. The panel is
  // its child, so hiding the root hides both.
  SceneObject& root = CreateImage(owner, std::move(name), {.color = WithAlpha(kBlack, 0.68F)}).Object();
  const ImageStyle style{.color = panelColor, .outline = {.width = outlined ? 3.0F : 0.0F}};
  return {root, CreateImage(root, "Panel", style, Centered(panelSize.x, panelSize.y)).Object()};
}

}  // namespace Halvenor::RuntimeUi
