/*
 * Answers a path and a JSON body from a constant table that pairs each path with an instance of
 * `Serve`. `Serve` reads the body, checks the client's version and calls the handler. `Post` runs
 * that under the lock in one store transaction, and turns an exception into a logged refusal.
 */
#include "server/server_api.h"

#include <array>

#include "base/lookup.h"
#include "server/lottery_endpoints.h"
#include "server/redeem_endpoints.h"
#include "server/save_endpoints.h"

namespace Halvenor {
namespace {

// An empty result and a `JsonError` both come out as nothing; other exceptions go on to `Post`.
template <typename Request>
std::optional<Request> ReadRequest(std::string_view body) {
  try {
    return ReadJson<Request>(body);
  } catch (const JsonError&) {
    return std::nullopt;
  }
}

enum class OldClients { Refused, Welcome };

template <typename Request, Reply (*Handle)(const RequestContext&, const Request&),
          OldClients Policy = OldClients::Refused>
Reply Serve(const RequestContext& context, std::string_view body) {
  const std::optional<Request> request = ReadRequest<Request>(body);
  if (!request) return Refuse(kMalformedRequest);
  // The version is part of the body, so this must follow the parsing. With a minimum of 1.2, a 1.1
  // client is refused on every route but the upload.
  if (Policy == OldClients::Refused && !context.settings.SupportsClientVersion(request->clientVersion)) {
    return Refuse(kClientTooOld);
  }
  return Handle(context, *request);
}

struct Route {
  std::string_view path;
  Reply (*serve)(const RequestContext&, std::string_view body);
};

constexpr std::array kPostRoutes{
    Route{kUploadEndpoint.path, Serve<SaveUploadRequest, SaveEndpoints::Upload, OldClients::Welcome>},
    Route{kDownloadEndpoint.path, Serve<SaveDownloadRequest, SaveEndpoints::Download>},
    Route{kRecoveryPasswordEndpoint.path, Serve<SaveRecoveryPasswordSetRequest, SaveEndpoints::SetRecoveryPassword>},
    Route{kStatusEndpoint.path, Serve<SaveStatusRequest, SaveEndpoints::Status>},
    Route{kTimeEndpoint.path, Serve<SaveStatusRequest, SaveEndpoints::Time>},
    Route{kRedeemPreviewEndpoint.path, Serve<RedeemPreviewRequest, RedeemEndpoints::Preview>},
    Route{kRedeemClaimEndpoint.path, Serve<RedeemClaimRequest, RedeemEndpoints::Claim>},
    Route{kLotteryDrawEndpoint.path, Serve<LotteryDrawRequest, LotteryEndpoints::Draw>},
};

}  // namespace

ServerApi::ServerApi(Path databaseFile, ServerSettings settings, std::uint64_t seed, const Clock& clock, Log& log)
    : databaseFile_(std::move(databaseFile)), settings_(std::move(settings)), clock_(clock), log_(log), random_(seed) {
  // Empty work still opens the database and makes its tables, so a file that cannot be opened
  // stops the construction, not a later request.
  ServerStore::Transact(databaseFile_, log_, [](ServerStore& /*store*/) {});
}

bool ServerApi::IsPostEndpoint(std::string_view path) { return FindRow(kPostRoutes, &Route::path, path) != nullptr; }

Reply ServerApi::Post(std::string_view path, std::string_view body) {
  const Route* route = FindRow(kPostRoutes, &Route::path, path);
  if (route == nullptr) return Refuse(kUnknownEndpoint);

  const std::scoped_lock lock(mutex_);
  try {
    Reply reply;
    // Damage found midway makes `Transact` run this again on a fresh database. The reply is then
    // overwritten, but numbers already drawn from `random_` stay drawn.
    ServerStore::Transact(databaseFile_, log_, [&](ServerStore& store) {
      reply = route->serve({store, settings_, random_, log_, clock_.UtcNowUnixSeconds()}, body);
    });
    // Reached only after the commit, so changes that could not be stored are never reported as
    // done.
    return reply;
  } catch (const std::exception& error) {
    log_.Warning(Concat("The server failed to answer ", route->path, ": ", error.what()));
    return Refuse(kServerFailure);
  }
}

// Needs no lock, as `settings_` is constant.
Reply ServerApi::GetLotteryConfig(std::string_view clientVersion) const {
  return settings_.SupportsClientVersion(clientVersion) ? LotteryEndpoints::Config() : Refuse(kClientTooOld);
}

}  // namespace Halvenor
