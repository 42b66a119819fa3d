/*
 * Runs one set of tests against an in-memory store and an SQLite store. A small Backend wrapper
 * gives each a store and a way to imitate a restart, and the parameterized fixture builds a new
 * wrapper for each test. Tests write through Store(), call Save or leave it out, then restart and
 * read back. Restart may replace the store object, so Store() has to be called again after it.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <limits>
#include <memory>
#include <optional>
#include <string>

#include "platform/MemoryKeyValueStore.h"
#include "platform/ScratchDirectory.h"
#include "platform/SqliteKeyValueStore.h"

// The behaviour every backend shares, run against each: typed values with defaults, buffered
// writes that reads see at once, and Save as the only thing that makes them survive a restart.
namespace platform {
namespace {

class Backend {
 public:
  virtual ~Backend() = default;
  virtual KeyValueStore& Store() = 0;
  // What the next start of the game finds: the saved state, and nothing written after it.
  virtual void Restart() = 0;
};

// The store object itself stays alive here; dropping what was not saved is what stands in for a
// restart.
class MemoryBackend final : public Backend {
 public:
  KeyValueStore& Store() override { return _store; }
  void Restart() override { _store.DiscardUnsavedChanges(); }

 private:
  MemoryKeyValueStore _store;
};

class SqliteBackend final : public Backend {
 public:
  SqliteBackend() { Restart(); }
  KeyValueStore& Store() override { return *_store; }
  void Restart() override {
    // Destroys the old store before the file is opened again, so there are not two stores on one
    // file and the new one starts from what was saved.
    _store.reset();
    SqliteKeyValueStore::OpenResult opened =
        SqliteKeyValueStore::Open(_dir / std::string(SqliteKeyValueStore::kFileName));
    ASSERT_TRUE(opened.error.empty()) << opened.error;
    _store = std::move(opened.store);
  }

 private:
  // Declared before the store, so it is destroyed after it: members go in reverse order, and the
  // database file lives in this directory.
  ScratchDirectory _dir;
  std::unique_ptr<SqliteKeyValueStore> _store;
};

// Holds a factory rather than a backend, so that nothing saved by one test reaches the next.
struct BackendCase {
  const char* name;
  std::function<std::unique_ptr<Backend>()> make;
};

class KeyValueStoreBackends : public ::testing::TestWithParam<BackendCase> {
 protected:
  void SetUp() override { _backend = GetParam().make(); }
  KeyValueStore& Store() { return _backend->Store(); }
  void Restart() { _backend->Restart(); }

  std::unique_ptr<Backend> _backend;
};

TEST_P(KeyValueStoreBackends, KeepsOneTypedValuePerKey) {
  KeyValueStore& store = Store();
  EXPECT_FALSE(store.HasKey("Music"));
  EXPECT_EQ(store.GetInt("Music", 7), 7);
  EXPECT_EQ(store.GetString("Language", "English"), "English");

  store.SetInt("Music", 1);
  store.SetFloat("Volume", 0.25f);
  store.SetString("Language", "Deutsch");
  EXPECT_EQ(store.GetInt("Music"), 1);
  EXPECT_EQ(store.GetFloat("Volume"), 0.25f);
  EXPECT_EQ(store.GetString("Language"), "Deutsch");

  // Another type's getter sees the default; a setter of another type replaces the value.
  EXPECT_EQ(store.GetFloat("Music", -1.0f), -1.0f);
  EXPECT_EQ(store.GetString("Music", "none"), "none");
  EXPECT_EQ(store.GetInt("Volume", -1), -1);
  store.SetString("Music", "on");
  // The text is not converted: the int getter now falls back to its default, since a key holds one
  // value of one type.
  EXPECT_EQ(store.GetInt("Music", -1), -1);
  EXPECT_EQ(store.GetString("Music"), "on");

  store.DeleteKey("Music");
  EXPECT_FALSE(store.HasKey("Music"));
  EXPECT_TRUE(store.HasKey("Volume"));
  store.DeleteKey("never there");
  store.DeleteAll();
  EXPECT_FALSE(store.HasKey("Volume"));
  EXPECT_FALSE(store.HasKey("Language"));
}

TEST_P(KeyValueStoreBackends, OnlySavedChangesSurviveARestart) {
  Store().SetInt("Gold", 10);
  Store().SetString("brickvale.data", "first");
  Store().SetInt("Doomed", 1);
  ASSERT_TRUE(Store().Save());

  // Gold goes from a saved 10 to a pending 20 and has to read 10 after the restart; the pending
  // delete and the new key vanish with it.
  Store().SetInt("Gold", 20);
  Store().DeleteKey("Doomed");
  Store().SetString("Unsaved", "x");
  EXPECT_EQ(Store().GetInt("Gold"), 20);  // reads see pending writes
  Restart();
  EXPECT_EQ(Store().GetInt("Gold"), 10);
  EXPECT_TRUE(Store().HasKey("Doomed"));
  EXPECT_FALSE(Store().HasKey("Unsaved"));

  Store().SetInt("Gold", 30);
  Store().DeleteKey("Doomed");
  ASSERT_TRUE(Store().Save());
  Restart();
  EXPECT_EQ(Store().GetInt("Gold"), 30);
  EXPECT_FALSE(Store().HasKey("Doomed"));
  EXPECT_EQ(Store().GetString("brickvale.data"), "first");
}

// The restart a running game stages on its own store: the same object, back at its last Save, and
// as usable as before.
TEST_P(KeyValueStoreBackends, ReopenDropsTheUnsavedChangesAndKeepsTheSavedOnes) {
  // The reference stays good across Reopen, which works on the same object, but not across every
  // backend's Restart, which is why the last checks call Store() again.
  KeyValueStore& store = Store();
  store.SetInt("Gold", 10);
  store.SetString("brickvale.data", "first");
  store.SetInt("Doomed", 1);
  ASSERT_TRUE(store.Save());

  store.SetInt("Gold", 20);
  store.DeleteKey("Doomed");
  store.SetString("Unsaved", "x");
  EXPECT_EQ(store.Reopen(), std::nullopt);
  EXPECT_EQ(store.GetInt("Gold"), 10);
  EXPECT_TRUE(store.HasKey("Doomed"));
  EXPECT_FALSE(store.HasKey("Unsaved"));
  EXPECT_EQ(store.GetString("brickvale.data"), "first");

  store.DeleteAll();
  EXPECT_EQ(store.Reopen(), std::nullopt);
  EXPECT_EQ(store.GetInt("Gold"), 10) << "a pending DeleteAll is gone too";

  store.SetInt("Gold", 30);
  store.DeleteKey("Doomed");
  ASSERT_TRUE(store.Save());
  Restart();
  EXPECT_EQ(Store().GetInt("Gold"), 30);
  EXPECT_FALSE(Store().HasKey("Doomed"));
}

TEST_P(KeyValueStoreBackends, DeleteAllIsBufferedLikeAnyOtherChange) {
  Store().SetInt("Music", 1);
  Store().SetInt("SFX", 0);
  ASSERT_TRUE(Store().Save());

  Store().DeleteAll();
  Store().SetInt("SFX", 1);
  Restart();
  EXPECT_TRUE(Store().HasKey("Music"));
  EXPECT_EQ(Store().GetInt("SFX"), 0);

  // The order of buffered changes counts: the delete clears both keys and the later set puts SFX
  // back, so after Save just SFX remains, with 1.
  Store().DeleteAll();
  Store().SetInt("SFX", 1);
  ASSERT_TRUE(Store().Save());
  Restart();
  EXPECT_FALSE(Store().HasKey("Music"));
  EXPECT_EQ(Store().GetInt("SFX"), 1);
}

TEST_P(KeyValueStoreBackends, ValuesSurviveExactly) {
  // The length is given because a plain literal would end at the zero byte; the same string serves
  // as a value and as a key.
  const std::string withNul("a\0b", 3);
  const std::string big(1 << 20, 'z');
  const float tiny = std::numeric_limits<float>::denorm_min();
  Store().SetInt("min", std::numeric_limits<int32_t>::min());
  Store().SetInt("max", std::numeric_limits<int32_t>::max());
  Store().SetFloat("tiny", tiny);
  Store().SetFloat("inf", -std::numeric_limits<float>::infinity());
  Store().SetFloat("nan", std::numeric_limits<float>::quiet_NaN());
  Store().SetString("nul", withNul);
  Store().SetString("big", big);
  Store().SetString("", "empty key");
  Store().SetString(withNul, "key with a nul");
  ASSERT_TRUE(Store().Save());
  Restart();
  EXPECT_EQ(Store().GetInt("min"), std::numeric_limits<int32_t>::min());
  EXPECT_EQ(Store().GetInt("max"), std::numeric_limits<int32_t>::max());
  EXPECT_EQ(Store().GetFloat("tiny"), tiny);
  EXPECT_EQ(Store().GetFloat("inf"), -std::numeric_limits<float>::infinity());
  // NaN does not equal itself, so isnan is needed, and the default of 0 makes a missing key fail.
  EXPECT_TRUE(std::isnan(Store().GetFloat("nan", 0.0f)));
  EXPECT_EQ(Store().GetString("nul"), withNul);
  EXPECT_EQ(Store().GetString("big"), big);
  EXPECT_EQ(Store().GetString(""), "empty key");
  EXPECT_EQ(Store().GetString(withNul), "key with a nul");
  // A key cut short at its zero byte would have been stored as "a".
  EXPECT_FALSE(Store().HasKey("a"));
}

// A new backend joins the whole suite by adding a case here; its name becomes part of the test
// names.
INSTANTIATE_TEST_SUITE_P(
    Backends, KeyValueStoreBackends,
    ::testing::Values(BackendCase{"Memory", [] { return std::unique_ptr<Backend>(new MemoryBackend); }},
                      BackendCase{"Sqlite", [] { return std::unique_ptr<Backend>(new SqliteBackend); }}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace platform
