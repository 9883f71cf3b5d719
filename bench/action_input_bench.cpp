// The game's input per step: the action map's update over the default
// bindings, and the runtime's input events over 2048 instances.
//
//   ActionMapUpdate:           QWV2ActionMap::Update with the 72 default
//                              bindings, a keyboard, a mouse and a pad in
//                              player slot 0, one key held.
//   InputUpdateEvents/keys:0   InputManager::UpdateEvents over 2048 instances
//                              of 64 objects, no key down.
//   InputUpdateEvents/keys:1   the same with one key held: every instance gets
//                              the key's keyboard events (empty handlers).
#include <SDL2/SDL.h>
#include <benchmark/benchmark.h>

#include <cstdint>
#include <vector>

#include "Software/Code/base/QWV2ActionMap.h"
#include "engine/input/TxKeyboardLayout.h"
#include "engine/input/TxPCInputManager.h"
#include "runekiln/lib/app/HeadlessRuntime.h"
#include "runekiln/lib/events/EventRegistry.h"
#include "runekiln/lib/input/InputManager.h"
#include "runekiln/lib/object/InstanceBuiltins.h"
#include "runekiln/lib/resources/ResourceDatabase.h"
#include "runekiln/lib/rooms/ResidentRoom.h"
#include "runekiln/lib/value/GMLValue.h"

namespace {

// A pad with the engine's fifteen buttons and axes 0 to 9.
class BenchGamepad : public TxController {
public:
    explicit BenchGamepad(int32_t id) : TxController(kTxControllerGamepad, id)
    {
        AddElement(&buttons);
        for (int32_t i = 0; i < 10; ++i) {
            axes[i] = TxAxisElement(i);
            AddElement(&axes[i]);
        }
    }
    void Update() override {}

    TxButtonSetElement buttons{15};
    TxAxisElement axes[10];
};

// The PC input manager as the engine's, with a pad in slot 0 and one key
// held.
class EngineInput {
public:
    EngineInput()
    {
        TxOverrideKeyboardLayoutKind(kTxKeyboardLayoutOther);
        TxInputManager::Create<TxPCInputManager>();
        input_ = static_cast<TxPCInputManager*>(TxInputManager::Instance());
        input_->AddController(TxPointer<TxController>(new BenchGamepad(input_->AllocateControllerId())));
    }
    ~EngineInput()
    {
        TxInputManager::Destroy();
        TxOverrideKeyboardLayoutKind(0);
    }
    void Hold(bool held)
    {
        if (held) input_->OnSdlKeyDown(SDL_SCANCODE_W, SDLK_w);
        else input_->OnSdlKeyUp(SDL_SCANCODE_W, SDLK_w);
        input_->Update();
    }

private:
    TxPCInputManager* input_;
};

void ActionMapUpdate(benchmark::State& state)
{
    EngineInput engine;
    engine.Hold(true);
    QWV2ActionMap::Create();
    QWV2ActionMap& map = *QWV2ActionMap::Instance();
    map.ResetToDefaults();
    for (auto _ : state) {
        map.Update();
        benchmark::DoNotOptimize(map.GetValue(0));
    }
    QWV2ActionMap::Destroy();
}
BENCHMARK(ActionMapUpdate);

constexpr int32_t kObjects = 64;
constexpr int32_t kInstances = 2048;

int32_t g_sink = 0;
void empty_handler(gml::GMLInstance*, gml::GMLInstance*) { ++g_sink; }

// 2048 instances of 64 objects with empty keyboard handlers for W and for
// any key.
class InstanceWorld {
public:
    InstanceWorld()
    {
        for (int32_t o = 0; o < kObjects; ++o) {
            events_.push_back({o, 5, 87, empty_handler});
            events_.push_back({o, 5, 1, empty_handler});
        }
        lists_[0] = {"bench", events_, {}};
        runtime_.Start({.variableCount = 48 + 64,
                        .rooms = true,
                        .resources = true,
                        .sprites = true,
                        .instances = true,
                        .input = true,
                        .collision = true,
                        .tables = FillTables,
                        .events = lists_,
                        .handles = true,
                        .room = &room_});
        for (int32_t i = 0; i < kInstances; ++i) {
            gml::GMLValue x, y, object, result;
            gml::value_init_real(&x, 0.0);
            gml::value_init_real(&y, 0.0);
            gml::value_init_real(&object, i % kObjects);
            gml::instance_create(&result, &x, &y, &object);
        }
    }

private:
    // The objects, without sprites or parents.
    static void FillTables(gml::ResourceDatabase& database)
    {
        std::vector<gml::ObjectRecord> objects(kObjects);
        for (int32_t i = 0; i < kObjects; ++i) {
            objects[static_cast<size_t>(i)].objectIndex = i;
            objects[static_cast<size_t>(i)].spriteIndex = -1;
        }
        database.SetObjects(std::move(objects));
    }

    gml::ResidentRoom room_{1};
    std::vector<gml::EventRegistration> events_;
    gml::RegistrationList lists_[1];
    gml::HeadlessRuntime runtime_;
};

void InputUpdateEvents(benchmark::State& state)
{
    EngineInput engine;
    InstanceWorld world;
    engine.Hold(state.range(0) != 0);
    gml::InputManager& input = *gml::InputManager::Instance();
    for (auto _ : state) input.UpdateEvents();
    benchmark::DoNotOptimize(g_sink);
}
BENCHMARK(InputUpdateEvents)->ArgName("keys")->Arg(0)->Arg(1);

}  // namespace
