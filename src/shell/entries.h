#pragma once

#include "shell/game_session.h"

/// The profile's buttons. Each passes the gameplay gate first, and does nothing when the scene lacks its window.
namespace Halvenor::Entries {

/// Ascends a step. From step 136 on, the server must answer first.
void HandleAscendClicked(GameSession& session);

void HandleCharacterClicked(GameSession& session);
void HandleGuardClicked(GameSession& session);
void HandleFairyPetClicked(GameSession& session);
void HandleBackpackClicked(GameSession& session);
void HandleCaveClicked(GameSession& session);
void HandleMarketClicked(GameSession& session);

/// These two open once the skills' training has been settled.
void HandleMapClicked(GameSession& session);
void HandleSkillClicked(GameSession& session);

}  // namespace Halvenor::Entries
