/*
 * Tests storage at two levels: the disk file system on a real temporary directory, and the
 * preferences on a fake file system that can lose power, hold damaged bytes or refuse to be read.
 * The preferences fixture first saves a known file, and the tests then compare what stores opened
 * on that file report.
 */
#include <gtest/gtest.h>

#include "host/disk_file_system.h"
#include "host/file_preferences.h"
#include "support/fake_file_system.h"
#include "support/fake_log.h"
#include "support/temporary_directory.h"

namespace Halvenor {
namespace {

TEST(DiskFileSystem, KeepsWholeFilesAndReportsWhatFails) {
  const TemporaryDirectory temporary;
  const Path directory = temporary.Root() / "Halvenor" / "青岚渺境" / "";
  // Zero bytes would be lost if the content were ever handled as a C string.
  const std::string large(100'000, '\0');
  DiskFileSystem files;
  // Writing does not create the missing directory, it fails.
  EXPECT_THROW(files.Write(directory / "a", "text"), StorageError);

  files.CreateDirectories(directory);
  files.Write(directory / "a", large);
  EXPECT_EQ(files.Read(directory / "a"), large);
  // The new content must replace the old entirely, or the rest of the large text would still
  // follow it.
  files.Write(directory / "a", "shorter");
  files.Write(directory / "b", "old");
  // The target already exists and is replaced.
  files.Rename(directory / "a", directory / "b");
  files.SyncDirectory(directory);
  EXPECT_EQ(files.Read(directory / "b"), "shorter");
  EXPECT_FALSE(files.Exists(directory / "a"));
  EXPECT_THROW(files.Read(directory / "a"), StorageError);
  EXPECT_THROW(files.Read(directory), StorageError);
  // On Linux this device can be opened but refuses the data for lack of space, so the failure
  // appears only while writing.
  EXPECT_THROW(files.Write("/dev/full", "text"), StorageError);

  files.Remove(directory / "b");
  // Removing a file that is already gone is no error.
  files.Remove(directory / "b");
  EXPECT_FALSE(files.Exists(directory / "b"));
}

struct FilePreferencesTest : testing::Test {
  FilePreferencesTest() {
    // The members are ready before the constructor's body runs, so Open can already use them.
    FilePreferences preferences = Open();
    preferences.SetInt("consent", 1);
    preferences.SetString("mirror", "青岚");
    preferences.Save();
  }

  FilePreferences Open() { return {files, "/data", log}; }

  FakeFileSystem files;
  FakeLog log;
  Path file = Path("/data") / FilePreferences::kFileName;
};

TEST_F(FilePreferencesTest, OnlySavedChangesSurviveAPowerCut) {
  FilePreferences preferences = Open();
  preferences.DeleteKey("mirror");
  preferences.Save();
  // This change is never saved, so the power cut must undo it, while the deletion saved before it
  // must last.
  preferences.SetInt("consent", 2);
  files.CutPower();
  EXPECT_EQ(Open().GetInt("consent"), 1);
  EXPECT_EQ(Open().GetString("mirror"), std::nullopt);
}

TEST_F(FilePreferencesTest, ADamagedFileNeverGivesAWrongValueAndCanBeReplaced) {
  const std::string sound = files.Read(file);
  for (std::size_t position = 0; position < sound.size(); ++position) {
    std::string damaged = sound;
    // Flips the lowest bit of one byte per round. Damage anywhere, even in the part about consent,
    // must make the mirror read as absent.
    damaged[position] ^= 1;
    files.Put(file, damaged);
    FilePreferences preferences = Open();
    ASSERT_EQ(preferences.GetString("mirror"), std::nullopt) << damaged;
    preferences.SetInt("consent", 3);
    preferences.Save();
    ASSERT_EQ(Open().GetInt("consent"), 3);
  }
}

TEST_F(FilePreferencesTest, AnUnreadableFileIsNotTakenForAnEmptyOne) {
  FilePreferences preferences = Open();
  files.unreadable = {file};
  EXPECT_THROW(preferences.GetInt("consent"), StorageError);
  // Setting must fail too. If the file were taken for empty, the next save would wipe out the
  // mirror.
  EXPECT_THROW(preferences.SetInt("other", 1), StorageError);
  files.unreadable.clear();
  // The failure is not remembered: the same store works once the file can be read.
  EXPECT_EQ(preferences.GetString("mirror"), "青岚");
}

}  // namespace
}  // namespace Halvenor
