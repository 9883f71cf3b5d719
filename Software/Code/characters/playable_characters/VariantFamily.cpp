/*
 * Runs several player objects through one create, step and draw, with their differences held in a
 * table. Each handler looks up its row by the instance's object_index and passes the row's legs,
 * number or step frame to the shared player code. The rows are constants, so nothing is carried
 * between calls except what is stored on the instance or as the persistent number.
 */
#include "Software/Code/characters/playable_characters/VariantFamily.h"

#include <optional>

#include "Software/Code/characters/player_behaviour/StartValues.h"
#include "Software/Code/kit/characters/WeaponPickUp.h"
#include "Software/Code/characters/playable_characters/PlayerBodyDraw.h"
#include "Software/Code/characters/playable_characters/PlayerState.h"
#include "Software/Code/characters/playable_characters/PlayerStepFrame.h"
#include "Software/Code/state/files/NativeSettings.h"
#include "catalogue/InstanceVariables.h"
#include "catalogue/Objects.h"
#include "catalogue/Resources.h"
#include "runekiln/lib/script/ScriptAccess.h"

namespace {

using namespace gml::script;
using namespace qwv2::catalogue;
using qwv2::player::CharacterFrame;
using qwv2::player::SweepOrder;

constexpr int32_t kVariantFamilyClassParents[] = {ToIndex(ObjectId::objEnemyWeaponGrabberParent),
                                                  ToIndex(ObjectId::objEnemyCommonKindParent)};
constexpr int32_t kVariantSparedOthers[] = {ToIndex(ObjectId::objEnemyVariantSweepExempt)};
constexpr int32_t kVariantSparedBase[] = {ToIndex(ObjectId::objEnemySweepExemptB),
                                          ToIndex(ObjectId::objEnemySweepExemptA)};

// The span does not copy the list; it points at one of the arrays above, which have to outlive the
// table.
constexpr CharacterFrame variant_frame(std::span<const int32_t> spared)
{
    return {
        .order = SweepOrder::ContactFirst, .sparedObjects = spared, .sparedClassParents = kVariantFamilyClassParents};
}

// An empty playedNumber means that create leaves the persistent number alone, which differs from
// storing 0.
struct VariantMember {
    ObjectId object;
    SpriteId legs;
    std::optional<double> playedNumber;
    CharacterFrame frame;
};

// The members' table.
constexpr VariantMember kVariantMembers[] = {
    {ObjectId::objPlayerPrisonVariant, SpriteId::sprite_3600, 12.0, variant_frame(kVariantSparedOthers)},
    {ObjectId::objPlayerGuardVariant, SpriteId::sprite_2685, std::nullopt, variant_frame(kVariantSparedOthers)},
    {ObjectId::objPlayerBaseVariant, SpriteId::sprite_2392, 12.0, variant_frame(kVariantSparedBase)},
};

const VariantMember& variant_member(GMLInstance* self)
{
    const double object = get(self, Builtin::object_index);
    for (const VariantMember& member : kVariantMembers)
        if (object == ToIndex(member.object)) return member;
    // An object without a row is treated as the first member, including its number 12, so the
    // order of the rows matters and a new variant needs a row of its own.
    return kVariantMembers[0];
}

constexpr double kVariantRoomSprite = ToIndex(SpriteId::sprite_2393);
constexpr double kVariantInertPose = ToIndex(SpriteId::sprite_3482);

}  // namespace

void variant_family_create(GMLInstance* self, GMLInstance* other)
{
    qwv2::player::standard_create(self, other);
    Value ignored;
    room_start_sprite(ignored.out(), self, other);
    // Written last, after the standard create and the room's sprite, so nothing later in this
    // create replaces it.
    if (const std::optional<double> number = variant_member(self).playedNumber) {
        Value played(*number);
        persistent_number_set(ignored.out(), played);
    }
}

void variant_family_step(GMLInstance* self, GMLInstance* other)
{
    qwv2::player::character_step_frame(self, other, variant_member(self).frame);
}

void variant_family_draw(GMLInstance* self, GMLInstance*)
{
    qwv2::player::draw_glow_legs_and_body(self, ToIndex(variant_member(self).legs), qwv2::player::BodyYScale::FlipOnly);
}

void objPlayerBaseVariant_GlobalRightPress(GMLInstance* self, GMLInstance* other)
{
    const double pose = get(self, Builtin::sprite_index);
    // Either of the two sprites blocks the button even when the character has control.
    if (pose == kVariantRoomSprite || pose == kVariantInertPose || get(self, VariableId::has_control) != 1.0) return;
    Value ignored;
    player_pick_up_or_throw(ignored.out(), self, other);
}
