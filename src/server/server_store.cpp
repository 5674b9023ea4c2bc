#include "server/server_store.h"

#include <SQLiteCpp/SQLiteCpp.h>
#include <SQLiteCpp/VariadicBind.h>
#include <fcntl.h>
#include <sqlite3.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <system_error>

#include "base/text.h"
#include "platform/entropy.h"
#include "platform/json.h"
#include "server/held_directory.h"

namespace Halvenor {
namespace {

constexpr int kBusyTimeoutMilliseconds = 5000;

// A lottery account belongs to a device as well as a save code, so that a device that does not hold the code can draw
// without touching the holder's counters.
constexpr const char* kSchema = R"(
  CREATE TABLE saves (save_code TEXT PRIMARY KEY, device_id TEXT NOT NULL, envelope TEXT NOT NULL);
  CREATE TABLE replaced_devices (save_code TEXT, device_id TEXT, PRIMARY KEY (save_code, device_id));
  CREATE TABLE recovery_passwords (save_code TEXT PRIMARY KEY, record TEXT NOT NULL);
  CREATE TABLE lottery_accounts (
    save_code TEXT, device_id TEXT, record TEXT NOT NULL, PRIMARY KEY (save_code, device_id));
  CREATE TABLE redeem_previews (
    save_code TEXT, gift_code TEXT, device_id TEXT NOT NULL, token TEXT NOT NULL, PRIMARY KEY (save_code, gift_code));
  CREATE TABLE redeem_claims (
    id INTEGER PRIMARY KEY, save_code TEXT NOT NULL, gift_code TEXT NOT NULL, UNIQUE (save_code, gift_code));
  PRAGMA user_version = 1;
)";

/// Runs one statement with `values` bound to its parameters, and gives the first column of its first row.
template <typename... Values>
std::optional<std::string> Run(SQLite::Database& database, const char* sql, const Values&... values) {
  SQLite::Statement statement(database, sql);
  SQLite::bind(statement, values...);
  if (!statement.executeStep()) return std::nullopt;
  return statement.getColumn(0).getString();
}

[[noreturn]] void ThrowFor(const char* action, const Path& path) {
  throw std::system_error(errno, std::generic_category(), Concat("cannot ", action, " ", path.native()));
}

/// Makes `directory`, and any of its parents that is missing, for its owner alone whatever the umask.
void CreatePrivateDirectory(const Path& directory) {
  if (mkdir(directory.c_str(), S_IRWXU) == 0) {
    // A umask may take even the owner's rights.
    if (chmod(directory.c_str(), S_IRWXU) != 0) ThrowFor("protect", directory);
    return;
  }
  if (errno == EEXIST) return;
  if (errno != ENOENT || directory.parent_path() == directory) ThrowFor("create", directory);
  CreatePrivateDirectory(directory.parent_path());
  CreatePrivateDirectory(directory);
}

/// Makes the database's `directory` its owner's alone: whoever may write to it could replace the database. As with the
/// file, a directory of another owner keeps its mode.
void KeepDirectoryPrivate(const HeldDirectory& directory) {
  struct stat status{};
  if (fstat(directory.Descriptor(), &status) != 0) ThrowFor("inspect", directory.Location());
  // The descriptor only holds the directory, so the mode is changed through its path.
  if (status.st_uid == geteuid() && (status.st_mode & 07777) != S_IRWXU) chmod(directory.Location().c_str(), S_IRWXU);
}

/// Makes the file `name` readable by its owner alone, creating it empty when it is missing. SQLite takes an empty file
/// for an empty database, and gives its journals the database's mode.
void KeepPrivate(const HeldDirectory& directory, const std::string& name) {
  // `Transact` has followed a link to the database already, so that its journal goes beside it, as SQLite's own
  // following of links had it.
  const int descriptor =
      openat(directory.Descriptor(), name.c_str(), O_RDWR | O_CREAT | O_NOFOLLOW | O_CLOEXEC, S_IRUSR | S_IWUSR);
  if (descriptor < 0) ThrowFor("open", directory.Location() / name);
  // An older server made it readable by all. A file of another owner keeps its mode, and SQLite then tells if it
  // cannot use it.
  fchmod(descriptor, S_IRUSR | S_IWUSR);
  close(descriptor);
}

/// Where `file` leads when it is a link, to a file that is there yet or not: SQLite's own layer follows links, and
/// keeps the journal beside the file that it opens.
Path FollowLinks(Path file) {
  constexpr int kMostLinks = 40;
  std::error_code ignored;
  for (int link = 0; link < kMostLinks && std::filesystem::is_symlink(file, ignored); ++link) {
    const Path target = std::filesystem::read_symlink(file);
    file = target.is_absolute() ? target : file.parent_path() / target;
  }
  return file;
}

template <typename Record>
std::optional<Record> ReadRecord(const std::optional<std::string>& json) {
  return json ? ReadJson<Record>(*json) : std::nullopt;
}

}  // namespace

