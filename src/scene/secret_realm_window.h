/*
 * Declares the one function that builds the secret realm window.
 */
#pragma once

#include "panels/secret_realm_panel.h"

namespace Halvenor {

// The window starts hidden, over all of `parent`.
SecretRealmPanel& BuildSecretRealmPanel(SceneObject& parent);

}  // namespace Halvenor
