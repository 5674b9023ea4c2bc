/*
 * Makes the shared pieces of the windows by filling in themed styles and passing them to
 * RuntimeUi. A window starts with CreateFrame, adds its contents to the frame's panel and puts its
 * component on the hidden root. Larger pieces are made from smaller ones: the portrait card holds
 * art and texts, the cost card a scrolling text. The functions keep no state between calls; what
 * they build lives in the scene under the given parent.
 */
#include "scene/window_kit.h"

namespace Halvenor::WindowKit {

using namespace Theme;

Frame CreateFrame(SceneObject& parent, std::string name, std::string_view title, Vec2 panelSize, float headerHeight) {
  SceneObject& root = RuntimeUi::CreateImage(parent, std::move(name), {.color = kVeil}).Object();
  // Everything below hangs under this inactive root, so the window can be filled out of sight
  // until something activates it.
  root.SetActive(false);

  const ImageStyle paper{.color = kPaper, .borderWidth = 7, .borderColor = kInk};
  SceneObject& panel = RuntimeUi::CreateImage(root, "Panel", paper, Centered(panelSize.x, panelSize.y)).Object();
  CreateArt(panel, "Ridge", "ridge", TopLeft(7, 7, panelSize.x - 14, headerHeight - 7), WithAlpha(kIndigo, 0.3F));
  CreateRule(panel, TopLeft(0, headerHeight, panelSize.x, 4), kInk);
  // Centres the title between the border and the header rule: a header of 140 gives 28 to 120, one
  // of 112 gives 14 to 106. The 200 left free at each side clears the close button, which needs 32
  // + 156 = 188.
  const Placement titleBox = TopRect(42 - headerHeight / 2, panelSize.x - 400, 92);
  return {root, panel, RuntimeUi::CreateText(panel, "TitleText", title, kTitle, titleBox)};
}

Button& CreateCloseButton(const Frame& frame) {
  // Its middle lies 30 + 44 = 74 down, level with the title under a header of the default height.
  return CreateButton(frame.panel, "CloseButton", "关闭", ButtonLook::Plain, Anchored({1, 1}, {-32, -30}, {156, 88}),
                      40);
}

Button& CreateButton(SceneObject& parent, std::string name, std::string_view caption, ButtonLook look,
                     const Placement& placement, int fontSize) {
  const bool plain = look == ButtonLook::Plain;
  // Used by the filled looks only; a plain button is white whatever this holds.
  const Color fill = look == ButtonLook::Main ? kCinnabar : kInk;
  const ImageStyle background =
      plain ? ImageStyle{.color = kWhite, .cornerRadius = 6, .borderWidth = 4, .borderColor = kInk}
            : ImageStyle{.color = Mix(fill, kWhite, 0.1F), .bottomColor = fill, .cornerRadius = 6};
  const RuntimeUi::ButtonStyle style{background, BoldText(fontSize, Alignment::MiddleCenter, plain ? kInk : kWhite)};
  return RuntimeUi::CreateButton(parent, std::move(name), caption, style, placement);
}

SceneObject& CreateCard(SceneObject& parent, std::string name, const Placement& placement) {
  const ImageStyle card{.color = kWhite, .cornerRadius = 6, .borderWidth = 3, .borderColor = kHairline};
  return RuntimeUi::CreateImage(parent, std::move(name), card, placement).Object();
}

void CreateCardRidge(SceneObject& card) {
  // The width is read once, so the card needs its final size by now. The offset of 3 and the 6 off
  // the width keep the art inside the card's border.
  const Placement foot = Anchored({0.5F, 0}, {0, 3}, {card.Bounds().width - 6, 190});
  CreateArt(card, "Ridge", "ridge", foot, WithAlpha(kIndigo, 0.16F));
}

Portrait CreatePortraitCard(SceneObject& panel, std::string art, std::string nameText, std::string lineText,
                            const TextStyle& lineStyle) {
  // The icon has 16 above and below it: 16 + 168 + 16 = 200. The texts end at 224 + 612 = 836,
  // which leaves 28 at the right.
  SceneObject& card = CreateCard(panel, "PortraitCard", TopLeft(kMargin, kContentTop, kContentWidth, 200));
  CreateArt(card, "Icon", std::move(art), TopLeft(28, 16, 168, 168), kIndigo);
  return {
      .name = RuntimeUi::CreateText(card, std::move(nameText), "", BoldText(56, Alignment::MiddleLeft),
                                    TopLeft(224, 24, 612, 80)),
      .line = RuntimeUi::CreateText(card, std::move(lineText), "", lineStyle, TopLeft(224, 108, 612, 64)),
  };
}

CostCard CreateCostCard(SceneObject& panel, float top) {
  SceneObject& card = CreateCard(panel, "CostCard", TopLeft(kMargin, top, kContentWidth, 340));
  Label& text = CreateScrollingText(card, "CostText", 34, Inset(28, 16, 12, 16), "CostScroll");
  // Must be the same name as in the call above, because the result is dereferenced directly.
  return {.text = text, .scroll = *card.Find<ScrollView>("CostScroll")};
}

InputField& CreateInput(SceneObject& parent, std::string name, std::string_view placeholder, const InputRules& rules,
                        const Placement& placement) {
  // The typed text is spelled out rather than made by Text(), so it is not given the two-thirds
  // minimum size that the placeholder has.
  const RuntimeUi::InputStyle style{
      .background = {.color = kWhite, .cornerRadius = 6, .borderWidth = 3, .borderColor = kSoftInk},
      .text = {.size = 40, .alignment = Alignment::MiddleLeft, .color = kInk},
      .placeholder = Text(34, Alignment::MiddleLeft, WithAlpha(kSoftInk, 0.7F)),
  };
  return RuntimeUi::CreateInput(parent, std::move(name), placeholder, style, rules, placement);
}

Label& CreateScrollingText(SceneObject& parent, const std::string& name, int fontSize, const Placement& placement,
                           std::string scrollName) {
  // A text called "EffectText" gets a scroll view called "EffectTextScroll".
  if (scrollName.empty()) scrollName = name + "Scroll";
  // The label goes on the scroll view's content object itself, which is why that object takes the
  // text's name.
  SceneObject& content = RuntimeUi::CreateScrollView(parent, std::move(scrollName), placement, 0, name).Content();
  // Clear of the scroll indicator.
  content.Place({.anchorMin = {0, 1}, .pivot = {0, 1}, .size = {-16, 0}});
  // The content is placed with a height of 0, so the text must not be truncated to it; the fitter
  // added next takes care of the height.
  Label& text = content.Add<Label>(
      "", TextStyle{.size = fontSize, .alignment = Alignment::UpperLeft, .color = kInk, .truncate = false});
  content.Add<TextHeightFitter>();
  return text;
}

Image& CreateArt(SceneObject& parent, std::string name, std::string art, const Placement& placement, Color tint) {
  // Art also lies on buttons, as in the profile entries, where it would otherwise catch the
  // pointer in their place.
  const ImageStyle style{.color = tint, .art = std::move(art), .catchesPointer = false};
  return RuntimeUi::CreateImage(parent, std::move(name), style, placement);
}

Image& CreateRule(SceneObject& parent, const Placement& placement, Color color) {
  // Rules all get the same name, so a lookup by name cannot tell two under one parent apart.
  return RuntimeUi::CreateImage(parent, "Rule", {.color = color, .catchesPointer = false}, placement);
}

}  // namespace Halvenor::WindowKit
