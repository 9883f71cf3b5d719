/*
 * Runs the inspector's attacks from two constant tables, with one case handled by hand before
 * them. The empty-handed swing at a target depends on the room, which a table row cannot express,
 * so the entry function tests it first. Control then goes on to the shared routine in every case,
 * whether or not that swing started. The other swings and all the guns are plain rows.
 */
#include "Software/Code/characters/attack_chain/InspectorAttack.h"

#include "Software/Code/characters/attack_chain/AttackBlocks.h"
#include "Software/Code/characters/attack_chain/FamilyGuns.h"
#include "catalogue/InstanceVariables.h"
#include "catalogue/Resources.h"
#include "runekiln/lib/script/ScriptAccess.h"

namespace {

using namespace gml::script;
using namespace qwv2::catalogue;
using qwv2::attack::Firearm;
using qwv2::attack::kKeep;
using qwv2::attack::SwingGuard;
using qwv2::attack::SwingRow;
using qwv2::character_attacks::family_gun;
using qwv2::character_attacks::family_shotgun;

// The pose and its swing are named because the prop row and the hand-written case both use them
// and must stay alike.
constexpr double kInspectorUnarmed = ToIndex(SpriteId::sprPreviewInspector);
constexpr qwv2::attack::Swing kInspectorUnarmedSwing{ToIndex(SpriteId::sprite_1257), 1.0, 25.0};
// In this room the empty-handed swing only marks the kill as weaponless.
constexpr int32_t kInspectorFlagRoom = ToIndex(RoomId::room_240);

// The empty-handed pose is listed only for the prop. A kTarget row here would start the swing in
// room 240 as well, where the entry function holds it back.
constexpr SwingRow kInspectorSwings[] = {
    {kInspectorUnarmed, kInspectorUnarmedSwing, SwingGuard::kNearProp},
    {ToIndex(SpriteId::sprite_1239), {ToIndex(SpriteId::sprite_1247), 1.0, 32.0}},
    {ToIndex(SpriteId::sprite_3995), {ToIndex(SpriteId::sprite_3994), 1.0, 32.0}},
    {ToIndex(SpriteId::sprite_1240), {ToIndex(SpriteId::sprite_1248), 1.0, 16.0, 0.6}},
    {ToIndex(SpriteId::sprite_1238), {ToIndex(SpriteId::sprite_1246), 1.0, 30.0}},
    {ToIndex(SpriteId::sprite_1241), {ToIndex(SpriteId::sprite_1249), 1.0, 25.0}},
    {ToIndex(SpriteId::sprite_2335), {ToIndex(SpriteId::sprite_2339), 1.0, 25.0}},
    {ToIndex(SpriteId::sprite_3361), {ToIndex(SpriteId::sprite_3362), 1.0, 25.0}},
};

// Shared by the five single guns; the two shotgun rows get casing 311 from their helper.
constexpr double kInspectorCasing = ToIndex(SpriteId::sprite_309);
// The shotgun fires from its held pose and, keeping the sprite, from its
// turning pose.
constexpr Firearm kInspectorGuns[] = {
    family_shotgun(ToIndex(SpriteId::sprite_1242), ToIndex(SpriteId::sprite_1250), 0.5),
    family_shotgun(ToIndex(SpriteId::sprite_1340), kKeep, 0.5),
    family_gun(ToIndex(SpriteId::sprite_1244), ToIndex(SpriteId::sprite_1251), ToIndex(SoundId::sound_21), 3.0,
               kInspectorCasing),
    family_gun(ToIndex(SpriteId::sprite_2334), ToIndex(SpriteId::sprite_2338), ToIndex(SoundId::sound_110), 3.0,
               kInspectorCasing),
    family_gun(ToIndex(SpriteId::sprite_2336), ToIndex(SpriteId::sprite_2340), ToIndex(SoundId::sound_111), 5.0,
               kInspectorCasing),
    family_gun(ToIndex(SpriteId::sprite_1237), ToIndex(SpriteId::sprite_1245), ToIndex(SoundId::sound_18), 14.0,
               kInspectorCasing),
    family_gun(ToIndex(SpriteId::sprite_2337), ToIndex(SpriteId::sprite_2341), ToIndex(SoundId::sound_69), 14.0,
               kInspectorCasing, false),
};

}  // namespace

void attack_script_inspector(gml::GMLInstance* self, gml::GMLInstance* other)
{
    // The guard is asked only when the sprite matches, so the other poses skip that test.
    if (get(self, Builtin::sprite_index) == kInspectorUnarmed &&
        qwv2::attack::swing_guard_holds(self, SwingGuard::kTarget)) {
        // In room 240 the flag takes the place of the swing, so the sprite is not changed here and
        // the prop row below can still match the same pose.
        if (current_room() == kInspectorFlagRoom) set(self, VariableId::event_flag, 1.0);
        else qwv2::attack::swing_start(self, kInspectorUnarmedSwing);
    }
    qwv2::attack::swings_then_firearms(self, other, kInspectorSwings, kInspectorGuns, false);
}
