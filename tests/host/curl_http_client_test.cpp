/*
 * Runs the HTTP client against small local servers that answer with prepared bytes, and checks
 * what it sends, what it accepts and how it ends a call. Most tests go through Exchange, which
 * sends one request and waits for its answer. The last one drives the client by hand, to drop a
 * call while it is still open.
 */
#include "host/curl_http_client.h"

#include <gmock/gmock.h>

#include <atomic>
#include <cstdlib>

#include "base/text.h"
#include "support/raw_listener.h"

namespace Halvenor {
namespace {

using testing::AllOf;
using testing::EndsWith;
using testing::HasSubstr;
using testing::StartsWith;

HttpResponse Exchange(const HttpRequest& request) {
  CurlHttpClient client;
  HttpResponse response;
  // The handle has to stay alive until the wait is over, because destroying it ends the call
  // without an answer.
  const auto call = client.Send(request, [&](HttpResponse answer) { response = std::move(answer); });
  client.FinishPending();
  return response;
}

HttpResponse Get(const std::string& url, Duration timeout = 30s) { return Exchange({.url = url, .timeout = timeout}); }

auto Says(std::string bytes) {
  return [bytes = std::move(bytes)](const RawListener::Writer& write) { write(bytes); };
}

TEST(CurlHttpClient, PostsItsHeadersAndBodyPastAnyProxy) {
  RawListener server(Says("HTTP/1.1 200 OK\r\nContent-Length: 2\r\n\r\nok"));
  // Nothing useful answers at this proxy address, so the request would fail if the client followed
  // the variable.
  setenv("http_proxy", "http://127.0.0.1:1", 1);
  const HttpResponse response = Exchange({.method = HttpMethod::Post,
                                          .url = server.Url() + "/path",
                                          .headers = {{"Content-Type", "application/json"}},
                                          .body = "青岚",
                                          .timeout = 30s});
  unsetenv("http_proxy");

  ASSERT_TRUE(response.succeeded) << response.error;
  EXPECT_EQ(response.body, "ok");
  EXPECT_THAT(server.Received(),
              AllOf(StartsWith("POST /path "), HasSubstr("Content-Type: application/json\r\n"), EndsWith("\r\n青岚")));
}

TEST(CurlHttpClient, AnErrorStatusFailsButKeepsItsBody) {
  const RawListener server(Says("HTTP/1.1 400 Bad\r\nContent-Length: 2\r\n\r\nno"));
  const HttpResponse response = Get(server.Url());
  EXPECT_FALSE(response.succeeded);
  EXPECT_EQ(response.statusCode, 400);
  EXPECT_EQ(response.body, "no");
}

TEST(CurlHttpClient, AnAnswerThatIsCutOffSilentOrEndlessFails) {
  // Twenty bytes are announced and one arrives, so a status of 200 alone must not count as
  // success.
  const RawListener cutOff(Says("HTTP/1.1 200 OK\r\nContent-Length: 20\r\n\r\n{"), true);
  EXPECT_FALSE(Get(cutOff.Url()).succeeded);

  const RawListener silent(Says(""));
  EXPECT_EQ(Get(silent.Url(), 20ms).error, "连接服务器超时");

  const RawListener endless([](const RawListener::Writer& write) {
    // Without a length the body runs until the connection closes. The loop ends when a write
    // fails, which happens once the client hangs up at its size limit.
    for (bool open = write("HTTP/1.1 200 OK\r\n\r\n"); open;) open = write(std::string(1 << 16, 'x'));
  });
  const HttpResponse response = Get(endless.Url());
  EXPECT_FALSE(response.succeeded);
  EXPECT_LE(response.body.size(), CurlHttpClient::kMaxBodyBytes);
}

TEST(CurlHttpClient, SpeaksOnlyHttp) {
  // The file exists, so a client that accepted this scheme would return its text.
  const HttpResponse response = Get(Concat("file://", HALVENOR_SOURCE_DIR, "/CMakeLists.txt"));
  EXPECT_FALSE(response.succeeded);
  EXPECT_EQ(response.body, "");
}

TEST(CurlHttpClient, DestroyingACallHangsUpWithoutReporting) {
  // Set from the server's handler while the test pumps the client, hence atomic.
  std::atomic<bool> arrived = false;
  RawListener server([&](const RawListener::Writer&) { arrived = true; });
  CurlHttpClient client;
  // The long timeout keeps the call from ending by itself before it is dropped.
  auto call = client.Send({.url = server.Url(), .timeout = 600s}, [](const HttpResponse&) { ADD_FAILURE(); });
  while (!arrived) client.Pump();
  EXPECT_TRUE(client.HasPending());

  call.reset();
  EXPECT_FALSE(client.HasPending());
  // With nothing pending this returns at once, and a late report would still hit the failing
  // callback.
  client.FinishPending();
  EXPECT_THAT(server.Received(), StartsWith("GET / "));
}

}  // namespace
}  // namespace Halvenor
