/*
 * Tests what the online clients have in common: the address, the exact form of each request, and
 * how they behave when an answer is broken, a request cannot start, a routine is stopped or the
 * player has no name. Bodies are compared as whole texts, so the order of the keys is part of what
 * is checked. Most cases send one kind of answer through every client in turn, because each has
 * its own fallback message.
 */
#include "scripted_device.h"

namespace Halvenor {
namespace {

using testing::Each;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::Not;
using testing::Pair;
using testing::StartsWith;

TEST(ServerConnection, BuildsTheAddress) {
  // All trailing slashes are dropped before the path is added, and a blank address falls back to a
  // built-in one on the same machine.
  for (const auto& [baseUrl, expected] : {std::pair{"https://game.test:1//", "https://game.test:1/api/saves/time"},
                                          std::pair{" \t", "http://127.0.0.1:5055/api/saves/time"}}) {
    ScriptedDevice device(baseUrl);
    device.Run(device.time.Fetch(device.state), {Said("")});
    EXPECT_EQ(device.LastRequest().url, expected);
  }
}

TEST(ServerConnection, SendsEachRequestInItsFixedForm) {
  ScriptedDevice device;
  // The index is the position among all requests the device has sent so far, so the checks depend
  // on the order of the calls below. The headers must be exactly this one.
  const auto expectPost = [&](std::size_t index, std::string_view path, Duration timeout, const std::string& body) {
    const HttpRequest& request = device.http.Requests().at(index);
    EXPECT_EQ(request.method, HttpMethod::Post);
    EXPECT_EQ(request.url, Concat("http://game.test/api/", path));
    EXPECT_THAT(request.headers, ElementsAre(Pair("Content-Type", "application/json")));
    EXPECT_EQ(request.timeout, timeout);
    EXPECT_EQ(request.body, body);
  };
  // A single empty reward is enough for the preview to be accepted, so the redemption goes on to
  // its claim.
  const HttpResponse preview = Said(R"({"success":true,"previewToken":"T","rewards":[{}]})");
  device.Run(device.status.Check(device.state), {Said("")});
  device.Run(device.time.Fetch(device.state), {Said("")});
  // Here and in the calls below, texts typed by the player are padded with blanks, and the bodies
  // must carry them trimmed.
  device.Run(device.download.SetRecoveryPassword(device.state, " word "), {Said("")});
  device.Run(device.download.Download(" code", "p\t", " id "), {Said("")});
  device.Run(device.redeem.Redeem(device.state, " gift "), {preview, Said("")});
  device.Run(device.lottery.Draw(device.state, 10), {Said("")});
  device.Run(device.upload.Upload(device.state, UploadPurpose::AutoPeriodic), {Said("")});

  const std::string who = device.IdentityJson();
  const std::string version = R"("clientVersion":"1.0.6")";
  // Read after the upload, which writes the save before sending it, so this is the payload that
  // went out.
  const EncryptedPayloadResult file = device.localSave.TryReadEncryptedPayload();
  expectPost(0, "saves/status", 10s, Concat("{", who, ",", version, "}"));
  expectPost(1, "saves/time", 10s, Concat("{", who, ",", version, "}"));
  expectPost(2, "saves/recovery-password", 15s, Concat("{", who, R"(,"recoveryPassword":"word",)", version, "}"));
  expectPost(3, "saves/download", 15s,
             Concat(R"({"saveCode":"code","recoveryPassword":"p","newDeviceId":"id",)", version, "}"));
  expectPost(4, "redeem/preview", 15s, Concat(R"({"code":"gift",)", who, R"(,"playerName":"青岚",)", version, "}"));
  // The redemption made two requests, so seven calls fill the indices 0 to 7.
  expectPost(5, "redeem/claim", 15s, Concat(R"({"previewToken":"T",)", who, ",", version, "}"));
  expectPost(6, "lottery/draw", 15s, Concat("{", who, ",", version, R"(,"drawCount":10})"));
  expectPost(7, "saves/upload", 15s,
             Concat("{", who, R"(,"playerName":"青岚","encryptedPayload":)", WriteJson(file.encryptedPayload),
                    R"(,"payloadHash":")", file.payloadHash, "\",", version, R"(,"uploadPurpose":"AutoPeriodic"})"));

