/*
 * Carries out the scripts' music commands on the audio manager. Each native answers 0 and, when
 * there is no manager, leaves the audio alone. Loudness comes from two values in native_state:
 * musicVolumeSetting, which music_play applies on its own, and musicRelativeLevel, which
 * music_relative_level_set stores and multiplies in.
 */
#include "Software/Code/state/music/MusicNatives.h"

#include <algorithm>
#include <cstdint>

#include "Software/Code/state/files/NativeSettings.h"
#include "runekiln/lib/audio/AudioManager.h"
#include "runekiln/lib/builtins/BuiltinArgs.h"
#include "runekiln/lib/builtins/StringBuiltins.h"
#include "runekiln/lib/script/ScriptAccess.h"

namespace {

using qwv2::progress::native_state;

gml::GMLValue* music_done(gml::GMLValue* result) { return gml::value_init_real(result, 0.0); }

gml::AudioManager* music_manager() { return gml::AudioManager::Instance(); }

// The text of a value as the scripts' string() gives it.
std::string music_name_text(const gml::GMLValue* name)
{
    gml::script::Value text;
    gml::string(text.get(), name);
    const TxString* bytes = gml::value_text(text.get());
    return bytes ? std::string(bytes->CStr()) : std::string();
}

}  // namespace

std::string music_track_path(const std::string& name)
{
    // The last four characters go without a check, so names need a three-letter extension:
    // "/boss.mp3" loses ".mp3", then its leading slash, and becomes "archive:Music/boss.ogg". A
    // name shorter than four characters is kept whole.
    std::string base = name.size() >= 4 ? name.substr(0, name.size() - 4) : name;
    size_t first = base.find_first_not_of("/\\.");
    // A name of nothing but slashes and dots gives an empty base, since substr at npos would
    // throw.
    base = first == std::string::npos ? std::string() : base.substr(first);
    return "archive:Music/" + base + ".ogg";
}

gml::GMLValue* music_play(gml::GMLValue* result, const gml::GMLValue* name, const gml::GMLValue* loop)
{
    gml::AudioManager* audio = music_manager();
    if (audio == nullptr) return music_done(result);
    audio->StopAllMusic();
    std::string path = music_track_path(music_name_text(name));
    // Uses the setting alone, so a level set earlier through music_relative_level_set does not
    // count in the new track's volume.
    audio->SetMusicVolume(static_cast<float>(native_state().musicVolumeSetting));
    // Any value that is not 0 loops, NaN included.
    const double looping = gml::arg_real(loop);
    audio->PlayMusic(TxString(path.c_str()), !(looping == 0.0) ? 1 : 0);
    return music_done(result);
}

gml::GMLValue* music_stop(gml::GMLValue* result)
{
    if (gml::AudioManager* audio = music_manager()) audio->StopAllMusic();
    return music_done(result);
}

gml::GMLValue* music_pause(gml::GMLValue* result)
{
    if (gml::AudioManager* audio = music_manager()) audio->PauseMusic();
    return music_done(result);
}

gml::GMLValue* music_resume(gml::GMLValue* result)
{
    if (gml::AudioManager* audio = music_manager()) audio->ResumeMusic();
    return music_done(result);
}

gml::GMLValue* music_fade(gml::GMLValue* result, const gml::GMLValue*, const gml::GMLValue* percent,
                          const gml::GMLValue* milliseconds)
{
    // A percent of 50 gives a target of 0.5; unlike the relative level, it is not clamped here.
    const float target = static_cast<float>(gml::arg_real(percent)) * 0.01f;
    const int32_t time = gml::arg_int(milliseconds);
    if (gml::AudioManager* audio = music_manager()) audio->StartMusicFade(target, time);
    return music_done(result);
}

gml::GMLValue* music_relative_level_set(gml::GMLValue* result, const gml::GMLValue*, const gml::GMLValue* percent)
{
    // Clamped to 0 to 1, so 150 percent counts as 1 and a negative percent as 0. The level is
    // stored even when there is no manager to apply it.
    const float level = std::clamp(static_cast<float>(gml::arg_real(percent)) * 0.01f, 0.0f, 1.0f);
    native_state().musicRelativeLevel = level;
    if (gml::AudioManager* audio = music_manager())
        audio->SetMusicVolume(static_cast<float>(native_state().musicVolumeSetting * level));
    return music_done(result);
}
