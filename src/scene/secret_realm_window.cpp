/*
 * Builds the secret realm window: a framed panel with a pagoda picture, a layer that holds its one
 * realm card, and a status line. The panel class makes the card from a constant description, and
 * the panel component is added last, when its parts are complete.
 */
#include "scene/secret_realm_window.h"

#include "scene/window_kit.h"

namespace Halvenor {

using namespace Theme;
using namespace WindowKit;

SecretRealmPanel& BuildSecretRealmPanel(SceneObject& parent) {
  constexpr SecretRealmPanel::Card kOriginLandCard{.name = "OriginLandButton",
                                                   .prefix = "Origin",
                                                   .title = "起源之地",
                                                   .layers = "100层",
                                                   .requirement = "要求：灵海凝渊境",
                                                   .rewards = "修为  装备材料"};

  const Frame frame = CreateFrame(parent, "SecretRealmPanel", "秘境", {1000, 1220});
  // Starts inside the frame's border of 7 and below the header rule, which ends at 144. The first
  // card sits at 400 + 90 = 490, clear of the picture's foot at 466.
  CreateArt(frame.panel, "Pagoda", "pagoda", TopLeft(7, 146, 986, 320), kIndigo);
  // The window puts the cards at fixed places in their parent, the first 90 pixels down.
  SceneObject& cards = frame.panel.AddChild("Cards", TopLeft(0, 400, 1000, 700));
  const SecretRealmPanel::Parts parts{
      .closeButton = &CreateCloseButton(frame),
      .originLandButton = &SecretRealmPanel::CreateRuntimeCard(cards, kOriginLandCard),
      .statusText = &RuntimeUi::CreateText(frame.panel, "StatusText", "", kStatus, TopRect(-1108, 920, 80)),
  };
  return frame.root.Add<SecretRealmPanel>(parts);
}

}  // namespace Halvenor
