#pragma once

#include "online/redeem_records.h"
#include "server/request_context.h"

namespace Halvenor::RedeemEndpoints {

/// Shows the rewards of a gift code that this save has not claimed, with a token for claiming them.
Reply Preview(const RequestContext& context, const RedeemPreviewRequest& request);

/// Spends a preview's token and marks its gift code as claimed by this save.
Reply Claim(const RequestContext& context, const RedeemClaimRequest& request);

}  // namespace Halvenor::RedeemEndpoints
