#pragma once

#include <string_view>

#include "state/save_data.h"

namespace Halvenor {

/// A valid save in which each field holds a value of its own, so that a field read from its neighbour's key, or written
/// under it, shows. Its skill training was last settled 1234 seconds before a `ManualClock` starts, its daily resets
/// lie in the future, and its lottery counters already follow the current rules, except for those that no longer count.
extern const std::string_view kEveryFieldRecordJson;

/// The same record, field by field.
SaveData EveryFieldRecord();

/// The record as a state gives it back: the counters of retired guarantees are 0 and the reset stamp is current.
SaveData EveryFieldRecordAsReloaded();

}  // namespace Halvenor
