/*
 * Advances a reload by one step per call and swaps the held weapon between two poses. The current
 * sprite is the only state that selects the work: reload_step acts while a reload sprite shows and
 * ends by putting on the armed sprite, which the pose table can then match. Loaded ammo lives on
 * the instance, while the reserve and the magazine size are globals.
 */
#include "Software/Code/characters/player_behaviour/GunnerFirearm.h"

#include <cmath>

#include "Software/Code/base/InstanceEffects.h"
#include "catalogue/Globals.h"
#include "catalogue/InstanceVariables.h"
#include "catalogue/Resources.h"
#include "runekiln/lib/script/ScriptAccess.h"

namespace {

using namespace gml::script;
using namespace qwv2::catalogue;

// Four steps make one frame, so frame 7 is reached 28 steps after frame 0. A quarter is exact in
// binary, which the equality tests on frames rely on.
constexpr double kReloadFrameStep = 0.25;
constexpr double kMagazineClickFrame = 7.0;
// Lies just below the loop start, so this click sounds on the way in and is not met again while
// the loop runs from 5 to 9.
constexpr double kCartridgeClickFrame = 4.75;
constexpr double kCartridgeLoopEnd = 9.0;
constexpr double kCartridgeLoopStart = 5.0;
constexpr int32_t kMagazineClick = ToIndex(SoundId::sound_68);
constexpr int32_t kCartridgeClick = ToIndex(SoundId::sound_67);
constexpr int32_t kPoseAwaySound = ToIndex(SoundId::sound_65);
constexpr int32_t kPoseBackSound = ToIndex(SoundId::sndFinalCue);

struct MagazineReload {
    SpriteId reload, armed;
};
constexpr MagazineReload kMagazineReloads[] = {{SpriteId::sprite_1264, SpriteId::sprWeaponSniperRifle},
                                               {SpriteId::sprite_1262, SpriteId::sprWeaponMachineGun}};
constexpr SpriteId kCartridgeReload = SpriteId::sprite_1263;
constexpr SpriteId kCartridgeArmed = SpriteId::sprWeaponShotgun;

// One row of the pose toggle: either current sprite gives the new one.
struct PoseRow {
    SpriteId from, alsoFrom, to;
    double altPose;
    int32_t sound;
};
// The first five rows go to the alternate pose and the last five come back. A row with a single
// source sprite repeats it in alsoFrom.
constexpr PoseRow kPoseRows[] = {
    {SpriteId::sprWeaponSniperRifle, SpriteId::sprWeaponSniperRifle, SpriteId::sprite_1106, 1.0, kPoseAwaySound},
    {SpriteId::sprWeaponBigMachineGun, SpriteId::sprWeaponBigMachineGun, SpriteId::sprite_1103, 1.0, kPoseAwaySound},
    {SpriteId::sprWeaponShotgun, SpriteId::sprWeaponShotgun, SpriteId::sprite_1105, 1.0, kPoseAwaySound},
    {SpriteId::sprWeaponMachineGun, SpriteId::sprWeaponMachineGun, SpriteId::sprite_1104, 1.0, kPoseAwaySound},
    {SpriteId::sprWeaponFlamethrower, SpriteId::sprite_3872, SpriteId::sprite_1102, 1.0, kPoseAwaySound},
    {SpriteId::sprite_1106, SpriteId::sprite_1099, SpriteId::sprWeaponSniperRifle, 0.0, kPoseBackSound},
    {SpriteId::sprite_1103, SpriteId::sprite_1096, SpriteId::sprWeaponBigMachineGun, 0.0, kPoseBackSound},
    {SpriteId::sprite_1105, SpriteId::sprite_1097, SpriteId::sprWeaponShotgun, 0.0, kPoseBackSound},
    {SpriteId::sprite_1104, SpriteId::sprite_1098, SpriteId::sprWeaponMachineGun, 0.0, kPoseBackSound},
    {SpriteId::sprite_1102, SpriteId::sprite_1095, SpriteId::sprWeaponFlamethrower, 0.0, kPoseBackSound},
};

bool gunner_showing(GMLInstance* self, SpriteId sprite) { return get(self, Builtin::sprite_index) == ToIndex(sprite); }

// The frame index is a multiple of 0.25 here, so ten times it is exact.
bool gunner_at_frame(double frame, double target) { return frame * 10.0 == target * 10.0; }

// Ammo moves only once the last frame is reached, so a reload cut short before that changes
// neither count.
void gunner_magazine_reload(GMLInstance* self, const MagazineReload& reload)
{
    set(self, Builtin::image_speed, 0.0);
    const double lastFrame = qwv2::props::sprite_frames(get(self, Builtin::sprite_index)) - 1.0;
    const double frame = get(self, Builtin::image_index);
    if (frame < lastFrame) {
        set(self, Builtin::image_index, frame + kReloadFrameStep);
        // Tests the frame just stored, not the old one, so the click falls on the step that
        // arrives at 7.
        if (gunner_at_frame(frame + kReloadFrameStep, kMagazineClickFrame)) play_sound(kMagazineClick);
        return;
    }
    const double reserve = global_number(GlobalSlot::reserve_ammo);
    const double magazine = global_number(GlobalSlot::magazine_size);
    // With a reserve of 50 and a magazine size of 20, 30 stay in reserve and ammo gains 20. A
    // reserve no larger than one magazine takes the other branch and ends at 0, so it cannot go
    // negative.
    if (reserve > magazine) {
        set_global(GlobalSlot::reserve_ammo, reserve - magazine);
        set(self, VariableId::ammo, get(self, VariableId::ammo) + magazine);
    } else {
        set(self, VariableId::ammo, reserve);
        set_global(GlobalSlot::reserve_ammo, 0.0);
    }
    set(self, Builtin::sprite_index, ToIndex(reload.armed));
}

void gunner_cartridge_reload(GMLInstance* self)
{
    set(self, Builtin::image_speed, 0.0);
    const double lastFrame = qwv2::props::sprite_frames(get(self, Builtin::sprite_index)) - 1.0;
    const double frame = get(self, Builtin::image_index);
    // The end test comes before any ammo test, so the sprite changes even when cartridges remain
    // or none were loaded.
    if (frame >= lastFrame) {
        set(self, Builtin::sprite_index, ToIndex(kCartridgeArmed));
        return;
    }
    const double reserve = global_number(GlobalSlot::reserve_ammo);
    const double ammo = get(self, VariableId::ammo);
    // Checked again on each step: once the magazine is full or the reserve is empty, the frame
    // runs on past 9 to the end. Returning here also skips the click, so a reload with nothing to
    // load is silent.
    if (reserve <= 0.0 || ammo >= global_number(GlobalSlot::magazine_size)) {
        set(self, Builtin::image_index, frame + kReloadFrameStep);
        return;
    }
    if (gunner_at_frame(frame, kCartridgeClickFrame)) play_sound(kCartridgeClick);
    // From 5 to 9 takes 16 steps, and the step that finds frame 9 loads the cartridge and jumps
    // back, which makes 17 steps per cartridge.
    if (frame < kCartridgeLoopEnd) {
        set(self, Builtin::image_index, frame + kReloadFrameStep);
        return;
    }
    set(self, VariableId::ammo, ammo + 1.0);
    set_global(GlobalSlot::reserve_ammo, reserve - 1.0);
    set(self, Builtin::image_index, kCartridgeLoopStart);
    play_sound(kCartridgeClick);
}

}  // namespace

