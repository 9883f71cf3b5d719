/*
 * Carries the volume settings between their file, the script globals and the audio, and serves a
 * few small script calls for platform achievements, the save flush, the controller light and two
 * stored values. Volumes are whole percents in the file and fractions of 1 in the globals; loading
 * goes from file to globals to audio, and saving goes from globals to file. One shared native
 * state keeps the music setting apart from its relative level, and the music plays at their
 * product. Apart from the two getters, the script calls answer 0.
 */
#include "Software/Code/state/files/NativeSettings.h"

#include <algorithm>

#include "Software/Code/base/SettingsNotice.h"
#include "Software/Code/base/StoredPercent.h"
#include "Software/Code/state/files/ProgressFile.h"
#include "Software/Code/state/ProgressServices.h"
#include "engine/audio/TxAudioManager.h"
#include "engine/files/TxFile.h"
#include "engine/files/TxFileSystem.h"
#include "engine/input/TxInputElements.h"
#include "engine/input/TxInputManager.h"
#include "engine/services/achievements/TxAchievementsManager.h"
#include "runekiln/lib/audio/AudioManager.h"
#include "runekiln/lib/builtins/BuiltinArgs.h"
#include "runekiln/lib/builtins/GMLColor.h"
#include "runekiln/lib/script/ScriptAccess.h"

namespace qwv2::progress {

namespace {

NativeState g_state;

}  // namespace

// The position is the number scripts pass to platform_achievement_set, so the order must not
// change. The bounds test there uses the same 29.
const char* const kPlatformAchievementIds[29] = {
    "COMPLETIONIST",
    "1-800-VURIDAR",
    "1-800-DUZOZED",
    "1-800-REVADAR",
    "NUCLEAR_WASTE",
    "FANTASTIC",
    "RIFLES_GUNS",
    "SERPENT_CHARMER",
    "WHAT_YOU_LEAVE_FOR_YOUR_HEIRS",
    "ZEALOT",
    "FAMILY_BUSINESS",
    "SERPENTS_ON_A_HEAD",
    "KEEP_A_COOL_HEAD",
    "EXTRA_EXTRA",
    "ARSENAL",
    "PERCUSSIVE_MAINTENANCE",
    "KARMA",
    "GENOCIDE",
    "GOT_YOUR_BACK",
    "FOLLOW_THE_SCRIPT",
    "SHUTTERBUG",
    "DEAD_SILENT",
    "WALKING_IN_EMPTY_HANDED",
    "STARE_INTO_THE_CHASM",
    "THE_TAVERN_OF_FALLEN_HEROES",
    "COMBO_BEGINNER",
    "COMBO_INTERMEDIATE",
    "COMBO_MASTER",
    "COMBO_GOD",
};

NativeState& native_state() { return g_state; }

// Assigning a fresh object puts every field back to its default, including ones added later.
void reset_native_state() { g_state = NativeState{}; }

}  // namespace qwv2::progress

namespace {

using qwv2::catalogue::GlobalSlot;
using qwv2::progress::native_state;

gml::GMLValue* nothing(gml::GMLValue* result) { return gml::value_init_real(result, 0.0); }

// Reads the lowest byte first through unsigned shifts, so negative values survive: 100, 0, 0, 0
// gives 100 and four bytes of 255 give -1.
int32_t read_le32(const uint8_t* bytes)
{
    return static_cast<int32_t>(static_cast<uint32_t>(bytes[0]) | static_cast<uint32_t>(bytes[1]) << 8 |
                                static_cast<uint32_t>(bytes[2]) << 16 | static_cast<uint32_t>(bytes[3]) << 24);
}

void write_le32(uint8_t* bytes, int32_t value)
{
    uint32_t bits = static_cast<uint32_t>(value);
    for (int i = 0; i < 4; ++i) bytes[i] = static_cast<uint8_t>(bits >> (8 * i));
}

// The music volume goes through the runtime's audio manager, whose fades
// start from the volume it last set; without it, to the engine's streams.
void apply_music_volume(float volume)
{
    if (gml::AudioManager* music = gml::AudioManager::Instance()) music->SetMusicVolume(volume);
    else if (TxAudioManager* audio = TxAudioManager::Instance()) audio->SetStreamVolume(volume);
}

int32_t percent_of(GlobalSlot slot) { return stored_percent(gml::script::global_number(slot)); }

constexpr int32_t kFullVolume = 100;

void write_volumes(int32_t sound, int32_t music)
{
    TxPointer<TxFile> file = TxFile::Open(TxString("savedata:/volume.dat"), kTxFileWrite, true);
    if (!file || !file->IsReady()) return;
    uint8_t bytes[8];
    // Sound takes bytes 0 to 3 and music bytes 4 to 7, the offsets read_volumes uses; the two must
    // change together.
    write_le32(bytes, sound);
    write_le32(bytes + 4, music);
    file->Write(bytes, sizeof bytes);
    file->Close();
}

}  // namespace