  // An unescaped ampersand would begin another parameter, so it must become %26, and the space
  // %20.
  device.application.version = "1.0 b&";
  device.Run(device.lottery.FetchConfig(), {Said("")});
  EXPECT_EQ(device.LastRequest().method, HttpMethod::Get);
  EXPECT_EQ(device.LastRequest().url, "http://game.test/api/lottery/config?clientVersion=1.0%20b%26");
  EXPECT_TRUE(device.LastRequest().headers.empty());
}

TEST(ServerConnection, ABrokenAnswerIsAnOrdinaryFailureOfEveryClient) {
  // Ranges from no content through wrong types, a number beyond any double and invalid UTF-8 to
  // two extremes: brackets nested deeply enough to exhaust a recursive parser, and valid JSON
  // whose padding alone reaches the size limit.
  const std::vector<std::string> bodies{
      "",
      "null",
      "<html>502</html>",
      R"({"success":true,"message":"cut)",
      R"({"success":"true"})",
      R"({"success":true,"message":7})",
      R"({"success":1e999})",
      "[true]",
      "{\"success\":true,\"message\":\"\xff\"}",
      std::string(60'000, '['),
      Concat(R"({"success":true,"padding":")", std::string(kMaxSaveMessageBytes, 'x'), R"("})"),
  };
  ScriptedDevice device;
  PlayerState& state = device.state;
  for (const std::string& body : bodies) {
    SCOPED_TRACE(body.substr(0, 40));
    // One answer per call, so a broken preview must also keep the redemption from sending its
    // claim.
    const std::vector answer{Said(body)};
    EXPECT_EQ(device.Run(device.upload.Upload(state, UploadPurpose::Manual), answer).message, "服务器响应异常");
    EXPECT_EQ(device.Run(device.download.SetRecoveryPassword(state, "secret"), answer).message, "设置失败");
    EXPECT_EQ(device.Run(device.download.Download("code", "secret", "id"), answer).message, "恢复失败");
    // A broken answer must never be read as an order to delete the player's save.
    EXPECT_FALSE(device.Run(device.status.Check(state), answer).clearLocalSave);
    EXPECT_FALSE(device.Run(device.time.Fetch(state), answer).success);
    EXPECT_EQ(device.Run(device.redeem.Redeem(state, "gift"), answer).message, "兑换码错误");
    EXPECT_EQ(device.Run(device.lottery.FetchConfig(), answer).message, "获取抽奖配置失败");
    EXPECT_EQ(device.Run(device.lottery.Draw(state, 1), answer).message, "抽奖失败");
  }
  // Eight calls are made per body, and two of the eleven bodies fail without a warning, which
  // makes 8 * 9 = 72.
  EXPECT_EQ(device.log.warnings.size(), 8 * (bodies.size() - 2));
  EXPECT_THAT(device.log.warnings.front(), StartsWith("Failed to parse save upload response: "));
  // The recovery password was part of several requests and must not end up in the log.
  EXPECT_THAT(device.log.warnings, Each(Not(HasSubstr("secret"))));
}

TEST(ServerConnection, DropsAMessageTooLongToShow) {
  ScriptedDevice device;
  // The JSON is valid and only the message is too long, so the client's own text takes its place.
  const HttpResponse answer = Said(Concat(R"({"message":")", std::string(100'000, 'x'), R"("})"));
  EXPECT_EQ(device.Run(device.download.Download("code", "secret", "id"), {answer}).message, "恢复失败");
}

TEST(ServerConnection, ARequestThatCannotStartFails) {
  // Throws before a call object exists, so there is nothing that could ever call back. The client
  // has to turn the exception into an ordinary result.
  struct BrokenHttpClient final : HttpClient {
    std::unique_ptr<HttpCall> Send(const HttpRequest&, Callback) override { throw std::runtime_error("no socket"); }
  };
  OnlineDevice<BrokenHttpClient> device("");
  EXPECT_FALSE(device.Run(device.time.Fetch(device.state), [] {}).success);
  EXPECT_THAT(device.log.warnings, ElementsAre("Failed to request server time: no socket"));
}

TEST(ServerConnection, StoppingARoutineCancelsItsRequest) {
  ScriptedDevice device;
  std::optional<SaveUploadResult> result;
  // Started without being run to its end, so the routine stays suspended while its request is
  // pending.
  device.routines.Start(ScriptedDevice::Store(device.upload.Upload(device.state, UploadPurpose::Manual), result));
  ASSERT_EQ(device.http.Pending().size(), 1);

  device.routines.StopAll();
  EXPECT_TRUE(device.http.Pending().empty());
  // The routine was dropped rather than finished, so no result was stored, not even a failure.
  EXPECT_FALSE(result);
}

TEST(ServerConnection, NothingIsSentForAPlayerWithoutAName) {
  ScriptedDevice device;
  // A fresh state has no name. The calls below supply no answers, so each client must refuse
  // before it sends anything.
  PlayerState unnamed;
  EXPECT_EQ(device.Run(device.upload.Upload(unnamed, UploadPurpose::Manual)).message, "请先创建名字");
  EXPECT_EQ(device.Run(device.download.SetRecoveryPassword(unnamed, "secret")).message, "数据异常");
  EXPECT_FALSE(device.Run(device.status.Check(unnamed)).clearLocalSave);
  EXPECT_FALSE(device.Run(device.time.Fetch(unnamed)).success);
  EXPECT_EQ(device.Run(device.redeem.Redeem(unnamed, "gift")).message, "兑换码错误");
  EXPECT_EQ(device.Run(device.lottery.Draw(unnamed, 1)).message, "数据异常");
}

}  // namespace
}  // namespace Halvenor
