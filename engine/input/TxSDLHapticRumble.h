// Rumble through SDL's haptic API: the simple rumble effect of the device's
// haptic handle, played without end until stopped. Closes the haptic when
// destroyed.
#pragma once

#include "engine/input/TxPadRumble.h"

#include <memory>

struct _SDL_Haptic;
struct _SDL_Joystick;

class TxSDLHapticRumble : public TxPadRumble {
public:
    // The rumble of the joystick, or null when it has no haptic or the
    // haptic cannot rumble.
    static std::unique_ptr<TxPadRumble> Open(_SDL_Joystick* joystick);

    ~TxSDLHapticRumble() override;

    void Play(float strength) override;
    void Stop() override;

private:
    explicit TxSDLHapticRumble(_SDL_Haptic* haptic) : haptic_(haptic) {}

    _SDL_Haptic* haptic_;
};
