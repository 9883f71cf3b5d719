/*
 * Turns each script call into one lookup and at most one action on the sound found. Every built-in
 * goes through sound_record_of, and a null record skips the action while the result is still
 * written. Playing once and looping share the play helper and differ only in the loop number.
 */
#include "runekiln/lib/resources/SoundBuiltins.h"

#include "runekiln/lib/audio/AudioManager.h"
#include "runekiln/lib/builtins/BuiltinArgs.h"
#include "runekiln/lib/resources/ResourceHandles.h"

namespace gml {

namespace {

SoundRecord* sound_record_of(const GMLValue* sound)
{
    // The manager may be absent, so it is tested here. A non-null record therefore proves that it
    // exists, which lets the callers use Get() without a test of their own.
    AudioManager* audio = AudioManager::Instance();
    int32_t index = resolve_sound(sound);
    return audio && index >= 0 ? audio->FindSoundRecord(index) : nullptr;
}

GMLValue* play(GMLValue* result, const GMLValue* sound, int32_t loop)
{
    if (SoundRecord* record = sound_record_of(sound)) AudioManager::Get().PlaySoundRecord(record, loop);
    return value_make(result, ValueTag::Undefined);
}

}  // namespace

GMLValue* sound_play(GMLValue* result, const GMLValue* sound) { return play(result, sound, 0); }

GMLValue* sound_loop(GMLValue* result, const GMLValue* sound) { return play(result, sound, 1); }

GMLValue* sound_stop(GMLValue* result, const GMLValue* sound)
{
    if (SoundRecord* record = sound_record_of(sound)) AudioManager::Get().StopSoundRecord(record);
    return value_make(result, ValueTag::Undefined);
}

GMLValue* sound_isplaying(GMLValue* result, const GMLValue* sound)
{
    SoundRecord* record = sound_record_of(sound);
    return value_init_real(result, record && AudioManager::Get().IsSoundPlaying(record) ? 1.0 : 0.0);
}

GMLValue* sound_volume(GMLValue* result, const GMLValue* sound, const GMLValue* volume)
{
    if (SoundRecord* record = sound_record_of(sound)) record->SetVolume(static_cast<float>(arg_real(volume)));
    return value_make(result, ValueTag::Undefined);
}

}  // namespace gml
