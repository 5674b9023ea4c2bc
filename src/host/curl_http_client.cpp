/*
 * Runs HTTP requests side by side on one thread through libcurl's multi interface. Send creates a
 * Transfer, which sets up its own easy handle and enters it in the shared TransferPool. Pump lets
 * libcurl work and passes each finished handle to its Transfer, whose Finish leaves the pool,
 * builds the response and calls the callback. Destroying a Transfer earlier cancels the request
 * without a callback.
 */
#include "host/curl_http_client.h"

#include <curl/curl.h>

#include <algorithm>
#include <map>
#include <stdexcept>

#include "base/text.h"

namespace Halvenor {
namespace {

constexpr int kLongestPollMilliseconds = 1000;
// Statuses below this succeed, including a 3xx answer, which arrives as it is because redirects
// are not followed.
constexpr long kFirstFailureStatus = 400;

// The integral_constant converts to the release function when called, so the pointer needs no
// deleter stored beside it.
template <typename Handle, auto Release>
using Owned = std::unique_ptr<Handle, std::integral_constant<decltype(Release), Release>>;

bool IsLoopback(const std::string& url) {
  const Owned<CURLU, curl_url_cleanup> parts(curl_url());
  char* text = nullptr;
  curl_url_set(parts.get(), CURLUPART_URL, url.c_str(), CURLU_GUESS_SCHEME);
  if (curl_url_get(parts.get(), CURLUPART_HOST, &text, 0) != CURLUE_OK) return false;
  const Owned<char, curl_free> owner(text);
  const std::string_view host = text;
  // The rest must be digits and dots, so that a host name such as 127.example.com does not pass
  // for a loopback address.
  if (host.starts_with("127.")) return host.find_first_not_of("0123456789.") == std::string_view::npos;
  return host == "[::1]" || curl_strequal(text, "localhost") != 0;
}

/// A failed upload shows this text to the player.
std::string DescribeFailure(CURLcode code, long status) {
  switch (code) {
    // A transfer that libcurl completed gets here only through a status of 400 or more.
    case CURLE_OK:
      return Concat("服务器错误（HTTP ", status, "）");
    case CURLE_OPERATION_TIMEDOUT:
      return "连接服务器超时";
    case CURLE_COULDNT_RESOLVE_HOST:
    case CURLE_COULDNT_CONNECT:
      return "无法连接服务器";
    default:
      return Concat("网络错误（", curl_easy_strerror(code), "）");
  }
}

// libcurl calls this for each piece of an answer, so the limit is tested against the sum so far.
// The error value makes libcurl abort the transfer. It is noexcept because an exception must not
// pass through C code.
std::size_t AppendToBody(const char* bytes, std::size_t size, std::size_t count, void* destination) noexcept {
  auto& body = *static_cast<std::string*>(destination);
  if (body.size() + size * count > CurlHttpClient::kMaxBodyBytes) return CURL_WRITEFUNC_ERROR;
  body.append(bytes, size * count);
  return size * count;
}

}  // namespace

/// The transfers under way.
class CurlHttpClient::TransferPool {
 public:
  TransferPool() {
    if (curl_global_init(CURL_GLOBAL_DEFAULT) == CURLE_OK) multi_.reset(curl_multi_init());
    if (!multi_) throw std::runtime_error("Failed to start libcurl.");
  }
  ~TransferPool() {
    // Members are destroyed after this body, so the multi handle is released by hand to go before
    // the global cleanup.
    multi_.reset();
    curl_global_cleanup();
  }

  bool Empty() const { return transfers_.empty(); }

  void Add(CURL* handle, Transfer& transfer) {
    if (curl_multi_add_handle(multi_.get(), handle) != CURLM_OK) throw std::runtime_error("Failed to start a request.");
    transfers_[handle] = &transfer;
  }

  // Does nothing the second time: Finish removes the handle, and the destructor of the same
  // transfer tries again.
  void Remove(CURL* handle) {
    if (transfers_.erase(handle) > 0) curl_multi_remove_handle(multi_.get(), handle);
  }

  void Pump();
  // Returns early when a connection has something to do; the limit only bounds one wait.
  void WaitForActivity() { curl_multi_poll(multi_.get(), nullptr, 0, kLongestPollMilliseconds, nullptr); }

 private:
  Owned<CURLM, curl_multi_cleanup> multi_;
  std::map<CURL*, Transfer*> transfers_;
};

class CurlHttpClient::Transfer final : public HttpCall {
 public:
  Transfer(std::shared_ptr<TransferPool> pool, const HttpRequest& request, Callback onDone)
      : pool_(std::move(pool)), onDone_(std::move(onDone)) {
    SetDestination(request);
    SetContent(request);
    pool_->Add(handle_.get(), *this);
  }
  ~Transfer() override { pool_->Remove(handle_.get()); }

