/*
 * Forwards the engine's audio calls to the singleton; an update without a manager does nothing.
 */
#include "engine/audio/TxAudioService.h"

#include "engine/audio/TxAudioManagerFMOD.h"

bool TxCreateAudioManager() { return TxSingleton<TxAudioManager>::Create<TxAudioManagerFMOD>(); }

bool TxDestroyAudioManager() { return TxSingleton<TxAudioManager>::Destroy(); }

void TxUpdateAudioManager()
{
    if (TxAudioManager* audio = TxAudioManager::Instance()) audio->Update();
}
