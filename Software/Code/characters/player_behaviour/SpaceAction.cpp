#include "Software/Code/characters/player_behaviour/SpaceAction.h"

#include "Software/Code/characters/player_behaviour/BoundValues.h"
#include "Software/Code/characters/player_behaviour/FinisherChoice.h"
#include "Software/Code/characters/player_behaviour/FinisherVictims.h"
#include "Software/Code/characters/player_behaviour/FlungFragments.h"
#include "Software/Code/characters/player_behaviour/WalkPoses.h"
#include "Software/Code/state/tables/WeaponDropTable.h"
#include "catalogue/Globals.h"
#include "catalogue/InstanceVariables.h"
#include "catalogue/Objects.h"
#include "runekiln/lib/object/InstanceBuiltins.h"
#include "runekiln/lib/script/ScriptAccess.h"

namespace {

using namespace gml::script;
using namespace qwv2::catalogue;
using namespace qwv2::player;

// The two poses from which the special family keeps the held weapon, and
// the finisher sprite that carries the player's carried_state.
constexpr int32_t kKeepingPoses[] = {1773, 1837};
constexpr int32_t kCarryingSprite = 1836;
constexpr double kSearchScale = 2.0;

bool keeps_weapon(GMLInstance* player)
{
    for (int32_t pose : kKeepingPoses)
        if (is_bound_sprite(get(player, Builtin::sprite_index), pose)) return true;
    return false;
}

bool is_partner(GMLInstance* player)
{
    return get(player, Builtin::object_index) == ToIndex(ObjectId::objPlayerWithPartner);
}

void copy_variable(GMLInstance* to, GMLInstance* from, VariableId variable)
{
    GMLValue copied;
    gml::value_copy(&copied, slot(from, variable));
    GMLValue* target = slot(to, variable);
    gml::value_destroy(target);
    *target = copied;
}

// Every player-side instance lets go of what it holds.
void drop_all_items()
{
    with_object(ObjectId::objPlayerParent, [](GMLInstance* holder) { spawn_items_for_sprite(holder); });
}

// The finisher object made for the body, kept in its scratch; null (and
// nothing kept) when the object is undefined.
GMLInstance* make_finisher(GMLInstance* body, double object)
{
    if (is_undefined(object)) return nullptr;
    const double id = create(get(body, Builtin::x), get(body, Builtin::y), static_cast<int32_t>(object));
    set(body, VariableId::spawned, id);
    return instance_of(id);
}

// Steps A1 to A5: the special family. False when no finisher is made.
bool start_special(GMLInstance* body, GMLInstance* player, GMLInstance*& finisher)
{
    if (is_partner(player) || keeps_weapon(player))
        with_object(ObjectId::objPlayerParent, [](GMLInstance* q) { set(q, VariableId::alert_exempt, 1.0); });
    else drop_all_items();
    finisher = make_finisher(body, finisher_object_special());
    if (finisher == nullptr) return false;
    if (keeps_weapon(player)) {
        set(finisher, VariableId::keeps_weapon, 1.0);
        copy_variable(finisher, player, VariableId::carried_state);
        copy_variable(finisher, player, VariableId::ammo);
    } else {
        set(finisher, VariableId::keeps_weapon, 0.0);
    }
    store(slot(finisher, VariableId::victim_sprite), finisher_victim_sprite_special(get(body, Builtin::sprite_index)));
    const double sprite = finisher_sprite_special();
    if (is_undefined(sprite)) return false;
    set(finisher, Builtin::sprite_index, sprite);
    return true;
}

// Steps B1 to B4: the general family. False when no finisher is made.
bool start_general(GMLInstance* body, GMLInstance* player, GMLInstance*& finisher)
{
    if (player_pose_drops_weapon() > 0.0) {
        if (is_partner(player)) set(body, VariableId::alert_exempt, 1.0);
        else drop_all_items();
    }
    const double bodySprite = get(body, Builtin::sprite_index);
    finisher = make_finisher(body, finisher_object(bodySprite));
    if (finisher == nullptr) return false;
    store(slot(finisher, VariableId::victim_sprite),
          finisher_victim_sprite(get(body, Builtin::object_index), bodySprite));
    const double sprite = finisher_sprite(finisher, bodySprite);
    if (is_undefined(sprite)) return false;
    set(finisher, Builtin::sprite_index, sprite);
    return true;
}

// Steps C1 to C9, once the finisher shows its sprite.
void hand_over(GMLInstance* body, GMLInstance* player, GMLInstance* finisher, bool general)
{
    const double playerObject = get(player, Builtin::object_index);
    if (playerObject == ToIndex(ObjectId::objRushPlayer)) set(finisher, VariableId::alt_character, 1.0);
    const bool styled =
        playerObject == ToIndex(ObjectId::objDualWieldPlayer) && global_number(GlobalSlot::play_style_choice) == 3.0;
    set(finisher, VariableId::style3_finish, styled ? 1.0 : 0.0);
    if (styled) set(finisher, VariableId::mirror_sign, 1.0);
    if (playerObject == ToIndex(ObjectId::objPlayerGunDiscarder))
        copy_variable(finisher, player, VariableId::special_count);
    if (general && is_bound_sprite(get(finisher, Builtin::sprite_index), kCarryingSprite))
        copy_variable(finisher, player, VariableId::carried_state);
    set(finisher, Builtin::image_angle, get(body, Builtin::image_angle) - 180.0);
    set(body, VariableId::fragment_kind, victim_fragment_kind(body, get(body, Builtin::sprite_index)));
    if (get(body, VariableId::fragment_kind) > 0.0)
        fling_fragment(body, FragmentFling::Forward, get(body, VariableId::fragment_kind));
    copy_variable(finisher, body, VariableId::start_x);
    copy_variable(finisher, body, VariableId::start_y);
    copy_variable(finisher, body, VariableId::origin_x);
    copy_variable(finisher, body, VariableId::origin_y);
    set(finisher, VariableId::player_pose, get(player, Builtin::sprite_index));
    copy_variable(finisher, player, VariableId::ammo);
    set(finisher, VariableId::armour_hits, 0.0);
    gml::instance_destroy(body);
}

// One body tried: true when its finish started.
bool try_finish(GMLInstance* body)
{
    GMLInstance* player = first_player();
    set(body, VariableId::start_x, get(player, Builtin::x));
    set(body, VariableId::start_y, get(player, Builtin::y));
    const bool special = downed_sprite_is_special(get(body, Builtin::sprite_index)) > 0.0;
    GMLInstance* finisher = nullptr;
    const bool started = special ? start_special(body, player, finisher) : start_general(body, player, finisher);
    if (!started) {
        // No finisher for this character, pose and body: the one made (if
        // any) goes, and the body stays to be finished another way.
        if (finisher != nullptr) gml::instance_destroy(finisher);
        return false;
    }
    hand_over(body, player, finisher, !special);
    return true;
}

}  // namespace

