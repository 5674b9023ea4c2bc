/*
 * Decides what using a backpack item does and reports the outcome. Boost cards depend on the
 * server's time, so they go through a routine and may need a second, confirmed request; other
 * items are handled at once by TryUseToolItem, which picks the service by item id. Both ways end
 * in CompleteBackpackUse, except when a confirmation is asked for, since nothing has been used
 * yet.
 */
#include "shell/tool_use.h"

#include "base/text.h"
#include "combat/skill_action_service.h"
#include "economy/cave_service.h"
#include "economy/lottery_package_service.h"
#include "shell/server_time.h"
#include "shell/window_results.h"
#include "state/cultivation_boost_service.h"
#include "state/realm_ascension_service.h"

namespace Halvenor::ToolUse {
namespace {

/// Refunds all that the climb has cost and starts it again on a higher path.
ActionResult TryActivateRealmPathToken(PlayerState& state, const RealmConfig& realms, RealmPathMode pathMode,
                                       std::string_view itemId) {
  // The path can only rise: a token for the present path or a lower one is refused, and the
  // message names the present path.
  if (state.realm.pathMode >= pathMode) {
    return ActionResult::Fail(Concat("已使用", RealmAscensionService::GetPathModeDisplayName(state.realm.pathMode)));
  }
  if (realms.steps.empty()) return ActionResult::Fail("境界配置缺失");
  // Removing the token is the last step that can fail. Everything before it only reads, so a
  // refusal costs the player nothing.
  if (!state.inventory.TryRemoveTool(itemId)) return ActionResult::Fail("道具不足");
  // The refund is worked out from the progress, so it must come before the path changes and the
  // progress is reset. With 500 in hand and 1,200 spent, the player starts again with 1,700.
  state.cultivation += RealmAscensionService::CalculateSpentCultivation(state, realms);
  state.realm.pathMode = pathMode;
  state.realm.ResetRealmProgress();
  return ActionResult::Ok("使用成功");
}

void CompleteBackpackUse(GameSession& session, const ActionResult& result) {
  const GameScreen& screen = session.screen;
  // Lists the panels that may show something an item has changed; one that displays a new kind of
  // effect belongs here too.
  WindowResults::Complete(session, result,
                          {screen.equipmentPanel, screen.backpackPanel, screen.skillPanel, screen.cavePanel,
                           screen.lotteryPanel, screen.originLandBattlePanel, screen.fairyPetPanel});
}

// The slot is taken by value because the routine waits for the server, and the caller's reference
// may be gone by then.
Routine<> UseBoostCardRoutine(GameSession& session, InventorySlotView slot, std::int64_t quantity, bool replace) {
  using namespace CultivationBoostService;
  const ServerTimeResult time = co_await ServerTime::GetRequiredServerTimeRoutine(session);
  // Has a meaning only after a success, which the first branch below rules on before the value is
  // used.
  const std::int64_t now = time.serverUnixSeconds;
  if (!time.success) {
    CompleteBackpackUse(session, ActionResult::Fail(time.message));
  } else if (!replace && RequiresReplacementConfirmation(session.state, slot.itemId, now)) {
    // Ends without using the card. If the player agrees, HandleBackpackUseReplacementConfirmed
    // comes back with `replace` set, which skips this question and fetches the time afresh.
    session.screen.backpackPanel->ShowUseReplacementConfirmation(
        BuildReplacementMessage(session.state, slot.itemId, now), slot, slot.LimitQuantity(quantity));
  } else {
    CompleteBackpackUse(session, TryUseCard(session.state, slot, quantity, now, replace));
  }
}

void Use(GameSession& session, const InventorySlotView& slot, std::int64_t quantity,
         bool forceCultivationBoostReplace) {
  if (!session.CanUseGameplay()) return;
  if (slot.category == InventoryCategory::Tool && CultivationBoostService::IsBoostCard(slot.itemId)) {
    session.Start(UseBoostCardRoutine(session, slot, quantity, forceCultivationBoostReplace));
  } else {
    CompleteBackpackUse(session, TryUseToolItem(session.state, session.tables, slot, quantity, session.host.random));
  }
}

}  // namespace

void HandleBackpackUseRequested(GameSession& session, const InventorySlotView& slot, std::int64_t quantity) {
  Use(session, slot, quantity, false);
}

void HandleBackpackUseReplacementConfirmed(GameSession& session, const InventorySlotView& slot, std::int64_t quantity) {
  // Only boost cards look at the flag; for other items this is the same as an ordinary use.
  Use(session, slot, quantity, true);
}

ActionResult TryUseToolItem(PlayerState& state, const GameTables& tables, const InventorySlotView& slot,
                            std::int64_t quantity, Random& random) {
  // A view into the slot's own string, valid as long as the caller's slot, which covers this call.
  const std::string_view id = slot.itemId;
  // There is no test for boost cards below, because Use takes them out before it gets here.
  if (slot.category != InventoryCategory::Tool) return ActionResult::Fail("该物品暂时不能使用");
  if (id == kExtremeRealmTokenItemId)
    return TryActivateRealmPathToken(state, tables.realms, RealmPathMode::Extreme, id);
  if (id == kBreakLimitRealmTokenItemId)
    return TryActivateRealmPathToken(state, tables.realms, RealmPathMode::BreakLimit, id);
  // Some tests match a whole family of ids and others a single one. The first match returns, so an
  // id that fits two tests is handled by the earlier.
  if (InventoryRuleService::TryGetSkillBookInfo(id))
    return SkillActionService::TryLearnSkillBook(state, tables.skills, id, random);
  // The quantity matters only for lottery packages; the other services called here are not given
  // it.
  if (LotteryPackageService::IsLotteryPackage(id)) return LotteryPackageService::TryUse(state, slot, quantity, random);
  if (id == kEquipmentSoul100PercentItemId)
    return ActionResult::Of(EquipmentUpgradeService::TryUsePerfectCompatibilityItem(state));
  if (id == kCaveSpirit100PercentItemId) return CaveService::TryUsePerfectSpiritItem(state);
  if (id == kBookSpirit100PercentItemId) return SkillActionService::TryUsePerfectBookSpiritItem(state);
  if (id == kFairyPetStage6TokenItemId) return FairyPetService::TryUseStageToken(state, 6, id);
  if (id == kFairyPetStage7TokenItemId) return FairyPetService::TryUseStageToken(state, 7, id);
  if (GuardService::TryGetQualityTokenQuality(id)) return GuardService::TryUseQualityToken(state, id);
  // These three are used in windows of their own. They are named only to tell the player where to
  // go, and nothing is taken from the inventory.
  if (id == kBookSpiritItemId) return ActionResult::Fail("请在功法界面点击书灵使用");
  if (id == kCaveSpiritItemId) return ActionResult::Fail("请在洞府界面点击精灵使用");
  if (id == kLotteryTicketItemId) return ActionResult::Fail("请在抽奖界面使用");
  // An id that no test knows ends here and leaves the state as it was.
  return ActionResult::Fail("该道具暂时不能使用");
}

}  // namespace Halvenor::ToolUse