void ServerStore::Transact(const Path& file, Log& log, const std::function<void(ServerStore&)>& work) {
  const Path database = FollowLinks(file);
  CreatePrivateDirectory(database.parent_path());
  const HeldDirectory directory(database.parent_path());
  KeepDirectoryPrivate(directory);
  const std::string name = database.filename();
  try {
    TransactOnce(directory, name, work);
  } catch (const SQLite::Exception& error) {
    if (error.getErrorCode() != SQLITE_CORRUPT && error.getErrorCode() != SQLITE_NOTADB) throw;
    // The players' own saves refill an empty database, whereas a damaged one would shut them out for good.
    const std::string keptName = Concat(name, ".damaged-", NewGuid());
    if (renameat(directory.Descriptor(), name.c_str(), directory.Descriptor(), keptName.c_str()) != 0) {
      ThrowFor("set aside", database);
    }
    log.Warning(Concat("The server's database is damaged and was set aside as ",
                       (database.parent_path() / keptName).string(), "."));
    TransactOnce(directory, name, work);
  }
}

void ServerStore::TransactOnce(const HeldDirectory& directory, const std::string& name,
                               const std::function<void(ServerStore&)>& work) {
  KeepPrivate(directory, name);
  // Opening costs little beside a request, and an idle server then holds neither a file nor a page cache. The
  // connection closes before the directory is let go, as its short name asks.
  SQLite::Database database(directory.SqliteName(name), SQLite::OPEN_READWRITE | SQLite::OPEN_CREATE,
                            kBusyTimeoutMilliseconds, HeldDirectory::SqliteVfs());
  database.exec("PRAGMA synchronous = EXTRA");
  SQLite::Transaction transaction(database, SQLite::TransactionBehavior::IMMEDIATE);
  if (database.execAndGet("PRAGMA user_version").getInt() == 0) database.exec(kSchema);
  ServerStore store(database);
  work(store);
  transaction.commit();
}

std::optional<std::string> ServerStore::FindBoundDevice(const std::string& saveCode) const {
  return Run(database_, "SELECT device_id FROM saves WHERE save_code = ?", saveCode);
}

std::optional<StoredSave> ServerStore::FindSave(const std::string& saveCode) const {
  std::optional<std::string> envelope = Run(database_, "SELECT envelope FROM saves WHERE save_code = ?", saveCode);
  if (!envelope) return std::nullopt;
  return StoredSave{.identity = {saveCode, FindBoundDevice(saveCode).value()}, .envelope = std::move(*envelope)};
}

void ServerStore::PutSave(const StoredSave& save) {
  Run(database_, "REPLACE INTO saves VALUES (?, ?, ?)", save.identity.saveCode, save.identity.deviceId, save.envelope);
}

bool ServerStore::IsReplaced(const SaveIdentity& identity) const {
  const char* sql = "SELECT 1 FROM replaced_devices WHERE save_code = ? AND device_id = ?";
  return Run(database_, sql, identity.saveCode, identity.deviceId).has_value();
}

void ServerStore::SetReplaced(const SaveIdentity& identity, bool replaced) {
  const char* sql = replaced ? "REPLACE INTO replaced_devices VALUES (?, ?)"
                             : "DELETE FROM replaced_devices WHERE save_code = ? AND device_id = ?";
  Run(database_, sql, identity.saveCode, identity.deviceId);
}

std::optional<RecoveryPassword> ServerStore::FindPassword(const std::string& saveCode) const {
  const char* sql = "SELECT record FROM recovery_passwords WHERE save_code = ?";
  return ReadRecord<RecoveryPassword>(Run(database_, sql, saveCode));
}

void ServerStore::PutPassword(const std::string& saveCode, const RecoveryPassword& password) {
  Run(database_, "REPLACE INTO recovery_passwords VALUES (?, ?)", saveCode, WriteJson(password));
}

LotteryAccount ServerStore::LotteryAccountOf(const SaveIdentity& identity) const {
  const char* sql = "SELECT record FROM lottery_accounts WHERE save_code = ? AND device_id = ?";
  return ReadRecord<LotteryAccount>(Run(database_, sql, identity.saveCode, identity.deviceId))
      .value_or(LotteryAccount{});
}

void ServerStore::PutLotteryAccount(const SaveIdentity& identity, const LotteryAccount& account) {
  const char* sql = "REPLACE INTO lottery_accounts VALUES (?, ?, ?)";
  Run(database_, sql, identity.saveCode, identity.deviceId, WriteJson(account));
}

void ServerStore::PutPreview(const SaveIdentity& identity, const std::string& giftCode, const std::string& token) {
  Run(database_, "REPLACE INTO redeem_previews VALUES (?, ?, ?, ?)", identity.saveCode, giftCode, identity.deviceId,
      token);
}

std::optional<std::string> ServerStore::TakePreview(const SaveIdentity& identity, const std::string& token) {
  const char* sql =
      "DELETE FROM redeem_previews WHERE save_code = ? AND device_id = ? AND token = ? RETURNING gift_code";
  return Run(database_, sql, identity.saveCode, identity.deviceId, token);
}

bool ServerStore::HasClaimed(const std::string& saveCode, const std::string& giftCode) const {
  const char* sql = "SELECT 1 FROM redeem_claims WHERE save_code = ? AND gift_code = ?";
  return Run(database_, sql, saveCode, giftCode).has_value();
}

std::int64_t ServerStore::AddClaim(const std::string& saveCode, const std::string& giftCode) {
  Run(database_, "INSERT INTO redeem_claims (save_code, gift_code) VALUES (?, ?)", saveCode, giftCode);
  return database_.getLastInsertRowid();
}

}  // namespace Halvenor
