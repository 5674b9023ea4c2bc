#include "save/payload_hash.h"

#include <algorithm>
#include <array>
#include <optional>
#include <span>
#include <vector>

#include "platform/crypto.h"
#include "platform/json.h"

namespace Halvenor {
namespace {

struct BlankField {
  std::string_view key;
  std::string_view value;
};

constexpr std::array kIntegrityFields{
    BlankField{.key = R"("localIntegrityVersion":)", .value = "0"},
    BlankField{.key = R"("localIntegrityChainCounter":)", .value = "0"},
    BlankField{.key = R"("localIntegrityPayloadHash":)", .value = R"("")"},
    BlankField{.key = R"("localIntegritySignature":)", .value = R"("")"},
};

/// The groups of fields that later versions added, each as it reads while all of it holds its defaults, in the
/// record's order.
constexpr auto kLegacyPayloadFieldGroups = std::to_array<std::string_view>({
    R"("accountCreatedAtUnixSeconds":0,)",
    R"("currentEquipmentTier":0,)",
    R"("equipmentSoulRerollCount":0,)",
    R"("jiukuiXianxuCurrentLayer":1,"jiukuiXianxuCompletedToday":0,"jiukuiXianxuResetDate":0,)",
    R"("guardQuality":0,"guardLevel":0,"guardAttributeTypes":[],)",
    R"("guardRerollCount":0,"guardLocked":0,)",
    R"("phantomForestUsedSecondsToday":0,"phantomForestResetDate":0,)",
    R"("fairyPetStage":1,"fairyPetLevel":0,)",
    R"("bookSpiritRerollCount":0,)",
    R"("autoSellSkillBooksEnabled":0,"autoSellSkillBookTrainingRateThreshold":0,)",
    R"("caveSpiritRerollCount":0,)",
    R"("cultivationBoostMultiplier":0,"cultivationBoostExpireUnixSeconds":0,)",
    (R"("ultraRareSkillPityResetMigrationVersion":0,"lotteryPityScheduleMigrationVersion":0,)"
     R"("ultraRareSkillPityDebt":0,"cultivationBoost100xPityDebt":0,"extremeRealmTokenPityDebt":0,)"
     R"("breakLimitRealmTokenPityDebt":0,"ultraRareSkillPityProgress":0,"cultivationBoost100xPityProgress":0,)"
     R"("extremeRealmTokenPityProgress":0,"breakLimitRealmTokenPityProgress":0,)"),
    R"("fairyPetLotteryPityMigrationVersion":0,"fairyPetStage6PityProgress":0,"fairyPetStage7PityProgress":0,)",
    (R"("lotteryExchangeMigrationVersion":0,"lotteryExchangePoints":0,"lotteryExchangeSpentPoints":0,)"
     R"("lotteryExchangeDrawBaseline":0,"lotteryExchangeExtremeRealmTokenCount":0,)"
     R"("lotteryExchangeBreakLimitRealmTokenCount":0,)"),
    (R"("lotteryExchangeGuardQuality7TokenCount":0,"lotteryExchangeGuardQuality8TokenCount":0,)"
     R"("lotteryExchangeGuardQuality9TokenCount":0,)"),
    R"("pendingLotteryRewards":[],)",
});

/// The length of the string or number that `json` starts with. None for a string that is never closed.
std::optional<std::size_t> ValueLength(std::string_view json) {
  if (!json.starts_with('"')) return std::min(json.find_first_of(",}"), json.size());
  for (std::size_t position = 1; position < json.size(); position += json[position] == '\\' ? 2 : 1) {
    if (json[position] == '"') return position + 1;
  }
  return std::nullopt;
}

/// Edits the text itself, so that fields which this version does not know stay covered by the hash.
std::optional<std::string> BlankIntegrityFields(std::string json) {
  for (const auto& [key, blank] : kIntegrityFields) {
    // These fields end the record, so the search from the back need not cross the inventory.
    const std::size_t position = json.rfind(key);
    if (position == std::string::npos) return std::nullopt;
    const std::size_t start = position + key.size();
    const auto length = ValueLength(std::string_view(json).substr(start));
    if (!length) return std::nullopt;
    json.replace(start, *length, blank);
  }
  return json;
}

std::string WriteUnsealedJson(const SaveData& data) { return BlankIntegrityFields(WriteJson(data)).value(); }

/// A stretch of a record's text that every version wrote, and the group after it that an older one may have lacked.
struct Stretch {
  std::string_view always;
  std::string_view group;
};

/// Tries the rest of the text with and without each group. The variants share the hashing of what they start with, so
/// the inventory is hashed at most 8 times, not once for each of the 131,072.
bool AnyVariantMatches(Sha256Hasher hasher, std::span<const Stretch> rest, std::string_view hash) {
  hasher.Add(AsBytes(rest.front().always));
  if (rest.size() == 1) return FixedTimeEquals(ToHex(hasher.Finish()), hash);
  Sha256Hasher withGroup = hasher;
  withGroup.Add(AsBytes(rest.front().group));
  return AnyVariantMatches(withGroup, rest.subspan(1), hash) || AnyVariantMatches(hasher, rest.subspan(1), hash);
}

std::vector<Stretch> SplitAtLegacyGroups(std::string_view json) {
  std::vector<Stretch> stretches;
  for (const std::string_view group : kLegacyPayloadFieldGroups) {
    const std::size_t position = json.find(group);
    if (position == std::string_view::npos) continue;
    stretches.push_back({.always = json.substr(0, position), .group = group});
    json.remove_prefix(position + group.size());
  }
  stretches.push_back({.always = json});
  return stretches;
}

}  // namespace

std::string ComputePayloadHash(const SaveData& data) { return ComputeSha256Hex(WriteUnsealedJson(data)); }

bool HasTrustedPayloadHash(const SaveData& data, std::string_view originalPayloadJson) {
  const auto original = BlankIntegrityFields(std::string(originalPayloadJson));
  if (original && FixedTimeEquals(ComputeSha256Hex(*original), data.localIntegrityPayloadHash)) return true;
  const std::string current = WriteUnsealedJson(data);
  return AnyVariantMatches(Sha256Hasher(), SplitAtLegacyGroups(current), data.localIntegrityPayloadHash);
}

}  // namespace Halvenor
