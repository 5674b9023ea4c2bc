#pragma once

#include "online/lottery_records.h"
#include "server/request_context.h"

namespace Halvenor::LotteryEndpoints {

/// The prize pool.
Reply Config();

/// Draws once or ten times. Tickets are the client's business.
Reply Draw(const RequestContext& context, const LotteryDrawRequest& request);

}  // namespace Halvenor::LotteryEndpoints
