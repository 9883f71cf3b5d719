/*
 * Plays a tough enemy's death by hand and otherwise passes the step on to its melee or gun
 * behaviour. Each entry point first calls death_animation, which looks the current sprite up in
 * the death table and either advances the frame, firing the row's event on the way, or leaves the
 * corpse and destroys the enemy. The sprite is the only sign that the enemy is dying, and a true
 * answer must end the step so that no fighting code runs for it. The entry points differ in how
 * many rows they search and in how the corpse's frame is picked.
 */
#include "Software/Code/characters/enemy_scripts/ToughKindSteps.h"

#include <cmath>
#include <iterator>

#include "Software/Code/characters/enemy_scripts/GunStepScripts.h"
#include "Software/Code/base/InstanceWrites.h"
#include "Software/Code/state/tallies/KillScore.h"
#include "Software/Code/characters/enemy_scripts/MeleeStepScripts.h"
#include "Software/Code/characters/enemy_scripts/FragmentBehind.h"
#include "Software/Code/kit/paths/SightLines.h"
#include "catalogue/InstanceVariables.h"
#include "catalogue/Objects.h"
#include "runekiln/lib/builtins/RandomBuiltins.h"
#include "runekiln/lib/object/InstanceBuiltins.h"
#include "runekiln/lib/script/ScriptAccess.h"

namespace {

using namespace gml::script;
using qwv2::catalogue::ObjectId;
using qwv2::catalogue::ToIndex;
using qwv2::catalogue::VariableId;

constexpr double kDeathFrameStep = 0.2;
constexpr double kToughKindKillPoints = 800.0;
constexpr double kDroppedGunSpeed = 1.5;
// Fills the frame of rows without an event; it is the event test, not this number, that keeps
// death_event from running.
constexpr double kNoEvent = -1.0;

enum class DeathEvent { None, Fragment, GunAndFragment };

// A death sprite, the frame of its event, the event and the corpse sprite.
struct DeathRow {
    double sprite;
    double frame;
    DeathEvent event;
    // Read only when the row has an event; in the other rows it merely fills the field.
    ObjectId fragmentOf;
    double corpse;
};

// Looked for in this order.
constexpr DeathRow kToughKindDeaths[] = {
    {1166, 5, DeathEvent::Fragment, ObjectId::objTrooperFatAlt, 1165},
    {1266, 3, DeathEvent::Fragment, ObjectId::objTrooperFatAlt, 1165},
    {2599, kNoEvent, DeathEvent::None, ObjectId::objTrooperFatAlt, 2598},
    {1573, 5, DeathEvent::GunAndFragment, ObjectId::objPoliceFat, 1571},
    {2190, kNoEvent, DeathEvent::None, ObjectId::objTrooperFatAlt, 2188},
    {3684, kNoEvent, DeathEvent::None, ObjectId::objTrooperFatAlt, 3681},
};

// The fat trooper gunner plays the first two death sprites only.
constexpr size_t kGunnerDeathRows = 2;

// How the two scripts set the corpse's frame after the random frame.
enum class CorpseFrames { MeleeKinds, Gunner };

void stand_still(GMLInstance* self)
{
    set(self, Builtin::speed, 0.0);
    set(self, Builtin::path_speed, 0.0);
    // Speed, path speed and the path itself can each keep an instance moving, so all three are
    // stopped.
    end_path(self);
}

void death_event(GMLInstance* self, const DeathRow& row)
{
    if (row.event == DeathEvent::GunAndFragment) {
        const double gun = create(get(self, Builtin::x), get(self, Builtin::y), ObjectId::objGunSixRoundsC);
        set_direction(gun, gml::random_real(360.0));
        set_speed(gun, kDroppedGunSpeed);
    }
    // Not an else: the gun row also comes through here and flings its fragment.
    if (row.event != DeathEvent::None) spawn_fragment_behind(self, ToIndex(row.fragmentOf));
}

void leave_corpse(GMLInstance* self, const DeathRow& row, CorpseFrames frames)
{
    const double x = get(self, Builtin::x), y = get(self, Builtin::y);
    if (GMLInstance* corpse = instance_of(create(x, y, ObjectId::objEnemyCorpse))) {
        set(corpse, Builtin::sprite_index, row.corpse);
        set(corpse, Builtin::image_angle, get(self, Builtin::direction) - 180.0);
        // Gives frame 1, 2 or 3 with equal chance; after a hard hit the corpse keeps the frame it
        // was created with.
        if (get(self, VariableId::hard_hit) == 0.0)
            set(corpse, Builtin::image_index, 1.0 + std::floor(gml::random_real(3.0)));
        // The gunner qualifies by the script it runs, the melee kinds only as objTrooperFatAlt.
        // Sprite 1266 then always lies in frame 4; 1166 gets 0 or 1 for the melee kind, while the
        // gunner keeps the frame set above.
        const bool overrides =
            frames == CorpseFrames::Gunner || get(self, Builtin::object_index) == ToIndex(ObjectId::objTrooperFatAlt);
        if (overrides && row.sprite == 1266) set(corpse, Builtin::image_index, 4.0);
        if (frames == CorpseFrames::MeleeKinds && overrides && row.sprite == 1166)
            set(corpse, Builtin::image_index, choose(0.0, 1.0));
    }
    qwv2::kills::create_score_popup(x, y, "800pts");
    // The pop-up's text is written out separately, so it and this constant must be changed
    // together.
    qwv2::kills::add_kill_points(kToughKindKillPoints);
    gml::instance_destroy(self);
    stand_still(self);
}

// The death animation of the enemy's death sprite among the first `rows`
// rows; false when it shows none of them.
bool death_animation(GMLInstance* self, size_t rows, CorpseFrames frames)
{
    const double sprite = get(self, Builtin::sprite_index);
    for (size_t i = 0; i < rows; ++i) {
        const DeathRow& row = kToughKindDeaths[i];
        if (sprite != row.sprite) continue;
        const double frame = get(self, Builtin::image_index);
        if (qwv2::enemy_writes::sprite_frames(sprite) - 1.0 > frame) {
            // True in a single step: for event frame 5 only while the frame is at least 5 and
            // below 5.2. The window's width must equal the advance below, or the event could be
            // skipped or fire twice.
            if (row.event != DeathEvent::None && frame >= row.frame && frame - kDeathFrameStep < row.frame)
                death_event(self, row);
            set(self, Builtin::image_index, frame + kDeathFrameStep);
            stand_still(self);
        } else {
            leave_corpse(self, row, frames);
        }
        return true;
    }
    return false;
}

}  // namespace

void enemy_step_special(GMLInstance* self, GMLInstance* other)
{
    if (death_animation(self, std::size(kToughKindDeaths), CorpseFrames::MeleeKinds)) return;
    enemy_step_melee_tough(self, other);
}

void enemy_step_special_gunner(GMLInstance* self, GMLInstance* other)
{
    // Only rows 1166 and 1266 are searched, so a gunner showing a later row's sprite, such as
    // 2599, goes on to its gun behaviour.
    if (death_animation(self, kGunnerDeathRows, CorpseFrames::Gunner)) return;
    enemy_step_gun_tough(self, other);
}
