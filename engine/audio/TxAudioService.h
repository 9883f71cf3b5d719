// The audio entry of the engine services: make and start the audio manager
// (TxAudioManagerFMOD), shut it down and delete it, update it per tick.
#pragma once

bool TxCreateAudioManager();
bool TxDestroyAudioManager();
void TxUpdateAudioManager();
