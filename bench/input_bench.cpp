// The engine input frame with the keyboard, the mouse and one game
// controller (an SDL virtual pad).
//
//   EngineInputUpdate:           the whole frame: SDL's joystick update and
//                                device detection, the pad scan, the three
//                                controllers copied, the shortcuts refreshed,
//                                the (empty) channels delivered.
//   EngineInputUpdateWithoutScan: the same frame without SDL's update and the
//                                scan (the manager's base Update over the
//                                same three controllers).
//   GamepadUpdate:               one pad controller's Update alone.
#include "engine/input/TxPCInputManager.h"
#include "engine/input/TxSDLGamepadController.h"
#include "engine/input/TxStandardKeyboardController.h"
#include "engine/input/TxStandardMouseController.h"

#include <SDL2/SDL.h>
#include <benchmark/benchmark.h>

namespace {

// An attached virtual pad for the life of the object.
class BenchPad {
public:
    BenchPad()
    {
        SDL_VirtualJoystickDesc desc{};
        desc.version = SDL_VIRTUAL_JOYSTICK_DESC_VERSION;
        desc.type = SDL_JOYSTICK_TYPE_GAMECONTROLLER;
        desc.naxes = SDL_CONTROLLER_AXIS_MAX;
        desc.nbuttons = SDL_CONTROLLER_BUTTON_MAX;
        desc.vendor_id = 0x045E;
        desc.product_id = 0x028E;
        desc.name = "Benchmark Pad";
        index_ = SDL_JoystickAttachVirtualEx(&desc);
    }
    ~BenchPad()
    {
        if (index_ >= 0) SDL_JoystickDetachVirtual(index_);
    }
    int Index() const { return index_; }

private:
    int index_ = -1;
};

// SDL's game-controller subsystem, brought up by a PC input manager, with a
// virtual pad attached and opened; Device() is null when that failed.
class OpenedBenchPad {
public:
    OpenedBenchPad()
    {
        owner_.Init();
        if (pad_.Index() >= 0) device_ = SDL_GameControllerOpen(pad_.Index());
    }
    ~OpenedBenchPad() { owner_.Shutdown(); }
    SDL_GameController* Device() const { return device_; }

private:
    TxPCInputManager owner_;
    BenchPad pad_;
    SDL_GameController* device_ = nullptr;
};

void BM_EngineInputUpdate(benchmark::State& state)
{
    TxPCInputManager input;
    input.Init();
    BenchPad pad;
    input.OnSdlKeyDown(SDL_SCANCODE_W, SDLK_w);
    input.SetMouseButton(0);
    input.SetMousePosition(320.0f, 200.0f);
    input.Update();
    if (pad.Index() < 0 || !input.GetFirstGamepad()) {
        state.SkipWithError("no virtual pad");
        return;
    }
    for (auto _ : state) {
        input.AddMouseWheel(0.0f, 1.0f);
        input.Update();
        benchmark::DoNotOptimize(input.IsKeyDown('W'));
    }
    input.Shutdown();
}
BENCHMARK(BM_EngineInputUpdate);

void BM_EngineInputUpdateWithoutScan(benchmark::State& state)
{
    OpenedBenchPad pad;
    SDL_GameController* device = pad.Device();
    if (device == nullptr) {
        state.SkipWithError("no virtual pad");
        return;
    }
    TxInputManager input;
    input.Init();
    input.AddController(TxPointer<TxController>(new TxStandardMouseController(input.AllocateControllerId())));
    input.AddController(TxPointer<TxController>(new TxStandardKeyboardController(input.AllocateControllerId())));
    input.AddController(
        TxPointer<TxController>(new TxSDLGamepadController(input.AllocateControllerId(), device, nullptr)));
    input.Update();
    for (auto _ : state) {
        input.Update();
        benchmark::DoNotOptimize(input.IsKeyDown('W'));
    }
    input.Shutdown();
}
BENCHMARK(BM_EngineInputUpdateWithoutScan);

void BM_GamepadUpdate(benchmark::State& state)
{
    OpenedBenchPad pad;
    SDL_GameController* device = pad.Device();
    if (device == nullptr) {
        state.SkipWithError("no virtual pad");
        return;
    }
    TxSDLGamepadController controller(2, device, nullptr);
    for (auto _ : state) {
        controller.Update();
        benchmark::ClobberMemory();
    }
}
BENCHMARK(BM_GamepadUpdate);

}  // namespace
