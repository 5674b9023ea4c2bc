/*
 * Makes, reads, checks and signs the guard record that a save is judged against. `CreateGuard`
 * gives an unsigned guard, and `AdvanceGuard` copies a sealed record's revision, counter and hash
 * into it, signs it and pairs its JSON with a mirror hash. On the way back, `ParseGuard` tidies
 * the fields before `FindGuardFlaw` recomputes the signature over them.
 */
#include "save/guard_file.h"

#include "base/arithmetic.h"
#include "platform/json.h"
#include "save/signed_text.h"

namespace Halvenor {
namespace {

constexpr std::size_t kDeviceKeyByteCount = 32;
constexpr std::size_t kMinDeviceKeyByteCount = 16;

// These kinds open the signed texts, so that the texts for save, guard and mirror differ even when
// the other fields agree.
constexpr std::string_view kSaveKind = "save";
constexpr std::string_view kGuardKind = "guard";
constexpr std::string_view kMirrorKind = "mirror";

std::string BuildGuardText(std::string_view kind, const LocalSaveGuardFile& guard) {
  return JoinSignedText(kind, kCurrentIntegrityVersion, guard.saveCode, guard.deviceId, guard.highestSaveRevision,
                        guard.chainCounter, guard.lastPayloadHash);
}

std::string CreateGuardSignature(const LocalSaveGuardFile& guard) {
  return CreateHmac(DecodeBase64(guard.deviceKey), BuildGuardText(kGuardKind, guard));
}

}  // namespace

LocalSaveGuardFile CreateGuard(const SaveData& data) {
  // The signature stays empty, so `FindGuardFlaw` calls this guard incomplete until `AdvanceGuard`
  // has signed it.
  return {.deviceKey = EncodeBase64(SecureRandomBytes(kDeviceKeyByteCount)),
          .saveCode = std::string(Trim(data.saveCode)),
          .deviceId = std::string(Trim(data.deviceId)),
          .highestSaveRevision = data.saveRevision};
}

std::optional<LocalSaveGuardFile> ParseGuard(std::string_view text) {
  auto guard = ReadJson<LocalSaveGuardFile>(text);
  if (!guard) return std::nullopt;
  guard->saveCode = std::string(Trim(guard->saveCode));
  guard->deviceId = std::string(Trim(guard->deviceId));
  // A stored -5 becomes 0 here, and the signature is then checked against the text with 0.
  guard->highestSaveRevision = NonNegative(guard->highestSaveRevision);
  guard->chainCounter = NonNegative(guard->chainCounter);
  return guard;
}

std::optional<std::string_view> FindGuardFlaw(const LocalSaveGuardFile& guard) {
  if (guard.version != kCurrentIntegrityVersion || IsBlank(guard.deviceKey) || IsBlank(guard.saveCode) ||
      IsBlank(guard.deviceId) || IsBlank(guard.guardSignature)) {
    return "is incomplete.";
  }
  // New keys have 32 bytes, but a stored one is accepted down to 16.
  if (DecodeBase64(guard.deviceKey).size() < kMinDeviceKeyByteCount) return "key is invalid.";
  if (!FixedTimeEquals(CreateGuardSignature(guard), guard.guardSignature)) return "signature mismatch.";
  return std::nullopt;
}

bool IsSameSaveIdentity(const LocalSaveGuardFile& guard, const SaveData& data) {
  return guard.saveCode == Trim(data.saveCode) && guard.deviceId == Trim(data.deviceId);
}

std::string CreateSaveSignature(const LocalSaveGuardFile& guard, const SaveData& data) {
  return CreateHmac(DecodeBase64(guard.deviceKey),
                    JoinSignedText(kSaveKind, kCurrentIntegrityVersion, Trim(data.saveCode), Trim(data.deviceId),
                                   data.saveRevision, data.localIntegrityChainCounter, data.localIntegrityPayloadHash));
}

std::string ComputeGuardMirror(const LocalSaveGuardFile& guard) {
  // Covers the signature too, so it has to be computed after signing.
  return ComputeSha256Hex(JoinSignedText(BuildGuardText(kMirrorKind, guard), guard.guardSignature));
}

StoredGuard AdvanceGuard(LocalSaveGuardFile guard, const SaveData& data) {
  guard.highestSaveRevision = data.saveRevision;
  guard.chainCounter = data.localIntegrityChainCounter;
  guard.lastPayloadHash = data.localIntegrityPayloadHash;
  // Signed after the three fields are set, since they are part of the text.
  guard.guardSignature = CreateGuardSignature(guard);
  return {.text = WriteJson(guard), .mirror = ComputeGuardMirror(guard)};
}

}  // namespace Halvenor
