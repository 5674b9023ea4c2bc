/*
 * Saves twice on a fake installation, then rebuilds from plain fields the texts that the save
 * signature, the guard signature and the mirror are taken over, and compares the results with what
 * was stored. The key comes out of the guard itself, so the checks depend on the order and the
 * separators of the fields.
 */
#include <gtest/gtest.h>

#include "platform/crypto.h"
#include "platform/json.h"
#include "platform/json_value.h"
#include "save/save_envelope.h"
#include "save_fixture.h"

namespace Halvenor {
namespace {

// The key must be there, as the result of Find is used unchecked.
std::int64_t Number(const JsonValue& object, std::string_view key) {
  return std::get<std::int64_t>(object.Find(key)->data);
}

std::string Text(const JsonValue& object, std::string_view key) {
  return std::get<std::string>(object.Find(key)->data);
}

std::string Hmac(const std::string& base64Key, std::string_view text) {
  return EncodeBase64(HmacSha256(DecodeBase64(base64Key), AsBytes(text)));
}

// Guards and saves on players' disks were signed over these texts, so each number must stay in its place.
TEST(LocalSaveGuard, SignsTheRevisionAndTheChainCounterEachInItsPlace) {
  Installation game;
  PlayerState state = PlayerWithCrystals(1);
  // Two saves take the revision from 6 to 8 while the chain counter goes to 2, so exchanging them
  // in a signed text would show.
  state.identity.saveRevision = 6;
  ASSERT_TRUE(game.saves.Save(state).succeeded);
  state.crystals = 2;
  ASSERT_TRUE(game.saves.Save(state).succeeded);

  const SaveData record = DecryptSaveData(game.files.Read(game.savePath)).data;
  EXPECT_EQ(record.saveRevision, 8);
  EXPECT_EQ(record.localIntegrityChainCounter, 2);
  const JsonValue guard = ParseJson(game.files.Read(game.guardPath));
  EXPECT_EQ(Number(guard, "highestSaveRevision"), 8);
  EXPECT_EQ(Number(guard, "chainCounter"), 2);
  EXPECT_EQ(Text(guard, "lastPayloadHash"), record.localIntegrityPayloadHash);

  const std::string key = Text(guard, "deviceKey");
  const std::string player = Concat(state.identity.saveCode, '|', state.identity.deviceId);
  EXPECT_EQ(record.localIntegritySignature,
            Hmac(key, Concat("save|1|", player, "|8|2|", record.localIntegrityPayloadHash)));
  const std::string signature = Text(guard, "guardSignature");
  EXPECT_EQ(signature, Hmac(key, Concat("guard|1|", player, "|8|2|", record.localIntegrityPayloadHash)));
  // The mirror is a plain hash without the key, and it covers the guard's signature besides the
  // payload hash.
  EXPECT_EQ(game.Store().ReadMirror(),
            ComputeSha256Hex(Concat("mirror|1|", player, "|8|2|", record.localIntegrityPayloadHash, '|', signature)));
}

}  // namespace
}  // namespace Halvenor