namespace {

// "savedata:/volume.dat" into both volume globals; false, and nothing
// changed, when the file does not open. A value the file is too short for,
// or one outside 0..100 percent, is the full volume, and the file, its
// bytes set aside first ("/volume.dat.damaged"), is written again with it.
bool read_volumes()
{
    TxPointer<TxFile> file = TxFile::Open(TxString("savedata:/volume.dat"), kTxFileRead, true);
    if (!file || !file->IsReady()) return false;
    uint8_t bytes[8] = {};
    uint32_t got = file->Read(bytes, sizeof bytes);
    file->Close();
    // Each value is judged on its own, and -1 marks it unusable. With 6 bytes read, sound at
    // offset 0 has its four bytes, but music at offset 4 would need 8 and gives -1, as a stored
    // 150 would.
    const auto percent = [&](uint32_t at) {
        const int32_t value = got >= at + 4 ? read_le32(bytes + at) : -1;
        return value >= 0 && value <= kFullVolume ? value : -1;
    };
    const int32_t readSound = percent(0);
    const int32_t readMusic = percent(4);
    // One bad value does not cost the other: a stored 40 and 150 become 0.4 and 1.0 in the
    // globals, and 40 and 100 in the rewritten file.
    const int32_t sound = readSound < 0 ? kFullVolume : readSound;
    const int32_t music = readMusic < 0 ? kFullVolume : readMusic;
    gml::script::set_global(GlobalSlot::sound_volume, sound * 0.01);
    gml::script::set_global(GlobalSlot::music_volume, music * 0.01);
    // Damage still returns true, because both globals now hold usable values that the caller
    // should apply. The file is written again only if the notice call returns true.
    if ((readSound < 0 || readMusic < 0) && settings_file_damaged("savedata:/volume.dat")) write_volumes(sound, music);
    return true;
}

// Both volume globals to the audio: the sound effects to the engine, the
// music setting (clamped to 0..1) to the music at its relative level.
void apply_volumes()
{
    float soundVolume = static_cast<float>(gml::script::global_number(GlobalSlot::sound_volume));
    // The limit applies to what the engine receives; the global keeps its own value.
    if (TxAudioManager* audio = TxAudioManager::Instance()) audio->SetSoundVolume(std::clamp(soundVolume, 0.0f, 1.0f));
    double music01 = gml::script::global_number(GlobalSlot::music_volume);
    // The setting is stored before the relative level is applied, so either can change without
    // losing the other. A setting of 0.8 at a relative level of 0.5 plays at 0.4.
    native_state().musicVolumeSetting = std::clamp(music01, 0.0, 1.0);
    apply_music_volume(static_cast<float>(native_state().musicRelativeLevel * native_state().musicVolumeSetting));
}

}  // namespace

void volume_settings_load()
{
    // When the file does not open, the globals and the audio both stay as they are.
    if (read_volumes()) apply_volumes();
}

void volume_settings_start_load()
{
    // Unlike the plain load, the start must end with known volumes, so a file that does not open
    // means full volume, and the audio is set in either case.
    if (!read_volumes()) {
        gml::script::set_global(GlobalSlot::sound_volume, kFullVolume * 0.01);
        gml::script::set_global(GlobalSlot::music_volume, kFullVolume * 0.01);
    }
    apply_volumes();
}

gml::GMLValue* volume_settings_save(gml::GMLValue* result)
{
    // Saves what the globals hold. The two volume setters below change the audio but not the
    // globals, so a level given only to them is not saved.
    write_volumes(percent_of(GlobalSlot::sound_volume), percent_of(GlobalSlot::music_volume));
    return nothing(result);
}

