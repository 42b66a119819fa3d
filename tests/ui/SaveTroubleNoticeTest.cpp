/*
 * Follows the save trouble notice from a failing save to a recovered one. The fixture installs an
 * in-memory store that can pretend its disk is full, then builds the save manager and the notice
 * over it. A failed save puts the manager in trouble, which the notice shows and the log reports
 * once; a later save that succeeds clears both.
 */
#include <gtest/gtest.h>

#include <memory>

#include "foundation/SaveManager.h"
#include "foundation/ZorvTime.h"
#include "platform/GameObject.h"
#include "platform/MemoryKeyValueStore.h"
#include "platform/PlayerPrefs.h"
#include "platform/ui/Text.h"
#include "support/EngineFixture.h"
#include "support/LogCapture.h"
#include "ui/messages/SaveTroubleNotice.h"

namespace brickvale::testing {
namespace {

// The save store of the start-up scene and the notice of the interface over a store whose disk
// fills up and empties again.
class SaveTrouble : public testing_support::EngineFixture {
 protected:
  void SetUp() override {
    auto store = std::make_unique<platform::MemoryKeyValueStore>();
    // The store is handed over to PlayerPrefs on the next line, so this raw pointer does not own
    // it and is good only until TearDown installs null.
    _store = store.get();
    platform::PlayerPrefs::Install(std::move(store));
    platform::GameObject& startUp = platform::GameObject::Create("SaveManager");
    startUp.AddComponent<ZorvTime>();
    startUp.AddComponent<SaveManager>();
    SaveTroubleNotice::Build();
    StepFrames(2);
  }
  void TearDown() override {
    // The engine comes down first, while its objects still have a store installed.
    EngineFixture::TearDown();
    platform::PlayerPrefs::Install(nullptr);
  }

  // 64 frames make a second, and adding 0.5 rounds to the nearest frame: 0.1 s is 6.4 frames and
  // becomes 6.
  void StepSeconds(double seconds) { StepFrames(static_cast<int>(seconds * 64.0 + 0.5)); }
  static std::string NoticeText() {
    const auto* text = platform::GameObject::Find("SaveTroubleText");
    return text ? text->GetComponent<platform::ui::Text>()->text() : std::string();
  }

  platform::MemoryKeyValueStore* _store = nullptr;
};

TEST_F(SaveTrouble, TheNoticeShowsWhileSavesFailAndGoesWhenOneReachesTheDisk) {
  ASSERT_NE(SaveTroubleNotice::Instance, nullptr);
  EXPECT_FALSE(SaveTroubleNotice::Instance->IsShowing());

  testing_support::LogCapture log;
  _store->SetStorageFull(true);
  _store->SetString("Money", "1250");
  EXPECT_FALSE(_store->Save());
  // The notice does not follow the failed save at once, so a full check interval has to pass, with
  // a little to spare.
  StepSeconds(SaveManager::kTroubleCheckSeconds + 0.1);
  EXPECT_TRUE(SaveTroubleNotice::Instance->IsShowing());
  EXPECT_EQ(NoticeText(), SaveTroubleNotice::kStorageFullText);
  // An ASSERT, because the next line reads through the value and it is empty when there is no
  // trouble.
  ASSERT_TRUE(SaveManager::Instance->Trouble());
  EXPECT_TRUE(SaveManager::Instance->Trouble()->storageFull);
  EXPECT_EQ(_store->GetString("Money"), "1250") << "the state stays in memory";
  EXPECT_TRUE(log.Contains("[SaveManager] Saves are not reaching the disk (database or disk is full)"));

  // Still failing: the notice stays, and says so once in the log.
  EXPECT_FALSE(_store->Save());
  StepSeconds(2.0);
  EXPECT_TRUE(SaveTroubleNotice::Instance->IsShowing());
  // Counts every line captured since the first failure, so a repeated report would make it two.
  EXPECT_EQ(log.Lines().size(), 1u);

  _store->SetStorageFull(false);
  EXPECT_TRUE(_store->Save());
  StepSeconds(SaveManager::kTroubleCheckSeconds + 0.1);
  EXPECT_FALSE(SaveTroubleNotice::Instance->IsShowing());
  EXPECT_FALSE(SaveManager::Instance->Trouble());
  EXPECT_TRUE(log.Contains("[SaveManager] Saves reach the disk again"));
  // Dropping unsaved changes leaves what the last successful save wrote, so the value read next
  // cannot come from memory alone.
  _store->DiscardUnsavedChanges();
  EXPECT_EQ(_store->GetString("Money"), "1250") << "the save after space returned is on disk";
}

}  // namespace
}  // namespace brickvale::testing
