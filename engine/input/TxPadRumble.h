// The rumble motor of a gamepad as the gamepad controller drives it: play at
// a strength (0 to 1) until stopped, or stop. TxSDLHapticRumble is the one
// over SDL's haptic API.
#pragma once

class TxPadRumble {
public:
    virtual ~TxPadRumble() = default;
    virtual void Play(float strength) = 0;
    virtual void Stop() = 0;
};