void reload_step(GMLInstance* self)
{
    // Each block ends in a sprite no later block tests: one acts per step.
    for (const MagazineReload& reload : kMagazineReloads)
        if (gunner_showing(self, reload.reload)) gunner_magazine_reload(self, reload);
    if (gunner_showing(self, kCartridgeReload)) gunner_cartridge_reload(self);
}

void weapon_pose_toggle(GMLInstance* self)
{
    // Read once before the loop, so rows compare with the sprite held on entry.
    // sprWeaponSniperRifle becomes sprite_1106 and stays so until the next call, although a later
    // row starts from sprite_1106.
    const double sprite = get(self, Builtin::sprite_index);
    for (const PoseRow& row : kPoseRows) {
        if (sprite != ToIndex(row.from) && sprite != ToIndex(row.alsoFrom)) continue;
        set(self, VariableId::alt_pose, row.altPose);
        play_sound(row.sound);
        set(self, Builtin::sprite_index, ToIndex(row.to));
        return;
    }
}

// Script-call form of the same step: it ignores the other instance and gives back a real 0.
gml::GMLValue* reload_step(gml::GMLValue* result, GMLInstance* self, GMLInstance*)
{
    reload_step(self);
    return gml::value_init_real(result, 0.0);
}

gml::GMLValue* weapon_pose_toggle(gml::GMLValue* result, GMLInstance* self, GMLInstance*)
{
    weapon_pose_toggle(self);
    return gml::value_init_real(result, 0.0);
}
