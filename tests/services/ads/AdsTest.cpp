/*
 * Plays the SDK's part against the ad manager, and against the application service built on it,
 * then checks the report text, the code tables and the settings file on their own. A request shows
 * up as an entry in the fake's `loads`; the test answers through `sdk->listener`, which only
 * queues the callback, and Pump runs the frames that handle it. Checks on the manager's state
 * therefore come after a Pump. Ids taken from the fake's lists tie each answer to the ad it is
 * for.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <fstream>
#include <string>
#include <vector>

#include "foundation/SingletonBase.h"
#include "platform/GameObject.h"
#include "platform/Object.h"
#include "platform/ScratchDirectory.h"
#include "services/ads/AdManagerFixture.h"
#include "services/ads/AdSettings.h"
#include "services/ads/IAdvertisementService.h"
#include "services/ads/VornAdmobManager.h"
#include "services/application/ApplicationManager.h"
#include "support/LogCapture.h"

namespace brickvale::testing {
namespace {

using Manager = VornAdmobManager;

class AdManager : public AdManagerFixture {
 protected:
  // Asks for a rewarded video and lets the SDK fill it after `loadSeconds`.
  void LoadRewarded(double loadSeconds = 0.5) {
    // A failed assertion here returns from this helper only; the calling test goes on.
    ASSERT_TRUE(ads->RequestRewardedVideoAd(false));
    // Game time passes between the request and the answer, so the manager sees a load that took
    // `loadSeconds`.
    Step(loadSeconds);
    sdk->AnswerLoaded(sdk->rewarded);
    Pump();
  }
};

TEST_F(AdManager, ARewardedVideoIsReadyByItsLoadTimeFirstAndTheSdkAfterTwoMinutes) {
  EXPECT_FALSE(ads->IsRewardedVideoReady()) << "nothing loaded";
  ASSERT_TRUE(ads->RequestRewardedVideoAd(false));
  EXPECT_FALSE(ads->IsRewardedVideoReady()) << "loading";
  sdk->AnswerLoaded(sdk->rewarded);
  Pump();
  EXPECT_TRUE(ads->IsRewardedVideoReady());
  // Within two minutes of its load the SDK is not asked.
  sdk->loaded.clear();
  // The fake has forgotten the video, so a true answer here can only come from the load time:
  // about 60 seconds, under the limit of 120.
  Step(60.0);
  EXPECT_TRUE(ads->IsRewardedVideoReady()) << "loaded a minute ago, the SDK says otherwise";
  // Later only the SDK's word counts, and only for a video not shown since.
  Step(120.0);
  // 60 and 120 seconds make about 180 since the load, past the limit, so the fake's empty `loaded`
  // set now decides.
  EXPECT_FALSE(ads->IsRewardedVideoReady()) << "three minutes ago, the SDK has lost it";
  // Put back without raising a callback, so the load time stays old and only the question to the
  // SDK can make the video ready.
  sdk->loaded.insert(sdk->rewarded);
  testing_support::LogCapture log;
  EXPECT_TRUE(ads->IsRewardedVideoReady()) << "three minutes ago, still loaded and not shown";
  EXPECT_TRUE(log.Contains("[VornAdmob] Test IsRewardedVideoReady : (True, False) timeout "));
  // A second request while one is loaded is refused.
  EXPECT_FALSE(ads->RequestRewardedVideoAd(false));
}

TEST_F(AdManager, AFailedLoadLeavesNothingReadyAndAllowsTheNextRequest) {
  testing_support::LogCapture log;
  ASSERT_TRUE(ads->RequestRewardedVideoAd(false));
  // Raised straight on the listener, so the id never enters the fake's `loaded` set.
  sdk->listener->OnAdFailedToLoad(sdk->rewarded, "No Fill");
  Pump();
  EXPECT_FALSE(ads->IsRewardedVideoReady());
  EXPECT_EQ(ads->rewardBasedVideoAdFailedCount(), 1);
  // A failure text in any letter case reports its code.
  EXPECT_TRUE(log.Contains("&scene=5&scene1=0&action=104&ad_source=0&commercial=1&failure=1&"));
  EXPECT_TRUE(ads->RequestRewardedVideoAd(false));
  // One load for the failed request and one for the retry: the failure has ended the first load,
  // so it no longer blocks another.
  EXPECT_EQ(sdk->loads.size(), 2u);
}

TEST_F(AdManager, AShowIsRefusedWhileAVideoIsOnScreen) {
  LoadRewarded();
  ASSERT_TRUE(ads->ShowRewardedVideoAd());
  // Before the SDK says the video opened, and after, until it closes.
  EXPECT_FALSE(ads->IsRewardedVideoReady());
  // The manager must count the video as on screen from the accepted show itself, since no opening
  // callback has come yet.
  EXPECT_FALSE(ads->ShowRewardedVideoAd());
  EXPECT_FALSE(ads->RequestRewardedVideoAd(false)) << "no load into a video on screen";
  sdk->listener->OnAdOpening(sdk->rewarded);
  Pump();
  EXPECT_FALSE(ads->ShowRewardedVideoAd());
  // Both refused shows stopped in the manager; only the first reached the SDK.
  EXPECT_EQ(sdk->shows.size(), 1u);
  sdk->listener->OnAdClosed(sdk->rewarded);
  Pump();
  EXPECT_FALSE(ads->AdShowing());
  EXPECT_TRUE(ads->RequestRewardedVideoAd(false));
}

TEST_F(AdManager, InterstitialRequestsFollowTheRefusalRules) {
  testing_support::LogCapture log;
  ASSERT_TRUE(ads->RequestInterstitialAd(false));
  // A first request still running (one request so far) does not hold back a second.
  ASSERT_TRUE(ads->RequestInterstitialAd(false));
  EXPECT_TRUE(log.Contains("[VornAdmob] <RequestInterstitialAd> Timeout : "));
  // From the second on, a running load holds back new ones for five seconds.
  EXPECT_FALSE(ads->RequestInterstitialAd(false));
  // The third request was refused before any load was started, so the first two entries are the
  // interstitials answered below.
  ASSERT_EQ(sdk->loads.size(), 2u);
  sdk->AnswerLoaded(sdk->loads[0]);
  sdk->AnswerLoaded(sdk->loads[1]);
  Pump();
  ASSERT_TRUE(ads->IsInterstitialReady());
  log.Clear();
  EXPECT_FALSE(ads->RequestInterstitialAd(false)) << "two are loaded";
  EXPECT_TRUE(log.Contains("&scene=1&scene1=0&action=105&"));
  // One that fails is destroyed, and a callback from an object the manager never made changes nothing.
  Step(6.0);
  // Showing takes one of the two loaded ads out of stock, which makes room for the request that
  // follows. The six seconds before it exceed the five-second hold.
  ASSERT_TRUE(ads->ShowInterstitialAd());
  ASSERT_TRUE(ads->RequestInterstitialAd(false));
  const int64_t failing = sdk->loads.back();
  sdk->listener->OnAdFailedToLoad(failing, "network error");
  // The fake numbers its objects upwards from 101, so 9999 belongs to none of them.
  sdk->listener->OnAdLoaded(9999);
  sdk->listener->OnAdClosed(9999);
  Pump();
  EXPECT_EQ(ads->interstitialAdFailedCount(), 1);
  // Still the two real loads; the callback for 9999 was not counted.
  EXPECT_EQ(ads->interstitialAdLoadedCount(), 2);
  EXPECT_EQ(std::count(sdk->destroyed.begin(), sdk->destroyed.end(), failing), 1);
  // The failed ad has also left the loading list, where it would otherwise go on holding back new
  // requests.
  EXPECT_EQ(ads->interstitialAdsLoading(), 0u);
  // The shown one is destroyed once it closes, and only then.
  const int64_t shown = sdk->shows.back();
  EXPECT_EQ(std::count(sdk->destroyed.begin(), sdk->destroyed.end(), shown), 0);
  sdk->listener->OnAdClosed(shown);
  Pump();
  EXPECT_EQ(std::count(sdk->destroyed.begin(), sdk->destroyed.end(), shown), 1);
  // A loaded one that the SDK no longer has is dropped, not skipped for ever.
  sdk->loaded.clear();
  // One loaded ad is left, and the fake has just forgotten it. The readiness check itself removes
  // it, which is why the count on the next line is already zero.
  EXPECT_FALSE(ads->IsInterstitialReady());
  EXPECT_EQ(ads->interstitialAdsLoaded(), 0u);
}

TEST_F(AdManager, ABannerRequestReplacesTheBannerBefore) {
  ASSERT_TRUE(ads->RequestBanner(IAdNetwork::BannerSize::Normal, IAdNetwork::BannerPosition::Bottom, false));
  const int64_t first = sdk->loads.back();
  sdk->AnswerLoaded(first);
  Pump();
  ASSERT_TRUE(ads->RequestBanner(IAdNetwork::BannerSize::Normal, IAdNetwork::BannerPosition::Bottom, false));
  // The second banner has not been answered yet, so the old one goes at the request and not when
  // its replacement has loaded.
  EXPECT_EQ(sdk->destroyed, std::vector<int64_t>{first});
}

TEST_F(AdManager, TheTestDeviceIdGoesToTheSdkButNeverToTheLog) {
  AdSettings settings;
  settings.testDeviceId = "device-1234";
  AdSettings::Use(settings);
  // The manager from SetUp was made before these settings were in place, so it is destroyed and a
  // new one made. The factory from SetUp is still installed and points `sdk` at the new network.
  platform::Object::Destroy(ads->gameObject());
  Step();
  ads = Manager::NewAndInitialize();
  Step();
  testing_support::LogCapture log;
  ASSERT_TRUE(ads->RequestInterstitialAd(true));
  EXPECT_EQ(sdk->testDevices.back(), "device-1234");
  for (const std::string& line : log.Lines()) EXPECT_EQ(line.find("device-1234"), std::string::npos) << line;
  // Puts default settings back, so the device id does not carry over into later tests.
  AdSettings::Use({});
}

TEST(AdReports, RecordsNamesAndCodes) {
  // Pins the whole record, field order included. The rewarded video appears as scene 5 and the
  // request as action 8, and the one time passed in fills both uptime2 and player_time.
  EXPECT_EQ(
      Manager::ReportAdmobAdData(1700000000, Manager::RewardVideo, Manager::REQUEST, 0, 1, 0),
      "uptime2=1700000000&player_time=1700000000&scene=5&scene1=0&action=8&ad_source=0&commercial=1&"
      "failure=0&remove_ads=0&reserve1=0&reserve2=0&reserve3=&reserve4=&cid=0&completion=0&retry_show=0");
  // Past 2038 the 32-bit uptime wraps, as the record has always had it.
  EXPECT_EQ(Manager::ReportAdmobAdData(4294967297LL, 1, 1, 0, 1, 0).substr(0, 30),
            "uptime2=1&player_time=1&scene=");
  struct Case {
    const char* message;
    int32_t code;
  };
  // The mixed letter cases show that matching ignores case; "timeout" gives 0, the code that
  // ToErrorMessage turns into "unknow".
  for (const Case& c :
       {Case{"NETWORK ERROR", 2}, Case{"Internal Error", 3}, Case{"No Fill", 1}, Case{"timeout", 0}})
    EXPECT_EQ(Manager::ToErrorCode(c.message), c.code) << c.message;
  EXPECT_EQ(Manager::ToErrorMessage(0), "unknow");
  EXPECT_EQ(Manager::ToMediationAdapterCode("LocalAdNetwork"), 1);
  EXPECT_EQ(Manager::ToMediationAdapterCode("SDK"), 0);
  EXPECT_EQ(Manager::ToMediationAdapterCode("none"), 0);
}

TEST(AdSettingsFile, ReadsTheFieldsAndNamesTheOneThatIsWrong) {
  platform::ScratchDirectory directory;
  const auto path = directory / AdSettings::kFileName;
  std::string error;
  // A missing file is not an error: loading succeeds with the defaults passed in.
  ASSERT_TRUE(AdSettings::Load(path, AdSettings{}, error).has_value()) << "no file: the defaults";
  struct Case {
    const char* text;
    const char* field;
  };
  for (const Case& c : {Case{R"({"appId": 7})", "\"appId\" must be a text"},
                        Case{R"({"failRate": 1.5})", "\"failRate\" must be a number from 0.0 to 1.0"},
                        Case{R"({"failSeed": -1})", "\"failSeed\" must be a whole number"},
                        Case{R"([1, 2])", "are not a JSON object"}}) {
    // The temporary stream closes at the end of this statement, so the text is on disk before Load
    // reads it. Each case overwrites the one before.
    std::ofstream(path) << c.text;
    error.clear();
    EXPECT_FALSE(AdSettings::Load(path, AdSettings{}, error).has_value()) << c.text;
    // The message must name the file as well as the field, so that whoever edits the settings can
    // find the mistake.
    EXPECT_NE(error.find(path.string()), std::string::npos) << error;
    EXPECT_NE(error.find(c.field), std::string::npos) << error;
  }
  std::ofstream(path)
      << R"({"rewardedVideoAdUnitId": "unit-9", "failRate": 0, "fillDelaySeconds": 1, "failSeed": 5})";
  auto settings = AdSettings::Load(path, AdSettings{}, error);
  ASSERT_TRUE(settings.has_value()) << error;
  EXPECT_EQ(settings->rewardedVideoAdUnitId, "unit-9");
  // The file writes 0 and 1 without a decimal point: whole numbers are accepted for these fields,
  // and 0 is a valid end of the failRate range.
  EXPECT_EQ(settings->failRate, 0.0);
  EXPECT_EQ(settings->fillDelaySeconds, 1.0);
  EXPECT_EQ(settings->failSeed, 5u);
}

// The game-facing side: the application service over the manager.
class AdApplication : public AdManagerFixture {
 protected:
  void SetUp() override {
    // Cleared before the application is created, so a service found afterwards was installed by
    // this set-up and not left by an earlier test.
    IAdvertisementService::Install(nullptr);
    AdManagerFixture::SetUp();
    application = ApplicationManager::SingletonAndCreate(false, true);
    ASSERT_NE(application, nullptr);
  }
  void TearDown() override {
    // The service is dropped before the base class destroys the manager beneath it.
    IAdvertisementService::Install(nullptr);
    AdManagerFixture::TearDown();
  }
  void LoadRewarded() {
    // Makes no request of its own: the video was already asked for during set-up, and this only
    // answers that load.
    Step(0.5);
    sdk->AnswerLoaded(sdk->rewarded);
    Pump();
    ASSERT_TRUE(application->isRewardvideoAdReady());
  }
  struct Completion {
    int index;
    std::string reward;
    float value;
  };
  // The handler appends each answer to `completions`, so a test can check how often it was called
  // as well as what it was given.
  ApplicationManager::HandleShowRewardvideoAdCompleted Record() {
    return [this](int index, const std::string& reward, float value) {
      completions.push_back({index, reward, value});
    };
  }

  ApplicationManager* application = nullptr;
  std::vector<Completion> completions;
};

TEST_F(AdApplication, AskForTheFirstAdsAndInstallTheGamesService) {
  // The first requests came from the initialise phase; the interstitial and the video.
  EXPECT_EQ(sdk->loads.size(), 2u);
  EXPECT_NE(IAdvertisementService::Current(), nullptr);
  // The video has been requested but not answered, so the service is in place and still reports
  // nothing ready.
  EXPECT_FALSE(IAdvertisementService::Current()->isRewardvideoAdReady());
  LoadRewarded();
  EXPECT_TRUE(IAdvertisementService::Current()->isRewardvideoAdReady());
}

TEST_F(AdApplication, AWatchedVideoPaysOnceOnCloseAndTheNextLoadStarts) {
  LoadRewarded();
  ASSERT_TRUE(application->showRewardvideoAd(0, Record()));
  EXPECT_FALSE(application->showRewardvideoAd(0, Record())) << "a second show before the first opens";
  sdk->listener->OnAdOpening(sdk->rewarded);
  sdk->listener->OnVideoStarted(sdk->rewarded);
  // Raised together: the reward is handled before the close whatever order they were queued in.
  sdk->listener->OnAdClosed(sdk->rewarded);
  sdk->listener->OnVideoRewarded(sdk->rewarded, "reward", 1.0);
  EXPECT_TRUE(completions.empty()) << "nothing runs inside the SDK's call";
  Pump();
  ASSERT_EQ(completions.size(), 1u);
  EXPECT_EQ(completions[0].reward, "reward");
  EXPECT_EQ(completions[0].value, 1.0f);
  // Two loads from set-up plus the one started by the close.
  EXPECT_EQ(sdk->loads.size(), 3u) << "the close asks for the next video at once";
  // Some adapters close twice: the second close pays nothing.
  sdk->listener->OnAdClosed(sdk->rewarded);
  Pump();
  EXPECT_EQ(completions.size(), 1u);
}

TEST_F(AdApplication, AVideoClosedEarlyReportsNoReward) {
  LoadRewarded();
  ASSERT_TRUE(application->showRewardvideoAd(0, Record()));
  sdk->listener->OnAdOpening(sdk->rewarded);
  sdk->listener->OnAdClosed(sdk->rewarded);
  Pump();
  ASSERT_EQ(completions.size(), 1u);
  // Without a reward callback the handler still runs, with an empty reward and a value of 0, so
  // the game is not left waiting.
  EXPECT_EQ(completions[0].reward, "");
  EXPECT_EQ(completions[0].value, 0.0f);
}

TEST_F(AdApplication, AVideoThatFailsOnceShownStillAnswersOnce) {
  LoadRewarded();
  ASSERT_TRUE(application->showRewardvideoAd(0, Record()));
  // The failure comes after the show was accepted but before any opening callback, so no close
  // will follow; the failure itself has to answer the handler.
  sdk->listener->OnAdFailedToLoad(sdk->rewarded, "internal error");
  Pump();
  ASSERT_EQ(completions.size(), 1u);
  EXPECT_EQ(completions[0].reward, "");
}

TEST_F(AdApplication, ShowsWithNothingReadyMakeOneRequestInTheThrottleWindow) {
  // A first load that took a second sets the window to a second.
  Step(1.0);
  sdk->listener->OnAdFailedToLoad(sdk->rewarded, "no fill");
  Pump();
  Step(2.0);
  testing_support::LogCapture log;
  EXPECT_FALSE(application->showRewardvideoAd(0, Record()));
  // Two loads from set-up plus one made by this refused show, which came two seconds after the
  // failure and so outside the one-second window.
  EXPECT_EQ(sdk->loads.size(), 3u);
  sdk->listener->OnAdFailedToLoad(sdk->rewarded, "no fill");
  Pump();
  EXPECT_FALSE(application->showRewardvideoAd(0, Record()));
  EXPECT_TRUE(log.Contains("Igrone request rewardvideo ads ("));
  // The request just made has failed, so no load is running; it is the window that keeps the count
  // at three.
  EXPECT_EQ(sdk->loads.size(), 3u);
  EXPECT_TRUE(completions.empty()) << "a refused show never answers";
}

TEST_F(AdApplication, AnInterstitialCallsBackOnceWhenItCloses) {
  // The first entry is the interstitial, which set-up requests before the video.
  sdk->AnswerLoaded(sdk->loads[0]);
  Pump();
  int closed = 0;
  ASSERT_TRUE(application->showInterstitialAd(0, [&closed](int) { ++closed; }));
  const int64_t shown = sdk->shows.back();
  sdk->listener->OnAdOpening(shown);
  sdk->listener->OnAdClosed(shown);
  // The second close is queued before the first is handled, and the callback must still run once.
  sdk->listener->OnAdClosed(shown);
  Pump();
  EXPECT_EQ(closed, 1);
  EXPECT_EQ(ads->interstitialAdShowCount(), 1);
}

}  // namespace
}  // namespace brickvale::testing
