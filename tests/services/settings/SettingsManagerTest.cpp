/*
 * Runs a SettingsManager against an in-memory store and checks three things together: what its
 * getters return, what reaches the store and how often its events fire. The fixture subscribes to
 * the four static events before any manager exists, so events raised during creation are counted
 * too. Tests prepare the store first, then call Create, and either change settings or go through
 * Restart to see what lasted.
 */
#include <gtest/gtest.h>

#include <memory>

#include "platform/GameObject.h"
#include "platform/MemoryKeyValueStore.h"
#include "platform/PlayerPrefs.h"
#include "services/settings/SettingsManager.h"
#include "support/EngineFixture.h"

namespace brickvale {
namespace {

// A settings manager over a fresh in-memory store, counting the events it raises. "Restart" destroys
// it, drops whatever the store had not made last (as a crash would) and makes a new one.
class Settings : public testing_support::EngineFixture {
 protected:
  // Install takes over ownership of the store; the raw pointer kept here stays usable until the
  // destructor installs nullptr. The engine is already gone by then, because TearDown runs before
  // the fixture is destroyed, so managers shut down with their store still in place.
  Settings() {
    auto memory = std::make_unique<platform::MemoryKeyValueStore>();
    store = memory.get();
    platform::PlayerPrefs::Install(std::move(memory));
  }
  ~Settings() override { platform::PlayerPrefs::Install(nullptr); }

  SettingsManager& Create() {
    return platform::GameObject::Create("Settings").AddComponent<SettingsManager>();
  }
  // `running` must not be used after this call. Step runs a frame so that the old manager is gone
  // before the unsaved changes are dropped, and the counters are cleared last so that they show
  // only what the new manager raises.
  SettingsManager& Restart(SettingsManager& running) {
    platform::Object::Destroy(running.gameObject());
    Step();
    store->DiscardUnsavedChanges();
    music = sfx = collisions = shadows = 0;
    return Create();
  }

  platform::MemoryKeyValueStore* store = nullptr;
  int music = 0, sfx = 0, collisions = 0, shadows = 0;

