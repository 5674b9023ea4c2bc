#include "server/local_server.h"

#include <httplib.h>

#include <latch>
#include <thread>

#include "server/server_api.h"

namespace Halvenor {
namespace {

constexpr std::size_t kWorkerCount = 4;

/// How long a silent client can hold a worker, and with it the server's stop.
constexpr std::chrono::seconds kClientPatience = 2s;

void Write(httplib::Response& response, const Reply& reply) {
  response.status = reply.status;
  response.set_content(reply.body, "application/json; charset=utf-8");
}

bool IsEndpoint(const httplib::Request& request) {
  if (request.method == "GET") return request.path == kLotteryConfigEndpoint.path;
  return request.method == "POST" && ServerApi::IsPostEndpoint(request.path);
}

/// The library's default would let a second server share the port unnoticed.
void AllowRestartOnSamePort(socket_t socket) {
  const int enabled = 1;
  setsockopt(socket, SOL_SOCKET, SO_REUSEADDR, &enabled, sizeof enabled);
}

}  // namespace

class LocalServer::Listener {
 public:
  Listener(const ServerOptions& options, const Clock& clock, Log& log)
      : api_(std::filesystem::absolute(options.dataDirectory / kServerDatabaseFileName), options.settings, options.seed,
             clock, log),
        host_(options.host) {
    SetLimits();
    AddRoutes();
    Bind(options.port);
    Start();
  }
  ~Listener() {
    http_.stop();
    thread_.join();
  }

  int Port() const { return port_; }

  std::string Url() const {
    const bool isIpv6 = host_.find(':') != std::string::npos;
    return isIpv6 ? Concat("http://[", host_, "]:", port_) : Concat("http://", host_, ":", port_);
  }

 private:
  void SetLimits() {
    // A connection kept open would have a worker poll it.
    http_.set_keep_alive_max_count(1);
    http_.set_keep_alive_timeout(kClientPatience.count());
    http_.set_read_timeout(kClientPatience);
    http_.set_write_timeout(kClientPatience);
    http_.set_payload_max_length(kMaxSaveMessageBytes);
    http_.set_tcp_nodelay(true);
  }

  void AddRoutes() {
    using Verdict = httplib::Server::HandlerResponse;
    // Turned away before routing, which would read a body of any length.
    http_.set_pre_routing_handler([](const httplib::Request& request, httplib::Response& response) {
      // The library would cut an answer into the ranges asked for, thousands of times over, and has no switch for it.
      const_cast<httplib::Request&>(request).ranges.clear();
      if (IsEndpoint(request)) return Verdict::Unhandled;
      Write(response, Refuse(kUnknownEndpoint));
      return Verdict::Handled;
    });
    http_.Get(".*", [this](const httplib::Request& request, httplib::Response& response) {
      Write(response, api_.GetLotteryConfig(request.get_param_value("clientVersion")));
    });
    http_.Post(".*", [this](const httplib::Request& request, httplib::Response& response,
                            const httplib::ContentReader& read) { Write(response, AnswerPost(request, read)); });
    // For what the library refuses by itself, such as a request that is not HTTP.
    http_.set_error_handler([](const httplib::Request& /*request*/, httplib::Response& response) {
      if (response.body.empty()) Write(response, Refuse(kMalformedRequest));
    });
  }

  Reply AnswerPost(const httplib::Request& request, const httplib::ContentReader& read) {
    if (request.is_multipart_form_data()) return Refuse(kMalformedRequest);
    // The library's limit covers only a declared length, not a chunked or compressed body.
    bool tooLarge = request.get_header_value<std::uint64_t>("Content-Length") > kMaxSaveMessageBytes;
    std::string body;
    const bool complete = read([&](const char* bytes, std::size_t count) {
      tooLarge = body.size() + count > kMaxSaveMessageBytes;
      if (!tooLarge) body.append(bytes, count);
      return !tooLarge;
    });
    if (!complete) return Refuse(tooLarge ? kRequestTooLarge : kMalformedRequest);
    return api_.Post(request.path, body);
  }

  void Bind(int port) {
    http_.set_socket_options(AllowRestartOnSamePort);
    if (port == 0) {
      port_ = http_.bind_to_any_port(host_);
    } else if (http_.bind_to_port(host_, port)) {
      port_ = port;
    }
    if (port_ <= 0) throw std::runtime_error(Concat("Failed to listen on ", host_, ":", port, "."));
  }

  void Start() {
    // The library ignores a stop until it runs, and makes its workers just after that point.
    http_.new_task_queue = [this] {
      running_.count_down();
      return new httplib::ThreadPool(kWorkerCount);
    };
    thread_ = std::thread([this] { http_.listen_after_bind(); });
    running_.wait();
  }

  ServerApi api_;
  std::string host_;
  int port_ = 0;
  httplib::Server http_;
  std::latch running_{1};
  std::thread thread_;
};

LocalServer::LocalServer(const ServerOptions& options, const Clock& clock, Log& log)
    : listener_(std::make_unique<Listener>(options, clock, log)) {}

LocalServer::~LocalServer() = default;

int LocalServer::Port() const { return listener_->Port(); }

std::string LocalServer::Url() const { return listener_->Url(); }

}  // namespace Halvenor
