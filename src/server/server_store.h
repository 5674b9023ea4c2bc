#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <string>

#include "platform/file_system.h"
#include "platform/log.h"
#include "server/lottery_account.h"
#include "server/recovery_password.h"

namespace SQLite {
class Database;
}

namespace Halvenor {

class HeldDirectory;

/// A save as one device holds it.
struct SaveIdentity {
  std::string saveCode;
  std::string deviceId;
};

/// The cloud copy of a save, and the device that it is bound to.
struct StoredSave {
  SaveIdentity identity;
  std::string envelope;
};

/// The server's tables, seen from inside one transaction. Every operation throws when the database fails.
class ServerStore {
 public:
  /// Runs `work` in one transaction on the database `file`, which is made when it is missing and set aside when it is
  /// damaged. The changes are on disk when this returns, and undone when it throws.
  static void Transact(const Path& file, Log& log, const std::function<void(ServerStore&)>& work);

  std::optional<std::string> FindBoundDevice(const std::string& saveCode) const;
  std::optional<StoredSave> FindSave(const std::string& saveCode) const;
  void PutSave(const StoredSave& save);

  /// Whether a restore has taken the save away from this device.
  bool IsReplaced(const SaveIdentity& identity) const;
  void SetReplaced(const SaveIdentity& identity, bool replaced);

  std::optional<RecoveryPassword> FindPassword(const std::string& saveCode) const;
  void PutPassword(const std::string& saveCode, const RecoveryPassword& password);

  /// A new account for a save that has none.
  LotteryAccount LotteryAccountOf(const SaveIdentity& identity) const;
  void PutLotteryAccount(const SaveIdentity& identity, const LotteryAccount& account);

  /// Replaces an earlier token for the same save and gift code.
  void PutPreview(const SaveIdentity& identity, const std::string& giftCode, const std::string& token);
  /// Spends a token of this save and device, and gives its gift code.
  std::optional<std::string> TakePreview(const SaveIdentity& identity, const std::string& token);

  bool HasClaimed(const std::string& saveCode, const std::string& giftCode) const;
  /// Gives the claim's id.
  std::int64_t AddClaim(const std::string& saveCode, const std::string& giftCode);

 private:
  explicit ServerStore(SQLite::Database& database) : database_(database) {}

  static void TransactOnce(const HeldDirectory& directory, const std::string& name,
                           const std::function<void(ServerStore&)>& work);

  SQLite::Database& database_;
};

}  // namespace Halvenor