 private:
  platform::Subscription _music = SettingsManager::OnMusicValueChanged.Subscribe([this] { ++music; });
  platform::Subscription _sfx = SettingsManager::OnSFXValueChanged.Subscribe([this] { ++sfx; });
  platform::Subscription _collisions =
      SettingsManager::OnCollisionsValueChanged.Subscribe([this] { ++collisions; });
  platform::Subscription _shadows = SettingsManager::OnShadowsValueChanged.Subscribe([this] { ++shadows; });
};

TEST_F(Settings, TheFirstRunSwitchesEverythingOnAndStoresItAtOnce) {
  SettingsManager& settings = Create();
  EXPECT_EQ(SettingsManager::Instance, &settings);
  EXPECT_TRUE(settings.Music());
  EXPECT_TRUE(settings.SFX());
  EXPECT_TRUE(settings.Collisions());
  EXPECT_TRUE(settings.Shadows());
  EXPECT_EQ(settings.Language(), "none");
  EXPECT_EQ(music, 1);
  EXPECT_EQ(sfx, 1);

  store->DiscardUnsavedChanges();  // everything was made to last, not merely buffered
  for (const char* key : {"Music", "SFX", "Collisions", "Shadows"}) {
    SCOPED_TRACE(key);
    EXPECT_TRUE(store->HasKey(key));
    EXPECT_EQ(store->GetInt(key, -1), 1);
  }
  EXPECT_EQ(store->GetString("Language"), "none");
}

TEST_F(Settings, ALaterRunReadsTheStoredSwitchesQuietlyAndAbsentOnesAsOff) {
  // With a language stored, this does not count as a first run, so the switches are read from the
  // store instead of all being turned on.
  store->SetString("Language", "none");
  store->SetInt("Music", 0);
  store->SetInt("Collisions", 1);
  store->SetInt("Shadows", 1);
  SettingsManager& settings = Create();
  EXPECT_FALSE(settings.Music());
  EXPECT_FALSE(settings.SFX());  // never stored
  EXPECT_TRUE(settings.Collisions());
  EXPECT_TRUE(settings.Shadows());
  EXPECT_EQ(music, 0);
  EXPECT_EQ(sfx, 0);
  EXPECT_EQ(collisions, 0);
  EXPECT_FALSE(store->HasKey("SFX"));  // reading does not write the switches back
}

TEST_F(Settings, ChangesSurviveACrashAndAreThereAfterARestart) {
  SettingsManager& first = Create();
  first.SetMusic(false);
  first.SetShadows(false);
  first.SetCollisions(false);
  first.SetLanguage("fr");

  SettingsManager& second = Restart(first);
  EXPECT_FALSE(second.Music());
  EXPECT_TRUE(second.SFX());
  EXPECT_FALSE(second.Collisions());
  EXPECT_FALSE(second.Shadows());
  EXPECT_EQ(second.Language(), "fr");
  EXPECT_EQ(SettingsManager::Instance, &second);
  // Restart cleared the counters, so anything counted here was raised while the second manager
  // loaded.
  EXPECT_EQ(music + sfx + collisions, 0);
}

TEST_F(Settings, MusicAndEffectsRaiseTheirEventOnEveryWrite) {
  SettingsManager& settings = Create();
  // Creating a manager over an empty store has already raised both events once.
  music = sfx = 0;
  settings.SetMusic(false);
  settings.SetMusic(false);
  settings.SetSFX(true);
  // Two events for two equal writes: music and effects do not compare the new value with the old.
  EXPECT_EQ(music, 2);
  EXPECT_EQ(sfx, 1);
  EXPECT_EQ(store->GetInt("Music", -1), 0);
}

TEST_F(Settings, CollisionsAndShadowsTellTheirListenersOnlyWhenTheyChange) {
  SettingsManager& settings = Create();
  collisions = shadows = 0;

  // Removing the key makes a skipped write visible: had SetCollisions written the unchanged value,
  // the key would be back.
  store->DeleteKey("Collisions");
  settings.SetCollisions(true);  // the value it has: not even written
  EXPECT_FALSE(store->HasKey("Collisions"));
  EXPECT_EQ(collisions, 0);
  settings.SetCollisions(false);
  EXPECT_EQ(collisions, 1);
  EXPECT_EQ(store->GetInt("Collisions", -1), 0);

  settings.SetShadows(true);
  EXPECT_EQ(shadows, 0);
  settings.SetShadows(false);
  settings.SetShadows(false);
  EXPECT_EQ(shadows, 1);
  EXPECT_EQ(store->GetInt("Shadows", -1), 0);
}

// Each case starts from an emptied store that holds a language and one odd Music entry. Text, a
// float of 1.0 and -5 all read as off, while 70000 reads as on, so the rule is an integer above
// zero and not exactly 1.
TEST_F(Settings, ValuesAPlayerEditedIntoTheStoreReadAsOnOnlyWhenAbovezero) {
  struct Case {
    const char* name;
    void (*write)(platform::KeyValueStore&);
    bool music;
  };
  const Case cases[] = {
      {"Text", [](platform::KeyValueStore& s) { s.SetString("Music", "yes"); }, false},
      {"Float", [](platform::KeyValueStore& s) { s.SetFloat("Music", 1.0f); }, false},
      {"Negative", [](platform::KeyValueStore& s) { s.SetInt("Music", -5); }, false},
      {"Large", [](platform::KeyValueStore& s) { s.SetInt("Music", 70000); }, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    store->DeleteAll();
    store->SetString("Language", "none");
    c.write(*store);
    SettingsManager& settings = Create();
    EXPECT_EQ(settings.Music(), c.music);
    // The manager has to go before the next round, so that the next Create loads the newly written
    // entry.
    platform::Object::Destroy(settings.gameObject());
    Step();
  }
}

TEST_F(Settings, TheInstanceIsClearedWhenTheManagerGoes) {
  SettingsManager& settings = Create();
  // SfxOn and MusicOn are static and can be asked at any time; without an instance both answer
  // off.
  EXPECT_TRUE(SettingsManager::SfxOn());
  platform::Object::Destroy(settings.gameObject());
  Step();
  EXPECT_EQ(SettingsManager::Instance, nullptr);
  EXPECT_FALSE(SettingsManager::SfxOn());
  EXPECT_FALSE(SettingsManager::MusicOn());
}

}  // namespace
}  // namespace brickvale
