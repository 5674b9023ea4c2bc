/*
 * Damages a save at random and checks that loading it either gives back the saved state or ends
 * with no save at all. The fixture writes one sound save; each run then puts one edit by `Mutate`
 * into the envelope, the guard or the record inside a new envelope, and loads the outcome. The
 * last test skips files and feeds edited records straight to the JSON reader and the validator.
 */
#include <gtest/gtest.h>

#include "platform/json.h"
#include "save/encrypted_save_file.h"
#include "save/guard_file.h"
#include "save/save_data_validator.h"
#include "save/save_envelope.h"
#include "save_fixture.h"

namespace Halvenor {
namespace {

// Several numbers sit on or just past a type's limit: 2147483648 is one more than a 32-bit int
// holds, 18446744073709551616 is 2^64, and 1e999 overflows a double. The last two strings hold a
// lone surrogate and bytes that are not valid UTF-8.
constexpr auto kHostileValues = std::to_array<std::string_view>({
    "null",
    "true",
    "-1",
    "0",
    "1",
    "7",
    "1.5",
    "1e999",
    "2147483647",
    "2147483648",
    "9223372036854775807",
    "-9223372036854775808",
    "18446744073709551616",
    "[]",
    "[null]",
    "[[0]]",
    "{}",
    R"("")",
    R"(" ")",
    R"("====")",
    R"("\ud800")",
    "\"\xC3\x28\"",
});

/// One edit of the kind that a failing disk or a meddling player makes.
std::string Mutate(std::string text, Random& random) {
  const std::size_t position = random.Index(text.size());
  const std::size_t length = random.Index(40) + 1;
  switch (random.Index(8)) {
    case 0:
      text[position] ^= static_cast<char>(1U << random.Index(8));
      return text;
    case 1:
      return text.erase(position);
    case 2:
      return text.erase(position, length);
    case 3:
      return text.insert(position, text.substr(random.Index(text.size()), length));
    case 4:
      return text.insert(position, length * length, '[');
    default:
      break;
  }
  std::vector<std::size_t> values;
  for (std::size_t colon = text.find("\":"); colon != std::string::npos; colon = text.find("\":", colon + 1)) {
    values.push_back(colon + 2);
  }
  // A value is cut at its first comma or brace, so a list loses only its head: with `null`,
  // `"a":[1,2]}` becomes `"a":null,2]}`. The text must hold at least one key, or there is nothing
  // to pick from.
  const std::size_t start = values[random.Index(values.size())];
  return text.replace(start, text.find_first_of(",}", start) - start,
                      kHostileValues[random.Index(kHostileValues.size())]);
}

struct MutationTest : testing::Test, Installation {
  MutationTest() {
    PlayerState state = PlayerWithCrystals(5);
    state.inventory.TryAddInventoryItem(InventoryCategory::Herb, "灵芝", 7);
    saves.Save(state);
    original = DecryptSaveData(files.Read(savePath));
    originalState = saves.Load().playerState;
  }

  std::string MutatePayload() {
    // Sealing again with the same save code and device id puts the edit behind a fresh envelope,
    // so the refusal has to come from a check on the record.
    return WriteJson(
        SealEnvelope(Mutate(original.payloadJson, random), original.data.saveCode, original.data.deviceId));
  }

  /// An edit that changes no value, such as a null for a default, may load. Every other must delete the save.
  void ExpectNothingAlteredLoads(const Path& file, const std::string& contents) {
    Installation game(files);
    game.files.Put(file, contents);
    const SaveLoadResult result = game.saves.Load();
    if (result.status == SaveLoadStatus::Loaded) {
      EXPECT_EQ(result.playerState, originalState) << contents;
      EXPECT_EQ(DecryptSaveData(game.files.Read(savePath)).data, original.data) << contents;
      // Success is not enough: the guard on disk and the stored mirror must still agree after the
      // load.
      EXPECT_EQ(ComputeGuardMirror(ParseGuard(game.files.Read(guardPath)).value()), Store().ReadMirror()) << contents;
    } else {
      EXPECT_EQ(result.status, SaveLoadStatus::NotFound) << contents;
      EXPECT_FALSE(game.files.Exists(savePath));
    }
  }

  // The seed is fixed and the fixture is built anew for each test, so a failing edit comes up
  // again on the next run.
  SeededRandom random{2026};
  DecryptedSave original;
  PlayerState originalState;
};

TEST_F(MutationTest, NoAlteredEnvelopeLoads) {
  for (int run = 0; run < 800; ++run) ExpectNothingAlteredLoads(savePath, Mutate(files.Read(savePath), random));
}

TEST_F(MutationTest, NoAlteredGuardIsAccepted) {
  for (int run = 0; run < 300; ++run) ExpectNothingAlteredLoads(guardPath, Mutate(files.Read(guardPath), random));
}

TEST_F(MutationTest, NoAlteredRecordLoadsEvenInASoundEnvelope) {
  for (int run = 0; run < 300; ++run) ExpectNothingAlteredLoads(savePath, MutatePayload());
}

// A download or an unsigned save has no guard to answer to, so the validator alone stands between it and the game.
TEST_F(MutationTest, ARecordThatPassesTheValidatorGivesAStateThatCanBeSaved) {
  int accepted = 0;
  for (int run = 0; run < 5000; ++run) {
    const std::string payload = Mutate(original.payloadJson, random);
    std::optional<SaveData> data;
    try {
      data = ReadJson<SaveData>(payload);
    } catch (const JsonError&) {
      continue;
    }
    if (!data || !SaveDataValidator::TryValidateForLocalLoad(*data).valid) continue;
    ++accepted;
    EXPECT_EQ(SaveDataValidator::TryValidateForLocalLoad(PlayerState::FromSaveData(*data).ToSaveData(clock)).reason, "")
        << payload;
  }
  // Without this floor the test would pass even if the reader or validator refused every edit and
  // nothing reached the round trip.
  EXPECT_GT(accepted, 500);
}

}  // namespace
}  // namespace Halvenor
