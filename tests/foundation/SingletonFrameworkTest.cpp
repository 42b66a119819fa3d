/*
 * Checks services that exist once per class: how they are found or created, where they are placed,
 * and when they initialise. Asking for a service takes one already in the scene if there is one,
 * and otherwise makes it under a holder object, either directly or from a registered template. The
 * first flag of SingletonAndCreate moves a found service under the holder, and the second picks
 * the holder kept across scene loads. Initialising happens on creation and is counted again at
 * start, which Step brings about.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "foundation/ApplicationT.h"
#include "foundation/SingletonDynamicManager.h"
#include "foundation/SingletonManager.h"
#include "platform/Templates.h"
#include "support/EngineFixture.h"
#include "support/LogCapture.h"

namespace tessel {
namespace {

// Each test gets a fresh engine, while the framework's class-wide lists live on: the lists must
// tolerate entries whose objects are long gone, which is exactly the fault they guard against.
class Service : public SingletonManager<Service> {
 public:
  static constexpr const char* kClassName = "Service";
  std::vector<std::string> phases;

 protected:
  bool OnPreInitialize() override {
    phases.push_back("pre");
    return true;
  }
  bool OnInitialize() override {
    phases.push_back("init");
    return true;
  }
};

class TemplateService : public SingletonDynamicManager<TemplateService> {
 public:
  static constexpr const char* kClassName = "TemplateService";
};

class App : public ApplicationT<App> {
 public:
  static constexpr const char* kClassName = "App";
  int initialised = 0;

 protected:
  bool OnInitialize() override {
    ++initialised;
    return true;
  }
};

using Framework = testing_support::EngineFixture;

// The keep flag becomes part of the holder's name, so a kept and a plain holder of the same base
// name exist side by side. The list stores the name in lower case.
TEST_F(Framework, HoldersAreFoundByLowerCaseNameAndKeptOnesSurviveLoads) {
  platform::GameObject& kept = SingletonBase::FindAndCreateManager("SingletonManager", true);
  EXPECT_EQ(&SingletonBase::FindAndCreateManager("SingletonManager", true), &kept);
  EXPECT_EQ(kept.name(), "SingletonManager[KEEP]");
  EXPECT_TRUE(SingletonBase::singletonManagerList().contains("singletonmanager[keep]"));
  EXPECT_EQ(kept.scene().buildIndex(), platform::Scene::kPersistentBuildIndex);

  platform::GameObject& plain = SingletonBase::FindAndCreateManager("SingletonManager", false);
  EXPECT_NE(&plain, &kept);
  EXPECT_EQ(plain.name(), "SingletonManager");
}

TEST_F(Framework, HolderAlreadyInTheSceneIsTakenAndActivated) {
  platform::GameObject& existing = platform::GameObject::Create("Services");
  EXPECT_EQ(&SingletonBase::FindAndCreateManager("Services", false), &existing);
}

TEST_F(Framework, ServiceIsMadeOnceAndRunsItsPhasesInOrder) {
  Service* first = Service::SingletonAndCreate(false, false);
  ASSERT_NE(first, nullptr);
  EXPECT_EQ(Service::SingletonAndCreate(false, false), first);
  EXPECT_EQ(first->phases, (std::vector<std::string>{"pre", "init"}));
  EXPECT_EQ(first->countMethodInitializeCalled(), 1);
  EXPECT_EQ(first->gameObject().name(), "Service");
  EXPECT_EQ(first->gameObject().Parent()->name(), "SingletonManager");
  // Creation has already run both phases and counted 1; starting makes it 2. The explicit
  // Initialize after that reports success without raising the count or repeating a phase.
  Step();
  EXPECT_EQ(first->countMethodInitializeCalled(), 2) << "starting counts as one more initialise";
  EXPECT_TRUE(first->Initialize());
  EXPECT_EQ(first->countMethodInitializeCalled(), 2);
  EXPECT_EQ(first->phases.size(), 2u) << "each phase runs once";
  EXPECT_EQ(SingletonBase::singletonObjectList()["Service"].Get(), first);
}

TEST_F(Framework, ServiceAlreadyInTheSceneIsTakenAndMovedOnlyWhenAsked) {
  platform::GameObject& parent = platform::GameObject::Create("parent");
  Service& placed = parent.CreateChild("placed").AddComponent<Service>();
  // With the first flag false, a found service stays under its own parent.
  EXPECT_EQ(Service::SingletonAndCreate(false, false), &placed);
  EXPECT_EQ(placed.gameObject().Parent(), &parent);
}

TEST_F(Framework, ClassWideFieldEmptiesWithItsServiceAndASecondInstanceIsRelocated) {
  platform::GameObject& parent = platform::GameObject::Create("parent");
  Service& first = parent.CreateChild("first").AddComponent<Service>();
  Service& second = parent.CreateChild("second").AddComponent<Service>();
  EXPECT_EQ(Service::Singleton(), &first) << "the first to wake takes the field";
  // The engine is stepped after Destroy before the field is read. The second service does not take
  // the field over by itself; the next SingletonAndCreate finds it, and the true flag also moves
  // it from parent to the holder.
  platform::Object::Destroy(first.gameObject());
  Step();
  EXPECT_EQ(Service::Singleton(), nullptr) << "the field reads empty once its service is gone";

  EXPECT_EQ(Service::SingletonAndCreate(true, false), &second);
  EXPECT_EQ(second.gameObject().Parent()->name(), "SingletonManager");
}

TEST_F(Framework, BaseIndicesCountFromOne) {
  // The counter is class-wide and earlier tests may have raised it, so it is reset to make the
  // expected 1 and 2 independent of test order.
  SyncBehaviour::lastBaseIndex = 0;
  auto& object = platform::GameObject::Create("indices");
  EXPECT_EQ(object.AddComponent<Service>().baseIndex(), 1);
  EXPECT_EQ(object.AddComponent<Service>().baseIndex(), 2);
}

TEST_F(Framework, TemplateServiceComesFromItsTemplateOrNotAtAll) {
  {
    testing_support::LogCapture capture;
    // Without a template the call logs an error and leaves the class-wide field empty, so the same
    // call can succeed once a template is registered.
    EXPECT_EQ(TemplateService::SingletonAndCreate(false, true), nullptr);
    EXPECT_TRUE(capture.Contains("[SingletonDynamicManager] Error : "));
    EXPECT_TRUE(capture.Contains("TemplateService"));
    EXPECT_EQ(TemplateService::Singleton(), nullptr);
  }
  platform::Templates::Register("TemplateService",
                                [](platform::GameObject& root) { root.AddComponent<TemplateService>(); });
  TemplateService* made = TemplateService::SingletonAndCreate(false, true);
  ASSERT_NE(made, nullptr);
  EXPECT_EQ(made->gameObject().name(), "TemplateService(Clone)");
  EXPECT_EQ(made->gameObject().Parent()->name(), "SingletonManager[KEEP]");
  EXPECT_EQ(TemplateService::SingletonAndCreate(false, true), made);
  // Still 1 because no Step has run since the service was made.
  EXPECT_EQ(made->countMethodInitializeCalled(), 1);
}

// A class of its own, so that neither the field nor the template of TemplateService can stand in
// for it.
class Unbuilt : public SingletonDynamicManager<Unbuilt> {
 public:
  static constexpr const char* kClassName = "Unbuilt";
};

TEST_F(Framework, TemplateWithoutTheServiceIsAnError) {
  // This template adds no service to its root object, so there is nothing for the creating call to
  // return.
  platform::Templates::Register("Unbuilt", [](platform::GameObject&) {});
  testing_support::LogCapture capture;
  EXPECT_EQ(Unbuilt::SingletonAndCreate(true, false), nullptr);
  EXPECT_TRUE(capture.Contains("[SingletonDynamicManager] Error : "));
}

TEST_F(Framework, ApplicationInitialisesOnce) {
  App* app = App::SingletonAndCreate(false, true);
  Step();
  EXPECT_EQ(app->initialised, 1);
  EXPECT_EQ(app->countMethodInitializeCalled(), 2);
}

TEST_F(Framework, InvokeMethodSyncCallsRegisteredMethodsOnTheMainThread) {
  Service& caller = platform::GameObject::Create("caller").AddComponent<Service>();
  Service& target = platform::GameObject::Create("target").AddComponent<Service>();
  int calls = 0;
  target.RegisterMethod("Refresh", [&] { ++calls; });
  SyncBehaviour::RegisterStaticMethod("Service", "Reset", [&] { calls += 10; });
  Step();  // both started: their dispatchers know the main thread

  EXPECT_TRUE(caller.InvokeMethodSync(target, "Refresh"));
  EXPECT_EQ(calls, 1) << "on the main thread with nothing queued, the call runs at once";
  EXPECT_FALSE(caller.InvokeMethodSync(target, "Missing"));
  EXPECT_TRUE(caller.InvokeMethodSync("Service", "Reset"));
  EXPECT_FALSE(caller.InvokeMethodSync("Service", "Missing"));
  StepFrames(4);
  // Refresh adds 1 and Reset adds 10, so 11 means each ran once; a repeat would give 12 or 21. The
  // frames in between let a call that was queued behind a finished one run.
  EXPECT_EQ(calls, 11);
}

}  // namespace
}  // namespace tessel