  // Leaves the pool before the callback runs, so HasPending no longer counts this request there.
  // The response is a local and the callback is moved into a temporary, so neither depends on the
  // transfer during the call.
  void Finish(CURLcode code) {
    long status = 0;
    curl_easy_getinfo(handle_.get(), CURLINFO_RESPONSE_CODE, &status);
    pool_->Remove(handle_.get());

    HttpResponse response{.succeeded = code == CURLE_OK && status < kFirstFailureStatus,
                          .statusCode = static_cast<int>(status),
                          .body = std::move(body_)};
    if (!response.succeeded) response.error = DescribeFailure(code, status);
    // The callback may destroy this transfer.
    std::exchange(onDone_, {})(std::move(response));
  }

 private:
  template <typename Value>
  void Set(CURLoption option, Value value) {
    // The function is variadic and converts nothing, so a value must have the exact type that its
    // option expects; hence 1L and the cast to curl_off_t.
    curl_easy_setopt(handle_.get(), option, value);
  }

  void SetDestination(const HttpRequest& request) {
    Set(CURLOPT_URL, request.url.c_str());
    Set(CURLOPT_PROTOCOLS_STR, "http,https");
    if (IsLoopback(request.url)) Set(CURLOPT_PROXY, "");
    // To libcurl, a time-out of 0 means none.
    Set(CURLOPT_TIMEOUT_MS, std::max<long>(1, request.timeout / 1ms));
    // Keeps libcurl from using signals for time-outs, which would affect the whole process.
    Set(CURLOPT_NOSIGNAL, 1L);
    // Otherwise cancelling a request would wait for its name lookup.
    Set(CURLOPT_QUICK_EXIT, 1L);
    // libcurl sends a request again when a reused connection dies, and a draw must not happen twice.
    Set(CURLOPT_FORBID_REUSE, 1L);
  }

  void SetContent(const HttpRequest& request) {
    for (const auto& [name, value] : request.headers) AddHeader(Concat(name, ": ", value));
    if (request.method == HttpMethod::Post) {
      // The size must be set before the body: libcurl copies that many bytes at once, and without
      // it would stop at the first zero byte.
      Set(CURLOPT_POSTFIELDSIZE_LARGE, static_cast<curl_off_t>(request.body.size()));
      Set(CURLOPT_COPYPOSTFIELDS, request.body.c_str());
    }
    // libcurl keeps only pointers to the header list and to body_, so both must stay in place
    // while the transfer runs.
    Set(CURLOPT_HTTPHEADER, headers_.get());
    Set(CURLOPT_WRITEFUNCTION, &AppendToBody);
    Set(CURLOPT_WRITEDATA, &body_);
  }

  // Appending to a list returns the same head, and a reset to a pointer still owned would free the
  // list; hence the release first.
  void AddHeader(const std::string& line) { headers_.reset(curl_slist_append(headers_.release(), line.c_str())); }

  // The order matters: members are destroyed from the last to the first, so the easy handle goes
  // before the headers it points to, and the pool with its global cleanup goes last.
  std::shared_ptr<TransferPool> pool_;
  Callback onDone_;
  std::string body_;
  Owned<curl_slist, curl_slist_free_all> headers_;
  Owned<CURL, curl_easy_cleanup> handle_{curl_easy_init()};
};

void CurlHttpClient::TransferPool::Pump() {
  int count = 0;
  curl_multi_perform(multi_.get(), &count);
  while (const CURLMsg* message = curl_multi_info_read(multi_.get(), &count)) {
    // The result is read before Finish runs, since removing the handle there makes the message
    // invalid.
    if (message->msg == CURLMSG_DONE) transfers_.at(message->easy_handle)->Finish(message->data.result);
  }
}

CurlHttpClient::CurlHttpClient() : pool_(std::make_shared<TransferPool>()) {}

std::unique_ptr<HttpCall> CurlHttpClient::Send(const HttpRequest& request, Callback onDone) {
  return std::make_unique<Transfer>(pool_, request, std::move(onDone));
}

bool CurlHttpClient::HasPending() const { return !pool_->Empty(); }

void CurlHttpClient::Pump() {
  if (HasPending()) pool_->Pump();
}

void CurlHttpClient::FinishPending() {
  // A callback that sends another request prolongs the wait, as the pool is then not empty.
  for (Pump(); HasPending(); Pump()) pool_->WaitForActivity();
}

}  // namespace Halvenor
