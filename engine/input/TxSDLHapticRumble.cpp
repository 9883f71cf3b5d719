/*
 * Wraps an SDL haptic handle; Open makes an object only after rumble has initialised, so Play and
 * Stop use haptic_ without testing it.
 */
#include "engine/input/TxSDLHapticRumble.h"

#include <SDL2/SDL.h>

std::unique_ptr<TxPadRumble> TxSDLHapticRumble::Open(SDL_Joystick* joystick)
{
    if (joystick == nullptr) return nullptr;
    SDL_Haptic* haptic = SDL_HapticOpenFromJoystick(joystick);
    if (haptic == nullptr) return nullptr;
    if (SDL_HapticRumbleInit(haptic) != 0) {
        // No object owns the handle yet, so it is closed here.
        SDL_HapticClose(haptic);
        return nullptr;
    }
    return std::unique_ptr<TxPadRumble>(new TxSDLHapticRumble(haptic));
}

TxSDLHapticRumble::~TxSDLHapticRumble() { SDL_HapticClose(haptic_); }

void TxSDLHapticRumble::Play(float strength) { SDL_HapticRumblePlay(haptic_, strength, SDL_HAPTIC_INFINITY); }

void TxSDLHapticRumble::Stop() { SDL_HapticRumbleStop(haptic_); }
