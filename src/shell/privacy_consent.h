#pragma once

#include "platform/host_services.h"

/// Where the player's consent is kept: in the preferences and, on a phone, in the activity's too. A store that fails
/// never stops the game; at worst the player is asked again.
namespace Halvenor::PrivacyConsent {

/// Consent that only the activity knows of is copied into the preferences.
bool HasPrivacyConsent(const HostServices& host);

void SavePrivacyConsent(const HostServices& host);

}  // namespace Halvenor::PrivacyConsent
