/*
 * Reads and records the player's consent in two stores, the preferences and the activity's own
 * where there is one. Reading tries the preferences first and falls back on the activity;
 * recording writes to both.
 */
#include "shell/privacy_consent.h"

#include "base/text.h"

namespace Halvenor::PrivacyConsent {
namespace {

constexpr std::string_view kPrivacyAcceptedPreferenceKey = "Halvenor.PrivacyAccepted";
constexpr std::string_view kAndroidPrivacyPrefsFile = "HalvenorPrivacyPrefs";

/// Runs `access`, and logs its failure instead of passing it on.
void TryStore(Log& log, const std::function<void()>& access) {
  // The accesses run in here assign to a flag that starts as false, so a read that throws counts
  // as no consent.
  try {
    access();
  } catch (const std::exception& error) {
    log.Warning(Concat("Failed to reach the stored privacy consent: ", error.what()));
  }
}

bool HasAndroidNativePrivacyConsent(const HostServices& host) {
  bool accepted = false;
  if (ActivityPreferences* activity = host.application.Activity()) {
    TryStore(host.log, [&] { accepted = activity->GetBool(kAndroidPrivacyPrefsFile, kPrivacyAcceptedPreferenceKey); });
  }
  return accepted;
}

void SavePreference(const HostServices& host) {
  TryStore(host.log, [&] {
    host.preferences.SetInt(kPrivacyAcceptedPreferenceKey, 1);
    host.preferences.Save();
  });
}

}  // namespace

bool HasPrivacyConsent(const HostServices& host) {
  bool accepted = false;
  TryStore(host.log, [&] { accepted = host.preferences.GetInt(kPrivacyAcceptedPreferenceKey) == 1; });
  if (accepted) return true;
  if (!HasAndroidNativePrivacyConsent(host)) return false;
  // Copied so that the next check is answered by the preferences alone. If the copy fails, the
  // answer is still true.
  SavePreference(host);
  return true;
}

void SavePrivacyConsent(const HostServices& host) {
  SavePreference(host);
  if (ActivityPreferences* activity = host.application.Activity()) {
    TryStore(host.log, [&] { activity->SetBool(kAndroidPrivacyPrefsFile, kPrivacyAcceptedPreferenceKey, true); });
  }
}

}  // namespace Halvenor::PrivacyConsent