gml::GMLValue* player_space_action(gml::GMLValue* result, gml::GMLInstance* self, gml::GMLInstance*,
                                   const gml::GMLValue*, const gml::GMLValue*)
{
    gml::value_init_real(result, 0.0);
    if (self == nullptr) return result;
    set(self, Builtin::image_xscale, kSearchScale);
    set(self, Builtin::image_yscale, kSearchScale);
    set_global(GlobalSlot::action_taken, 0.0);
    Value ignored;
    if (gml::value_number(sprite_is_walk_pose(ignored.out(), self, nullptr, nullptr, nullptr)) > 0.0) {
        with_object(ObjectId::objEnemyDowned, [](GMLInstance* body) {
            if (global_number(GlobalSlot::action_taken) != 0.0) return;
            if (!place_meeting_at(body, get(body, Builtin::x), get(body, Builtin::y), ObjectId::objPlayerParent))
                return;
            set_global(GlobalSlot::action_taken, 1.0);
            if (!try_finish(body)) set_global(GlobalSlot::action_taken, 0.0);
        });
        if (global_number(GlobalSlot::action_taken) == 1.0) gml::instance_destroy(self);
    }
    set(self, Builtin::image_xscale, 1.0);
    set(self, Builtin::image_yscale, get(self, VariableId::mirror_sign));
    return result;
}
