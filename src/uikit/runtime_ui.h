#pragma once

#include <string>
#include <string_view>

#include "uikit/button.h"
#include "uikit/image.h"
#include "uikit/input_field.h"
#include "uikit/label.h"
#include "uikit/object_ref.h"
#include "uikit/scene.h"
#include "uikit/scroll_view.h"
#include "uikit/toggle.h"

/// What every window uses to build and fill itself. The setters skip a part that is missing; the builders add an active
/// object in front of the parent's other children. The game has one font, so none is passed around.
namespace Halvenor::RuntimeUi {

void SetText(Label* label, std::string_view value);
void SetText(InputField* input, std::string_view value);
void SetButtonText(Button* button, std::string_view value);
/// Empty for a missing input.
std::string GetText(const InputField* input);
void SetColor(Label* label, Color color);
void SetColor(Image* image, Color color);
void SetActive(ObjectRef object, bool active);
void SetInteractable(Control* control, bool interactable);

/// These place an object as `TopLeft` and `TopRect` describe.
void SetTopLeft(ObjectRef object, float x, float y, float width, float height);
void SetTopRect(ObjectRef object, float y, float width, float height);
/// Sets the position, with y upwards, and the size, keeping the anchors and the pivot.
void SetButtonRect(Button* button, float x, float y, float width, float height);

/// Makes the text as high as its lines plus `extra`, but at least `minHeight`, and scrolls the view to the top.
void ResizeScrollContent(Label* text, ScrollView* view, float minHeight, float extra);

Image& CreateImage(SceneObject& parent, std::string name, ImageStyle style, const Placement& placement = {});
/// A black bar that lets the pointer through.
Image& CreateLine(SceneObject& parent, std::string name, const Placement& placement);
/// Four lines along the inside of the parent's edges.
void CreatePanelBorder(SceneObject& parent, float thickness);

/// The label of a window or a dialog.
Label& CreateText(SceneObject& parent, std::string name, std::string_view value, const TextStyle& style,
                  const Placement& placement = {});

struct ButtonStyle {
  ImageStyle background{};
  TextStyle caption{};
};

/// A button whose caption is the child "Text". An empty caption makes no label.
Button& CreateButton(SceneObject& parent, std::string name, std::string_view caption, const ButtonStyle& style,
                     const Placement& placement);
/// A white button with a black border and a bold black caption.
Button& CreateButton(SceneObject& parent, std::string name, std::string_view caption, int fontSize,
                     const Placement& placement);
/// A flat button of one colour with a bold white caption.
Button& CreateDialogButton(SceneObject& parent, std::string name, std::string_view caption, Color color,
                           const Placement& placement);

/// A check box with its caption to the right. It starts off.
Toggle& CreateDialogToggle(SceneObject& parent, std::string name, std::string_view caption, const Placement& placement);

struct InputStyle {
  ImageStyle background{};
  TextStyle text{};
  TextStyle placeholder{.font = FontStyle::Italic, .color = {0.45F, 0.45F, 0.45F, 0.8F}};
};

/// An input field with the children "Text" and "Placeholder".
InputField& CreateInput(SceneObject& parent, std::string name, std::string_view placeholder, const InputStyle& style,
                        const InputRules& rules, const Placement& placement);
/// "ThresholdInput", for an integer of up to three digits.
InputField& CreateThresholdInput(SceneObject& parent, const Placement& placement);

/// A scroll view without a background, whose "Viewport" lies `inset` inside it. Its content is an empty object across
/// the top of the viewport: fill it or add a `Label` or `GridLayout` to it, and set its height.
ScrollView& CreateScrollView(SceneObject& parent, std::string name, const Placement& placement, float inset = 0,
                             std::string contentName = "Content");

struct ScrollText {
  ScrollView& view;
  Label& text;
};

/// A white, bordered scroll view whose content is the empty label "Viewport/Text".
ScrollText CreateScrollText(SceneObject& parent, std::string name, const TextStyle& style, const Placement& placement);

struct ModalFrame {
  SceneObject& root;
  SceneObject& panel;
};

/// A dark veil over the whole owner with a centred "Panel". The caller fills the panel, binds the outside-click closer
/// to the root and hides it.
ModalFrame CreateModalFrame(SceneObject& owner, std::string name, Vec2 panelSize, Color panelColor, bool outlined);

}  // namespace Halvenor::RuntimeUi
