/*
 * Stages database files with SqliteKeyValueStore, then reads single keys through SqliteStoreReader
 * and checks the status, the text and the reason. The table-driven test builds one state of the
 * directory at a time, snapshots it, reads while the directory is write-protected, and compares
 * with a second snapshot. The last test reads a copied database together with its log, taken while
 * the writing store is still open.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>
#include <memory>
#include <set>
#include <string>

#include "platform/ScratchDirectory.h"
#include "platform/SqliteKeyValueStore.h"
#include "platform/SqliteStoreReader.h"

namespace platform {
namespace {

using Status = SqliteStoreReader::Status;

std::string ReaderTestBytes(const std::filesystem::path& path) {
  std::ifstream in(path, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// Every file of the directory with its contents: what a read must leave exactly as it found it.
std::set<std::pair<std::string, std::string>> Snapshot(const std::filesystem::path& dir) {
  // A set compares equal whatever order the directory is listed in, which the standard leaves
  // open. A file the read left behind would show as an extra pair, and a changed byte as a
  // different one.
  std::set<std::pair<std::string, std::string>> files;
  for (const auto& entry : std::filesystem::directory_iterator(dir))
    files.emplace(entry.path().filename().string(), ReaderTestBytes(entry.path()));
  return files;
}

class SqliteStoreReaderTest : public ::testing::Test {
 protected:
  // A failed ASSERT returns from this helper only, and the calling test goes on. The open result
  // is local, so it is gone before the caller reads the file.
  void WriteStore(const std::filesystem::path& file) {
    SqliteKeyValueStore::OpenResult opened = SqliteKeyValueStore::Open(file);
    ASSERT_NE(opened.store, nullptr) << opened.error;
    opened.store->SetString("save", "c2F2ZQ==");
    opened.store->SetInt("count", 3);
    ASSERT_TRUE(opened.store->Save());
  }

  ScratchDirectory _dir;
  // Must stay below _dir: members are initialised in the order they are declared, and this one is
  // built from it.
  std::filesystem::path _file = _dir / std::string(SqliteKeyValueStore::kFileName);
};

TEST_F(SqliteStoreReaderTest, ReadsAKeyAndChangesNothingWhateverTheStoreHolds) {
  struct Case {
    const char* name;
    // Run by the loop, not while the table is built, so each state is made in a directory that has
    // just been emptied.
    std::function<void()> make;
    const char* key;
    Status status;
    const char* error;  // part of the reason
  };
  const Case cases[] = {
      {"NoFile", [] {}, "save", Status::NoFile, ""},
      {"Saved", [this] { WriteStore(_file); }, "save", Status::Found, ""},
      {"NoSuchKey", [this] { WriteStore(_file); }, "other", Status::NoKey, ""},
      {"NotText", [this] { WriteStore(_file); }, "count", Status::NotText, ""},
      {"EmptyFile", [this] { std::ofstream(_file).flush(); }, "save", Status::NoKey, ""},
      {"Garbage", [this] { std::ofstream(_file, std::ios::binary) << std::string(5000, 'Z'); }, "save",
       Status::Damaged, "file is not a database"},
      {"OverwrittenPages",
       [this] {
         {
           SqliteKeyValueStore::OpenResult opened = SqliteKeyValueStore::Open(_file);
           // 300 values of 500 characters make 150,000 bytes of text, well beyond the 40,000 bytes
           // the damage below reaches.
           for (int i = 0; i < 300; ++i)
             opened.store->SetString("key" + std::to_string(i), std::string(500, 'a'));
           ASSERT_TRUE(opened.store->Save());
         }
         std::string bytes = ReaderTestBytes(_file);
         // The first 8192 bytes stay as they were, so the SQLite header survives and the damage is
         // met by the integrity check, not as "file is not a database". The cast keeps the low
         // byte: 8192 * 7 = 57344 gives 0, the next byte 7, then 14.
         for (size_t i = 8192; i < 40'000 && i < bytes.size(); ++i) bytes[i] = static_cast<char>(i * 7);
         std::ofstream(_file, std::ios::binary) << bytes;
       },
       "save", Status::Damaged, "integrity check"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // The cases share one directory, so whatever the case before left there must go first.
    for (const auto& entry : std::filesystem::directory_iterator(_dir.Path()))
      std::filesystem::remove(entry.path());
    c.make();
    const auto before = Snapshot(_dir.Path());
    // Read-only, as a player's copied save or a locked-down device may be (root may write anyway:
    // the unchanged listing below is what shows nothing was made).
    std::filesystem::permissions(_dir.Path(), std::filesystem::perms::owner_write,
                                 std::filesystem::perm_options::remove);
    const SqliteStoreReader::Result read = SqliteStoreReader::ReadText(_file, c.key);
    // Given back before the next round, which has to remove and create files in this directory.
    std::filesystem::permissions(_dir.Path(), std::filesystem::perms::owner_write,
                                 std::filesystem::perm_options::add);
    EXPECT_EQ(read.status, c.status) << read.error;
    EXPECT_NE(read.error.find(c.error), std::string::npos) << read.error;
    if (c.status == Status::Found) {
      EXPECT_EQ(read.text, "c2F2ZQ==");
    }
    EXPECT_EQ(Snapshot(_dir.Path()), before) << "the read changed the directory";
  }
}

TEST_F(SqliteStoreReaderTest, ReadsTheSavesStillInTheLogOfAGameThatStoppedShort) {
  // Has to stay open until the copies are made: when the last connection closes, SQLite moves the
  // log into the database and deletes it.
  SqliteKeyValueStore::OpenResult opened = SqliteKeyValueStore::Open(_file);
  ASSERT_NE(opened.store, nullptr) << opened.error;
  opened.store->SetString("save", "first");
  ASSERT_TRUE(opened.store->Save());
  opened.store->SetString("save", "latest");
  ASSERT_TRUE(opened.store->Save());
  // Copied while the game holds the store open: the file and its log, as a kill would leave them.
  ScratchDirectory copy;
  for (const char* suffix : {"", "-wal"}) {
    std::filesystem::copy_file(_file.string() + suffix, copy.Path() / (_file.filename().string() + suffix));
  }
  // Without anything in the log, finding "latest" would not show that the log was read.
  ASSERT_GT(std::filesystem::file_size(copy.Path() / (_file.filename().string() + "-wal")), 0u);
  const SqliteStoreReader::Result read =
      SqliteStoreReader::ReadText(copy / _file.filename().string(), "save");
  EXPECT_EQ(read.status, Status::Found) << read.error;
  EXPECT_EQ(read.text, "latest");
}

}  // namespace
}  // namespace platform
