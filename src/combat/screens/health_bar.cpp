/*
 * Writes one side's life as text and sizes its red bar to the share of life left, within the width
 * its parent offers.
 */
#include "combat/screens/health_bar.h"

#include "base/number_format.h"
#include "base/text.h"

namespace Halvenor {
namespace {

/// The parent's width less the bar's margin on both sides.
float FullWidth(const SceneObject& bar) {
  constexpr float kFallbackWidth = 890;
  const float x = bar.GetPlacement().position.x;
  // The first width above 1 wins: with x at 20, a parent of 900 gives 900 - 20 - 20 = 860.
  for (const float width : {bar.Parent()->Bounds().width - x - std::max(x, 0.0F), bar.GetPlacement().size.x}) {
    if (width > 1) return width;
  }
  return kFallbackWidth;
}

}  // namespace

void HealthBar::Show(std::int64_t life, std::int64_t maxLife, std::string_view suffix) const {
  RuntimeUi::SetText(lifeText, Concat("生命 ", FormatNumber(life), '/', FormatNumber(maxLife), suffix));
  if (fillImage == nullptr) return;
  // A maximum of 0 gives an empty bar rather than a division by zero.
  const double fraction =
      maxLife > 0 ? std::clamp(static_cast<double>(life) / static_cast<double>(maxLife), 0.0, 1.0) : 0;
  fillImage->SetColor(kHealthBarRed);
  fillImage->Object().SetWidth(static_cast<float>(fraction) * FullWidth(fillImage->Object()));
}

}  // namespace Halvenor
