/*
 * Shows the learned skills, details one of them, and hands destroying and rerolling to
 * SkillActionService. Selecting a slot or finishing an action ends in Refresh, which redraws
 * everything from the player's state. An action passes the throttle, runs through Act and reaches
 * Complete, which redraws before it tells the listeners. Bind has to supply the skill table before
 * a learned skill is drawn.
 */
#include "panels/skill_panel.h"

#include "base/number_format.h"
#include "base/text.h"
#include "combat/skill_description.h"
#include "uikit/scene.h"

namespace Halvenor {
namespace {

using namespace RuntimeUi;

constexpr Color kSlotNormalColor = kWhite;
constexpr Color kSlotSelectedColor{0.72F, 1, 0.72F, 1};

void ConfigureTextWrapping(Label* text) {
  if (text == nullptr) return;
  text->Restyle().wrap = true;
  text->Restyle().truncate = false;
}

}  // namespace

// Destroying and rerolling share this one throttle, so a click on one can hold back the other.
SkillPanel::SkillPanel(SceneObject& object, const Parts& parts, Random& random)
    : PlayerWindow(object), parts_(parts), random_(random), throttle_(GetScene().GetClock()) {
  ConfigureTextWrapping(parts_.effectText);
  for (const Slot& slot : parts_.slots) ConfigureTextWrapping(slot.text);
}

void SkillPanel::Bind(PlayerState& state, const SkillConfig& config) {
  // The table and the dialog's state are set before the base class binds, since a Refresh from
  // there on would use both.
  skillConfig_ = &config;
  if (parts_.bookSpiritDialog != nullptr) parts_.bookSpiritDialog->Bind(state);
  PlayerWindow::Bind(state);
}

void SkillPanel::Show() {
  // Closes a dialog left open on the last visit. The qualifier is needed because the member
  // SetActive hides the free function of that name.
  RuntimeUi::SetActive(parts_.bookSpiritDialog, false);
  SetActive(true);
  // SelectSlot also clears the status and refreshes, so Show does neither itself.
  SelectSlot(0);
}

void SkillPanel::Refresh() {
  SetText(parts_.releaseRateText, Concat("书灵        释放率 ", Player().skills.releaseRate, '%'));
  RefreshSlots();
  RefreshSelectedSkill();
  if (parts_.bookSpiritDialog != nullptr) parts_.bookSpiritDialog->Refresh();
}

void SkillPanel::OnEnable() {
  OnClick(parts_.closeButton, [this] { Hide(); });
  OnClick(parts_.destroyButton, [this] { HandleDestroyClicked(); });
  for (int index = 0; const Slot& slot : parts_.slots) {
    // `index` is captured by value: the counter moves on and is gone by the time of a click.
    OnClick(slot.button, [this, index] { SelectSlot(index); });
    ++index;
  }
  // Rerolls are listened for only if there is a dialog, which is why HandleRerollRequested can use
  // the pointer without a test.
  if (BookSpiritDialog* dialog = parts_.bookSpiritDialog) {
    OnClick(parts_.spiritButton, [dialog] { dialog->Show(); });
    Listen(dialog->rerollRequested, [this] { HandleRerollRequested(); });
  }
  Refresh();
}

void SkillPanel::SelectSlot(int index) {
  selectedSlotIndex_ = index;
  SetText(parts_.statusText, "");
  Refresh();
}

// Only a bound window has learned skills, and with them the table.
void SkillPanel::RefreshSlots() const {
  for (int index = 0; const Slot& slot : parts_.slots) {
    const auto skill = Player().skills.TryGetLearnedSkillSlot(index);
    // An empty slot gets a blank text but can still be selected; its details are then the
    // placeholders of RefreshSelectedSkill.
    SetText(slot.text, skill ? SkillActionService::GetSkillDisplayName(*skillConfig_, skill->skillId) : "");
    if (slot.button != nullptr)
      SetColor(slot.button->Background(), index == selectedSlotIndex_ ? kSlotSelectedColor : kSlotNormalColor);
    ++index;
  }
}

void SkillPanel::RefreshSelectedSkill() const {
  const auto skill = Player().skills.TryGetLearnedSkillSlot(selectedSlotIndex_);
  // Returns before skillConfig_ is read, so the panel can be drawn before Bind has set the table.
  if (!skill) {
    SetText(parts_.skillNameText, "未学习功法");
    SetText(parts_.effectText, "请在背包使用功法书学习");
    SetText(parts_.rankText, "品阶 -");
    SetText(parts_.trainingRateText, "修炼效率 0%");
    SetText(parts_.trainingProgressText, "0/0");
    return;
  }
  // Null for a learned skill that the table lacks; only the effect is left blank then.
  const SkillDefinition* definition = skillConfig_->GetSkillById(skill->skillId);
  SetText(parts_.skillNameText, SkillActionService::GetSkillDisplayName(*skillConfig_, skill->skillId));
  SetText(parts_.effectText, definition != nullptr
                                 ? SkillCombatService::BuildSkillEffectDescription(*definition, skill->rank, &Player())
                                 : "");
  SetText(parts_.rankText, Concat("品阶 ", SkillRuleService::GetRankName(skill->rank)));
  SetText(parts_.trainingRateText, Concat("修炼效率 ", skill->trainingRate, '%'));
  // The requirement follows from the rank: 40 points towards 100 read "40/100".
  SetText(parts_.trainingProgressText, Concat(FormatNumber(skill->trainingPoints), '/',
                                              FormatNumber(SkillRuleService::GetTrainingRequirement(skill->rank))));
}

void SkillPanel::HandleDestroyClicked() {
  if (throttle_.TryBeginMutationClick()) {
    // An empty slot is not filtered out here; the attempt is made and its result passed on,
    // refusal or not.
    Complete(Act([this](PlayerState& state) {
      return SkillActionService::TryDestroySkill(state, selectedSlotIndex_, *skillConfig_);
    }));
  } else {
    SetText(parts_.statusText, kActionTooFastMessage);
  }
}

void SkillPanel::HandleRerollRequested() {
  if (throttle_.TryBeginMutationClick()) {
    Complete(Act(&SkillActionService::TryRerollBookSpirit, random_));
  } else {
    // Answered in the dialog, where the click was made, not in the panel's own status.
    parts_.bookSpiritDialog->SetStatus(kActionTooFastMessage);
  }
}

void SkillPanel::Complete(const SkillActionResult& result) {
  // Redrawn first, so that listeners find the panel up to date.
  Refresh();
  skillChanged.Raise(result);
}

}  // namespace Halvenor
