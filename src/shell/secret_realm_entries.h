#pragma once

#include "shell/game_session.h"

/// The way into the four secret realms: their two entry windows, the day's reset, the entry check, then the battle.
namespace Halvenor::SecretRealmEntries {

void HandleSecretRealmClicked(GameSession& session);
void HandleOriginLandRequested(GameSession& session);
void HandleJiukuiXianxuRequested(GameSession& session);
void HandleCultivationSanctumRequested(GameSession& session);

/// The forest counts the server's seconds, so both of these wait for its time.
void HandleForbiddenLandClicked(GameSession& session);
void HandlePhantomForestRequested(GameSession& session);

}  // namespace Halvenor::SecretRealmEntries