gml::GMLValue* music_volume_set(gml::GMLValue* result, const gml::GMLValue* value)
{
    float level = std::clamp(static_cast<float>(gml::arg_real(value)), 0.0f, 1.0f);
    native_state().musicVolumeSetting = level;
    apply_music_volume(static_cast<float>(native_state().musicRelativeLevel * level));
    return nothing(result);
}

gml::GMLValue* sound_volume_set(gml::GMLValue* result, const gml::GMLValue* value)
{
    double volume = gml::arg_real(value);
    // Written as comparisons so that NaN, which fails both, ends as 0; 1.7 becomes 1 and -0.2
    // becomes 0.
    volume = volume > 1.0 ? 1.0 : (volume >= 0.0 ? volume : 0.0);
    if (TxAudioManager* audio = TxAudioManager::Instance()) audio->SetSoundVolume(static_cast<float>(volume));
    return nothing(result);
}

gml::GMLValue* savedata_flush(gml::GMLValue* result)
{
    TxFileSystem* files = TxFileSystem::Instance();
    if (files == nullptr) return nothing(result);
    TxPointer<TxFile> file;
    files->OpenFile(file, TxString("savedata:censorship"), kTxFileRead);
    // The file is opened for reading just to have a handle on which to mark the flush, so its
    // contents are not changed. If it does not open or become ready, no flush is marked.
    if (file && file->WaitUntilReady()) file->SetFlushPending(true);
    return nothing(result);
}

gml::GMLValue* platform_achievement_set(gml::GMLValue* result, const gml::GMLValue* index)
{
    int32_t number = gml::arg_int(index);
    if (number >= 0 && number < 29) {
        if (TxAchievementsManager* achievements = TxAchievementsManager::Instance()) {
            TxAchievementPlatformData data;
            data.name = qwv2::progress::kPlatformAchievementIds[number];
            achievements->PostUnlock(&data);
        }
    }
    // The flush is requested in every case, even for a number outside 0 to 28 or without an
    // achievements manager.
    return savedata_flush(result);
}

gml::GMLValue* persistent_number_set(gml::GMLValue* result, const gml::GMLValue* value)
{
    native_state().persistentNumber = gml::arg_int(value);
    return nothing(result);
}

gml::GMLValue* persistent_number_get(gml::GMLValue* result)
{
    return gml::value_init_real(result, static_cast<double>(native_state().persistentNumber));
}

gml::GMLValue* first_load_flag_set(gml::GMLValue* result, const gml::GMLValue* value)
{
    // Stored as exactly 0 or 1: anything above zero, such as 0.5, counts as set, while zero and
    // negative numbers clear it.
    native_state().firstLoadFlag = gml::arg_real(value) > 0.0 ? 1 : 0;
    return nothing(result);
}

gml::GMLValue* first_load_flag_get(gml::GMLValue* result)
{
    return gml::value_init_real(result, native_state().firstLoadFlag ? 1.0 : 0.0);
}

gml::GMLValue* set_keyboard_colour(gml::GMLValue* result, const gml::GMLValue* colour)
{
    TxInputManager* input = TxInputManager::Instance();
    // Without an input manager an empty pointer stands in, so a missing manager, controller or
    // light element all end at the same early return.
    TxPointer<TxController> controller = input != nullptr ? input->GetPlayerController(0) : TxPointer<TxController>();
    TxLightColourElement* light = controller ? controller->FindElement<TxLightColourElement>(0) : nullptr;
    if (light == nullptr) return nothing(result);
    // Through the runtime's colour and back: bits above the blue byte drop.
    const int32_t packed = gml::GMLColor(gml::arg_int(colour)).Pack();
    // Black packs to 0 and is ignored, so the light keeps its earlier colour.
    if (packed == 0) return nothing(result);
    // Red is in the lowest byte and blue in the third: 0x0080FF gives red 255, green 128 and blue
    // 0.
    light->red = static_cast<uint8_t>(packed & 0xFF);
    light->green = static_cast<uint8_t>((packed >> 8) & 0xFF);
    light->blue = static_cast<uint8_t>((packed >> 16) & 0xFF);
    // Set after the three colour bytes, so the mark goes up when the new colour is complete.
    light->changed = 1;
    return nothing(result);
}
