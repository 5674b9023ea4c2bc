/*
 * Hands out a gift code's rewards in two steps, tied together by a token in the store. `Preview`
 * finds the gift in the settings and stores a fresh token for it; `Claim` trades that token for
 * the code, records the claim and returns the rewards. Both read the rewards from the settings,
 * and the store keeps the code.
 */
#include "server/redeem_endpoints.h"

#include "base/lookup.h"
#include "online/redeem_code_client.h"
#include "platform/entropy.h"

namespace Halvenor::RedeemEndpoints {
namespace {

constexpr Refusal kUnknownCode{404, "REDEEM_CODE_UNKNOWN", kRedeemFailureMessage};
constexpr Refusal kUnknownToken{404, "REDEEM_TOKEN_UNKNOWN", kRedeemFailureMessage};
constexpr Refusal kAlreadyClaimed{409, "REDEEM_CODE_CLAIMED", "兑换码已使用"};

const RedeemCodeSetting* FindGift(const RequestContext& context, std::string_view code) {
  return FindRow(context.settings.redeemCodes, &RedeemCodeSetting::code, code);
}

}  // namespace

Reply Preview(const RequestContext& context, const RedeemPreviewRequest& request) {
  const SaveIdentity identity{request.saveCode, request.deviceId};
  // A save code that no device holds yet passes this check, so a gift does not need an earlier
  // upload.
  if (const auto refusal = context.CheckHolder(identity)) return Refuse(*refusal);
  const RedeemCodeSetting* gift = FindGift(context, request.code);
  if (gift == nullptr) return Refuse(kUnknownCode);
  if (context.store.HasClaimed(identity.saveCode, gift->code)) return Refuse(kAlreadyClaimed);

  const std::string token = NewGuid();
  context.store.PutPreview(identity, gift->code, token);
  return Accept(RedeemPreviewResponse{.previewToken = token, .rewards = gift->rewards});
}

Reply Claim(const RequestContext& context, const RedeemClaimRequest& request) {
  const SaveIdentity identity{request.saveCode, request.deviceId};
  if (const auto refusal = context.CheckHolder(identity)) return Refuse(*refusal);
  // A save has at most one token for a gift code, and gets none once it has claimed it.
  const std::optional<std::string> code = context.store.TakePreview(identity, request.previewToken);
  if (!code) return Refuse(kUnknownToken);
  // The settings may have lost the code since the preview. The token stays spent even then,
  // because a refusal is a normal return and only a throw undoes changes to the store.
  const RedeemCodeSetting* gift = FindGift(context, *code);
  if (gift == nullptr) return Refuse(kUnknownCode);

  return Accept(RedeemClaimResponse{.message = std::string(kRedeemSuccessMessage),
                                    .claimId = context.store.AddClaim(identity.saveCode, *code),
                                    .rewards = gift->rewards});
}

}  // namespace Halvenor::RedeemEndpoints
