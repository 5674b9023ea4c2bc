/*
 * Arranges three realm cards in a column and turns clicks on them into events. Two of the cards
 * may be absent from the window; each Refresh looks for those by name and builds what it cannot
 * find. OnEnable therefore refreshes before it attaches the click handlers. The requirement on a
 * card is plain text and is not tested here.
 */
#include "panels/secret_realm_panel.h"

#include "base/text.h"

namespace Halvenor {
namespace {

using namespace RuntimeUi;

// `name` is also the key by which an existing card is found, so changing it makes the panel build
// a new card beside the old one.
constexpr SecretRealmPanel::Card kJiukuiXianxuCard{.name = "JiukuiXianxuButton",
                                                   .prefix = "Jiukui",
                                                   .title = "九傀仙墟",
                                                   .layers = "500层",
                                                   .requirement = "要求：准帝荒古境",
                                                   .rewards = "修为  护卫材料"};

constexpr SecretRealmPanel::Card kCultivationSanctumCard{.name = "CultivationSanctumButton",
                                                         .prefix = "Sanctum",
                                                         .title = "修炼圣墟",
                                                         .layers = "无限层",
                                                         .requirement = "要求：气血通窍境",
                                                         .rewards = "修为"};

/// The card of that name under `parent`; a new one comes right after `previous` among the children.
Button* FindOrCreateCard(SceneObject& parent, const SecretRealmPanel::Card& card, const Button* previous) {
  // An existing card is returned as it is: its texts and its place among the children stay
  // untouched.
  if (auto* existing = parent.Find<Button>(card.name)) return existing;
  Button& button = SecretRealmPanel::CreateRuntimeCard(parent, card);
  // With `previous` at index 2 the new card goes to index 3. Without one it stays where
  // CreateButton put it.
  if (previous != nullptr) button.Object().SetSiblingIndex(previous->Object().SiblingIndex() + 1);
  return &button;
}

}  // namespace

// The button's own caption is empty; four child labels carry the text, so prefix "Sanctum" yields
// "SanctumTitleText". The button gets a default placement, which ApplyRuntimeLayout replaces.
Button& SecretRealmPanel::CreateRuntimeCard(SceneObject& parent, const Card& card) {
  constexpr TextStyle kCentred{.size = 36, .font = FontStyle::Bold};
  constexpr TextStyle kLeft{.size = 34, .font = FontStyle::Bold, .alignment = Alignment::MiddleLeft};
  Button& button = CreateButton(parent, std::string(card.name), "", {.background = {.outline = {.width = 5}}}, {});
  CreateText(button.Object(), Concat(card.prefix, "TitleText"), card.title, kCentred, TopLeft(30, 18, 250, 54));
  CreateText(button.Object(), Concat(card.prefix, "LayerText"), card.layers, kCentred, TopLeft(30, 78, 250, 54));
  CreateText(button.Object(), Concat(card.prefix, "RequirementText"), card.requirement, kLeft,
             TopLeft(340, 22, 520, 50));
  CreateText(button.Object(), Concat(card.prefix, "RewardText"), card.rewards, kLeft, TopLeft(340, 82, 520, 50));
  return button;
}

void SecretRealmPanel::Show() {
  SetActive(true);
  // Called outright rather than left to OnEnable, so that the status is cleared even if the window
  // was already open.
  Refresh();
}

void SecretRealmPanel::Refresh() {
  ApplyRuntimeLayout();
  SetStatus("");
}

void SecretRealmPanel::SetStatus(std::string_view value) const { SetText(parts_.statusText, value); }

void SecretRealmPanel::OnEnable() {
  // Has to precede the OnClick calls, since it fills in the card pointers they are given.
  Refresh();
  OnClick(parts_.closeButton, [this] { Hide(); });
  OnClick(parts_.originLandButton, [this] { originLandRequested.Raise(); });
  OnClick(parts_.jiukuiXianxuButton, [this] { jiukuiXianxuRequested.Raise(); });
  OnClick(parts_.cultivationSanctumButton, [this] { cultivationSanctumRequested.Raise(); });
}

void SecretRealmPanel::ApplyRuntimeLayout() {
  const Button* first = parts_.originLandButton;
  // If there is neither an origin land card nor a child named "Panel", nothing is built and the
  // missing pointers stay null.
  if (SceneObject* parent = first != nullptr ? first->Object().Parent() : Object().Find("Panel")) {
    // This runs on every refresh; the null tests keep a card from being looked up or built twice.
    if (parts_.jiukuiXianxuButton == nullptr)
      parts_.jiukuiXianxuButton = FindOrCreateCard(*parent, kJiukuiXianxuCard, first);
    if (parts_.cultivationSanctumButton == nullptr) {
      parts_.cultivationSanctumButton = FindOrCreateCard(*parent, kCultivationSanctumCard, parts_.jiukuiXianxuButton);
    }
  }
  // The tops lie 210 apart and a card is 170 high, which leaves gaps of 40: the first ends at 260,
  // the second starts at 300.
  SetTopLeft(parts_.originLandButton, 40, 90, 920, 170);
  SetTopLeft(parts_.jiukuiXianxuButton, 40, 300, 920, 170);
  SetTopLeft(parts_.cultivationSanctumButton, 40, 510, 920, 170);
}

}  // namespace Halvenor
