/*
 * Tests the clients that upload, recover and check a save, and the error codes that online results
 * share. An upload writes the save locally before it sends it, and a conflict over the save code
 * makes it try again under a new one. The other clients send at most one request and refuse
 * unusable input before sending anything. Several tests give the same device one answer after
 * another, so a failure must not spoil the next call.
 */
#include <set>

#include "online/save_records.h"
#include "scripted_device.h"

namespace Halvenor {
namespace {

// A status of 409 marks the answer as not succeeded, and the loop below reads that flag to know
// which outcome to expect.
const HttpResponse kConflict = Said(R"({"errorCode":"SAVE_CODE_CONFLICT"})", 409);

TEST(SaveUploadClient, RetriesAConflictTwiceUnderNewCodes) {
  // The third attempt either succeeds or meets a conflict again. Then the client gives up, since a
  // fourth request would have no answer.
  for (const HttpResponse& third : {Said(R"({"success":true,"saveCode":"S"})"), kConflict}) {
    ScriptedDevice device;
    const auto result =
        device.Run(device.upload.Upload(device.state, UploadPurpose::Manual), {kConflict, kConflict, third});
    EXPECT_EQ(result.success, third.succeeded);
    EXPECT_EQ(result.message, third.succeeded ? "上传成功" : "上传失败");
    EXPECT_EQ(result.IsSaveCodeConflict(), !third.succeeded);

    // A set drops duplicates, so three entries mean that no attempt reused a code.
    std::set<std::string> codes;
    for (const HttpRequest& sent : device.http.Requests())
      codes.insert(ReadJson<SaveUploadRequest>(sent.body)->saveCode);
    EXPECT_EQ(codes.size(), 3);
    // The local save must hold the code that was sent last. With an older one the player would ask
    // for a save that is not there after a restart.
    const PlayerIdentity saved = device.localSave.Load().playerState.identity;
    EXPECT_EQ(saved.saveCode, ReadJson<SaveUploadRequest>(device.LastRequest().body)->saveCode);
    // One local write for each of the three attempts.
    EXPECT_EQ(saved.saveRevision, 3);
  }
}

TEST(SaveUploadClient, ReportsOtherFailuresAtOnce) {
  ScriptedDevice device;
  const auto upload = [&](const std::vector<HttpResponse>& answers) {
    return device.Run(device.upload.Upload(device.state, UploadPurpose::Manual), answers);
  };
  // Without any answer from the server, the transport's own error text is shown.
  EXPECT_EQ(upload({{.error = "无法连接服务器"}}).message, "无法连接服务器");
  EXPECT_EQ(upload({Said("", 500)}).message, "上传失败");
  // Codes are compared with regard to case, so this is no conflict and must not cause a second
  // request.
  EXPECT_FALSE(upload({Said(R"({"errorCode":"save_code_conflict"})")}).success);
  // No answers are given, so a save that could not be written locally must not be sent either.
  device.files.failWrites = true;
  EXPECT_EQ(upload({}).message, "保存失败");
}

TEST(SaveDownloadClient, SendsOnlyAPasswordOfFourToThirtyTwoCharacters) {
  ScriptedDevice device;
  // After trimming, the first has three characters, although they take nine bytes in UTF-8 and the
  // spaces would have made it long enough. The second is one over the limit.
  for (const std::string& password : {std::string("   青岚渺    "), std::string(33, 'x')}) {
    EXPECT_EQ(device.Run(device.download.SetRecoveryPassword(device.state, password)).message,
              "恢复密码需要4-32个字符");
  }
  // Both limits are inclusive: four characters and 32 are accepted.
  for (const std::string& password : {std::string("青岚渺境"), std::string(32, 'x')}) {
    const auto result =
        device.Run(device.download.SetRecoveryPassword(device.state, password), {Said(R"({"success":true})")});
    EXPECT_EQ(result.message, "恢复密码已设置");
  }
}

TEST(SaveDownloadClient, ADownloadNeedsItsThreeTextsAndAnEnvelope) {
  ScriptedDevice device;
  EXPECT_FALSE(device.Run(device.download.Download(" ", "p", "id")).success);
  EXPECT_FALSE(device.Run(device.download.Download("code", "", "id")).success);
  EXPECT_FALSE(device.Run(device.download.Download("code", "p", "")).success);
  // Success with a blank payload leaves nothing to restore, so it is reported as a failure.
  const HttpResponse empty = Said(R"({"success":true,"encryptedPayload":" "})");
  EXPECT_EQ(device.Run(device.download.Download("code", "p", "id"), {empty}).message, "恢复失败");
}

// Folds the two flags and the message into one text, so that a row needs a single expected value.
// A time result can be passed as well.
std::string Describe(const SaveStatusResult& result) {
  return Concat(result.clearLocalSave ? "clear " : "", result.isClientVersionUnsupported ? "old " : "", result.message);
}

TEST(SaveStatusAndTimeClients, WeighTheSameAnswerByTheirOwnRules) {
  struct Case {
    HttpResponse answer;
    std::string status;
    std::string time;
    bool hasTime = false;
  };
  // Ends with the closing brace, so it completes a body that was left open. Five seconds after the
  // epoch it is still 1 January 1970 in Beijing.
  const std::string clock = R"("serverUnixSeconds":5,"beijingDateKey":19700101})";
  // The status client clears the save only when success and the exact action are both present,
  // while the time client accepts the action without success. A failed status overrules a body
  // that asks for clearing. The last two rows hold numbers too large for their fields: 4294967297
  // is 2 to the 32nd plus 1 and would pass as 1 if it were cut to 32 bits.
  const std::vector<Case> cases{
      {Said(R"({"errorCode":"CLIENT_VERSION_UNSUPPORTED","message":" "})", 426), "old 客户端版本过低，请更新游戏",
       "old 客户端版本过低，请更新游戏"},
      {Said(R"({"success":true,"action":"ClearLocalSave","message":"m"})", 500), "", ""},
      {Said(R"({"success":true,"action":"ClearLocalSave","message":"m",)" + clock), "clear m", "clear m"},
      {Said(R"({"action":"ClearLocalSave"})"), "", "clear 存档已被管理员删除"},
      {Said(R"({"success":true,"action":"clearlocalsave","message":"m",)" + clock), "", "", true},
      {Said(R"({"message":"m",)" + clock), "", "m"},
      {Said(R"({"success":true,"message":"m","serverUnixSeconds":5})"), "", "m"},
      {Said(R"({"success":true,"serverUnixSeconds":-5,"beijingDateKey":1})"), "", ""},
      {Said(R"({"success":true,"serverUnixSeconds":99999999999999999999,"beijingDateKey":1})"), "", ""},
      {Said(R"({"success":true,"serverUnixSeconds":5,"beijingDateKey":4294967297})"), "", ""},
  };
  ScriptedDevice device;
  for (const Case& row : cases) {
    SCOPED_TRACE(row.answer.body);
    EXPECT_EQ(Describe(device.Run(device.status.Check(device.state), {row.answer})), row.status);
    const ServerTimeResult time = device.Run(device.time.Fetch(device.state), {row.answer});
    EXPECT_EQ(Describe(time), row.time);
    // An order to clear the save outweighs a valid clock, so the third row yields no time.
    EXPECT_EQ(time.success, row.hasTime);
    EXPECT_EQ(time.serverUnixSeconds, row.hasTime ? 5 : 0);
  }
}

TEST(OnlineResult, EachErrorCodeMeansItsOwnThing) {
  struct Row {
    std::string_view code;
    bool versionUnsupported, validationFailed, locked, deleted, conflict, rebound;
  };
  constexpr Row kRows[]{
      {"CLIENT_VERSION_UNSUPPORTED", true, false, false, false, false, false},
      {"SAVE_VALIDATION_FAILED", false, true, false, false, false, false},
      {"SAVE_LOCKED", false, false, true, false, false, false},
      {"SAVE_DELETED", false, false, false, true, false, false},
      {"SAVE_DEVICE_REBOUND", false, false, false, false, false, true},
      {"SAVE_CODE_CONFLICT", false, false, false, false, true, false},
      {"save_locked", false, false, false, false, false, false},
      {"", false, false, false, false, false, false},
  };
  for (const Row& row : kRows) {
    SCOPED_TRACE(row.code);
    const SaveUploadResult upload = SaveUploadResult::Fail("", std::string(row.code));
    const LotteryOnlineDrawResult draw = LotteryOnlineDrawResult::Fail("", std::string(row.code));
    // The list needs one element type, so both results are copied as their common base. The
    // question about a rebound device has a different answer for each, so it is put to the full
    // types after the loop.
    for (const OnlineResult& result :
         {static_cast<const OnlineResult&>(upload), static_cast<const OnlineResult&>(draw)}) {
      EXPECT_EQ(result.IsClientVersionUnsupported(), row.versionUnsupported);
      EXPECT_EQ(result.IsValidationFailed(), row.validationFailed);
      EXPECT_EQ(result.IsLocked(), row.locked);
      EXPECT_EQ(result.IsDeleted(), row.deleted);
      EXPECT_EQ(result.IsSaveCodeConflict(), row.conflict);
    }
    EXPECT_EQ(upload.IsDeviceRebound(), row.rebound);
    // A draw cannot take a new save code, so for it a conflict means that the save has moved as well.
    EXPECT_EQ(draw.IsDeviceRebound(), row.rebound || row.conflict);
  }
}

}  // namespace
}  // namespace Halvenor
