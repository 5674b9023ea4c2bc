/*
 * Drives the save server over real HTTP, in this process and as its own program, and opens its
 * database directly where a test must look inside a transaction. ConnectedDevice plays the game:
 * its Draw uploads the save when the server lacks it, so a test may begin with a bare draw.
 * Results are read off the counters in the answers and off the names and modes of files on disk,
 * across concurrent draws, kills, restarts, a damaged database and deep or linked paths.
 */
#include <fcntl.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <csignal>
#include <map>
#include <thread>

#include "base/text.h"
#include "connected_device.h"
#include "host/disk_file_system.h"
#include "server/server_store.h"
#include "support/deep_directory.h"

namespace Halvenor {
namespace {

using LocalServerTest = ServerTest;

TEST_F(LocalServerTest, ABadRequestGetsAJsonRefusalAndChangesNothing) {
  const std::string before = DiskFileSystem().Read(server.DatabaseFile());
  const auto statusOf = [&](HttpRequest request) {
    request.url.insert(0, server.Url());
    request.timeout = 30s;
    const HttpResponse response = player.Run(player.http.Fetch(request));
    EXPECT_THAT(response.body, testing::StartsWith(R"({"success":false,)"));
    EXPECT_THAT(response.body, testing::Not(testing::HasSubstr("SAVE_")));
    return response.statusCode;
  };
  const auto post = [](const Endpoint& endpoint, const std::string& body) {
    return HttpRequest{.method = HttpMethod::Post, .url = std::string(endpoint.path), .body = body};
  };

  for (const Endpoint& endpoint : {kUploadEndpoint, kDownloadEndpoint, kRecoveryPasswordEndpoint, kStatusEndpoint,
                                   kTimeEndpoint, kRedeemPreviewEndpoint, kRedeemClaimEndpoint, kLotteryDrawEndpoint}) {
    SCOPED_TRACE(endpoint.path);
    for (const char* body : {"", "null", "<html>", "[]", R"({"saveCode":7})"})
      EXPECT_EQ(statusOf(post(endpoint, body)), 400);
    // This body is well formed JSON, so the endpoints may answer it differently; what is pinned is
    // that the quotes cause no server error.
    EXPECT_LT(statusOf(post(endpoint, R"({"saveCode":"'; DROP TABLE saves; --","drawCount":1})")), 500);
  }
  HttpRequest oversized = post(kUploadEndpoint, std::string(kMaxSaveMessageBytes + 1, ' '));
  EXPECT_EQ(statusOf(oversized), 413);
  // A chunked body announces no length, so the server has to count the bytes as they arrive to
  // refuse it.
  oversized.headers = {{"Transfer-Encoding", "chunked"}};
  EXPECT_EQ(statusOf(oversized), 413);
  HttpRequest form = post(kUploadEndpoint, "x");
  form.headers = {{"Content-Type", "multipart/form-data; boundary=b"}};
  EXPECT_EQ(statusOf(form), 400);
  EXPECT_EQ(statusOf({.url = "/", .headers = {{"Range", "bytes=0-,0-"}}}), 404);
  EXPECT_EQ(statusOf({.url = std::string(kUploadEndpoint.path)}), 404);
  EXPECT_EQ(statusOf({.url = "/" + std::string(9000, 'x')}), 400);
  EXPECT_TRUE(DiskFileSystem().Read(server.DatabaseFile()) == before);
}

TEST_F(LocalServerTest, DrawsAtTheSameTimeAreAllCounted) {
  const auto drawFiveTimes = [&] {
    ConnectedDevice copy(server.Url());
    copy.state.identity = player.state.identity;
    for (int draw = 0; draw < 5; ++draw) copy.Draw(1);
  };
  {
    // Leaving the block joins the threads, so all 15 draws are answered before the one below makes
    // 16. The copies share one identity, and their first draws may also race to upload the save.
    const std::array threads{std::jthread(drawFiveTimes), std::jthread(drawFiveTimes), std::jthread(drawFiveTimes)};
  }
  EXPECT_EQ(player.Draw(1).state.lotteryDrawCount, 16);
}

/// The modes of the files in `directory`, by name.
std::map<std::string, std::filesystem::perms> ModesIn(const Path& directory) {
  std::map<std::string, std::filesystem::perms> modes;
  for (const auto& entry : std::filesystem::directory_iterator(directory)) {
    std::string name = entry.path().filename();
    // The part after the marker is cut off so that a test can name the file; 9 is the length of
    // ".damaged-".
    if (name.find(".damaged-") != std::string::npos) name.resize(name.find(".damaged-") + 9);
    modes[name] = entry.status().permissions();
  }
  return modes;
}

TEST_F(LocalServerTest, KeepsItsFilesToTheUser) {
  using enum std::filesystem::perms;
  constexpr auto kPrivate = owner_read | owner_write;
  const Path file = server.DatabaseFile();
  const std::string name = file.filename();
  ASSERT_TRUE(player.Upload().success);
  EXPECT_THAT(ModesIn(file.parent_path()), testing::ElementsAre(testing::Pair(name, kPrivate)));

  // The journal, while a transaction is under way.
  FakeLog log;
  ServerStore::Transact(file, log, [&](ServerStore& store) {
    // The write gives the transaction something to journal, and the look must come before the
    // callback returns. `at` throws when there is no journal, so a missing one fails as well.
    store.SetReplaced({player.SaveCode(), "device"}, true);
    EXPECT_EQ(ModesIn(file.parent_path()).at(name + "-journal"), kPrivate);
  });

  // A damaged database of an older server, which is set aside.
  server.Stop();
  DiskFileSystem().Write(file, std::string(4096, 'x'));
  std::filesystem::permissions(file, kPrivate | group_read | others_read);
  server.Restart();
  // The fresh database holds no save, so this succeeds only through the upload that Draw makes
  // when it is refused.
  EXPECT_TRUE(player.Draw(1).success);
  EXPECT_THAT(ModesIn(file.parent_path()),
              testing::ElementsAre(testing::Pair(name, kPrivate), testing::Pair(name + ".damaged-", kPrivate)));
}

TEST(LocalServer, ServesAndKeepsItsFilesToTheUserInADeepDirectory) {
  using enum std::filesystem::perms;
  constexpr auto kPrivate = owner_read | owner_write;
  const TemporaryDirectory root;
  const Path data = DeepDirectoryIn(root.Root(), 1600);
  const ManualClock clock;
  FakeLog log;
  const LocalServer server({.dataDirectory = data}, clock, log);

  ConnectedDevice player(server.Url());
  ConnectedDevice other(server.Url());
  player.state.crystals = 777;
  ASSERT_TRUE(player.Upload().success);
  ASSERT_TRUE(player.SetPassword("云深不知处").success);
  ASSERT_TRUE(other.Restore(player.SaveCode(), "云深不知处").success);
  EXPECT_EQ(other.state.crystals, 777);

  for (Path made = data; made != root.Root(); made = made.parent_path()) {
    EXPECT_EQ(std::filesystem::status(made).permissions(), owner_all);
  }
  const std::string name(kServerDatabaseFileName);
  EXPECT_THAT(ModesIn(data), testing::ElementsAre(testing::Pair(name, kPrivate)));
  ServerStore::Transact(data / name, log, [&](ServerStore& store) {
    store.SetReplaced({player.SaveCode(), "device"}, true);
    EXPECT_EQ(ModesIn(data).at(name + "-journal"), kPrivate);
  });
  EXPECT_THAT(log.warnings, testing::IsEmpty());
}

TEST(LocalServer, AServerKilledInATransactionDeepInItsDirectoryLosesThatTransactionAlone) {
  const TemporaryDirectory root;
  const Path file = DeepDirectoryIn(root.Root(), 1600) / kServerDatabaseFileName;
  FakeLog log;
  const auto save = [](const std::string& code, std::size_t bytes) {
    return StoredSave{.identity = {code, "device"}, .envelope = std::string(bytes, 'x')};
  };
  ServerStore::Transact(file, log, [&](ServerStore& store) { store.PutSave(save("kept", 10)); });

  // Enough for the transaction to reach the file itself, with the old pages in the journal, before the kill.
  const pid_t child = fork();
  if (child == 0) {
    ServerStore::Transact(file, log, [&](ServerStore& store) {
      // 400 rows of 20,000 bytes make about 8 MB. SIGKILL cannot be caught, so neither a rollback
      // nor a destructor runs; if the child did get past it, `_exit` would end it without a signal
      // and the assertion on `status` would fail.
      for (int row = 0; row < 400; ++row) store.PutSave(save(Concat("lost", row), 20'000));
      raise(SIGKILL);
    });
    _exit(0);
  }
  int status = 0;
  waitpid(child, &status, 0);
  ASSERT_TRUE(WIFSIGNALED(status));
  const Path journal = Concat(file.string(), "-journal");
  ASSERT_TRUE(std::filesystem::exists(journal));

  // The next opening comes through a descriptor of another number.
  std::vector<int> spare;
  // POSIX gives out the lowest free number, so seven held descriptors push the database's to a
  // higher one.
  for (int descriptor = 0; descriptor < 7; ++descriptor) spare.push_back(open("/dev/null", O_RDONLY | O_CLOEXEC));
  // This opening has to undo the half-written transaction from the journal: the row committed
  // earlier stays, the first of the lost ones is gone, and afterwards so is the journal.
  ServerStore::Transact(file, log, [&](ServerStore& store) {
    EXPECT_TRUE(store.FindSave("kept"));
    EXPECT_FALSE(store.FindSave("lost0"));
  });
  for (const int descriptor : spare) close(descriptor);
  EXPECT_FALSE(std::filesystem::exists(journal));
  EXPECT_THAT(log.warnings, testing::IsEmpty());
}

TEST(LocalServer, FollowsADatabaseThatIsALinkAndKeepsItsJournalBesideWhatItLinksTo) {
  const TemporaryDirectory root;
  const Path data = root.Root() / "data";
  const Path elsewhere = DeepDirectoryIn(root.Root(), 1600);
  std::filesystem::create_directories(data);
  std::filesystem::create_directories(elsewhere);
  const std::string name(kServerDatabaseFileName);
  // The link points at a file that does not exist yet, so the server has to create the database
  // through it.
  std::filesystem::create_symlink(elsewhere / name, data / name);
  const ManualClock clock;
  FakeLog log;
  const LocalServer server({.dataDirectory = data}, clock, log);

  ConnectedDevice player(server.Url());
  ASSERT_TRUE(player.Upload().success);
  EXPECT_TRUE(std::filesystem::is_symlink(data / name));
  EXPECT_GT(std::filesystem::file_size(elsewhere / name), 0U);
  ServerStore::Transact(data / name, log, [&](ServerStore& store) {
    store.SetReplaced({player.SaveCode(), "device"}, true);
    EXPECT_TRUE(std::filesystem::exists(elsewhere / (name + "-journal")));
    EXPECT_FALSE(std::filesystem::exists(data / (name + "-journal")));
  });
  EXPECT_THAT(log.warnings, testing::IsEmpty());
}

TEST(LocalServer, RefusesAPortThatIsTaken) {
  const TemporaryDirectory directory;
  const ManualClock clock;
  FakeLog log;
  const LocalServer first({.dataDirectory = directory.Root()}, clock, log);
  EXPECT_THROW(LocalServer({.dataDirectory = directory.Root(), .port = first.Port()}, clock, log), std::runtime_error);
}

/// The server's own program, running on a free port.
class ServerProcess {
 public:
  // Returns once the server has written its first line to stderr, which holds the address it got;
  // port 0 lets the system choose. Nothing later on stderr is read.
  explicit ServerProcess(const Path& dataDirectory) {
    std::array<int, 2> pipeEnds{};
    EXPECT_EQ(pipe(pipeEnds.data()), 0);
    id_ = fork();
    if (id_ == 0) {
      dup2(pipeEnds[1], STDERR_FILENO);
      execl(HALVENOR_SERVER_PROGRAM, "halvenor-server", "--data-dir", dataDirectory.c_str(), "--listen", "127.0.0.1:0",
            nullptr);
      _exit(EXIT_FAILURE);
    }
    // Were this end left open, a child that died without writing a line would never bring end of
    // file, and the read would wait for good.
    close(pipeEnds[1]);
    for (char next = 0; read(pipeEnds[0], &next, 1) == 1 && next != '\n';) firstLine_ += next;
    close(pipeEnds[0]);
  }
  ServerProcess(const ServerProcess&) = delete;
  ServerProcess& operator=(const ServerProcess&) = delete;
  ~ServerProcess() {
    if (id_ > 0) End(SIGKILL);
  }

  std::string Url() const { return firstLine_.substr(firstLine_.find("http://")); }

  /// Sends a signal and gives the wait status.
  int End(int signalNumber) {
    int status = -1;
    kill(id_, signalNumber);
    // Clearing id_ keeps the destructor from signalling a process id that has been reaped and may
    // belong to another process. Call this once: with id_ at 0, kill would reach the test's own
    // process group.
    waitpid(std::exchange(id_, 0), &status, 0);
    return status;
  }

 private:
  pid_t id_ = 0;
  std::string firstLine_;
};

TEST(ServerProgram, KeepsWhatItAcknowledgedAcrossAKillAndStopsCleanly) {
  const TemporaryDirectory directory;
  ServerProcess first(directory.Root() / "data");
  ConnectedDevice before(first.Url());
  ASSERT_TRUE(before.Draw(10).success);
  first.End(SIGKILL);

  ServerProcess second(directory.Root() / "data");
  ConnectedDevice after(second.Url());
  after.state.identity = before.state.identity;
  // The new device shares only the identity, so 11 comes from the ten draws on disk. Had they been
  // lost, Draw would have uploaded this device's own save and the count would be 1.
  EXPECT_EQ(after.Draw(1).state.lotteryDrawCount, 11);
  // A wait status of 0 means a normal exit with code 0, not death by the signal.
  EXPECT_EQ(second.End(SIGTERM), 0);
}

TEST(ServerProgram, KeepsItsDirectoryToTheUserWhateverTheUmask) {
  using enum std::filesystem::perms;
  // One that lets all do all, and one that would even keep the owner from writing.
  for (const mode_t mask : {0000, 0277}) {
    SCOPED_TRACE(mask);
    const TemporaryDirectory directory;
    // Neither level exists yet, so the server makes both, whereas `older` stands open to all and
    // has to be narrowed.
    const Path made = directory.Root() / "made" / "data";
    const Path older = directory.Root() / "older";
    std::filesystem::create_directory(older);
    std::filesystem::permissions(older, all);
    // The umask belongs to the whole process and passes to the child through fork and exec, so it
    // is put back after each directory, even if the block throws.
    struct Umask {
      mode_t before;
      ~Umask() { umask(before); }
    };
    for (const Path& data : {made, older}) {
      const Umask restore{umask(mask)};
      ServerProcess server(data);
      ConnectedDevice player(server.Url());
      EXPECT_TRUE(player.Upload().success);
    }
    for (const Path& data : {made.parent_path(), made, older}) {
      EXPECT_EQ(std::filesystem::status(data).permissions(), owner_all) << data;
    }
    EXPECT_EQ(std::filesystem::status(made / kServerDatabaseFileName).permissions(), owner_read | owner_write);
  }
}

}  // namespace
}  // namespace Halvenor
