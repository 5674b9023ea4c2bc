#pragma once

#include <string>
#include <vector>

#include "state/save_data.h"

namespace Halvenor {

/// A valid save in which each field holds a value of its own, so that a field read from its neighbour's key, or written
/// under it, shows. Its skill training was last settled 1234 seconds before a `ManualClock` starts, its daily resets
/// lie in the future, and its lottery counters already follow the current rules, except for those that no longer count.
struct EveryFieldCase {
  std::string name;
  /// The record as the save file holds it.
  std::string json;
  /// The same record, field by field.
  SaveData record;
  /// The record as a state gives it back: the counters of retired guarantees are 0 and the reset stamp is current.
  SaveData asReloaded;
};

/// The record in a few versions, which differ only in the fields that hold a few values: flags, the realm's path mode
/// and stage. Each such field takes, over the versions, a sequence of values of its own.
std::vector<EveryFieldCase> EveryFieldRecords();

/// `data` without what every save writes afresh: the time, and the seal of the integrity guard.
SaveData Unsealed(SaveData data);

}  // namespace Halvenor
