// The approach of each playable character to its seat beside the climax
// scene's host.
#include "Software/Code/kit/characters/WeaponPickUp.h"
#include "Software/Code/scenes/title_cards/ClimaxScene.h"
#include "Software/Code/state/tables/WeaponDropTable.h"
#include "catalogue/InstanceVariables.h"
#include "catalogue/Objects.h"
#include "catalogue/Resources.h"
#include "runekiln/lib/instance/GMLInstance.h"
#include "runekiln/lib/script/ScriptAccess.h"

namespace {

using namespace gml::script;
using namespace qwv2::catalogue;

// The y corrections only run left of this room x.
constexpr double kSeatCorrectBeforeX = 516;
constexpr double kSeatlessStopX = 500;

struct SeatAnchor {
    double x, y;
};

SeatAnchor seat_anchor(GMLInstance* self) { return {get(self, Builtin::x), get(self, Builtin::y)}; }

double seat_x(GMLInstance* i) { return get(i, Builtin::x); }
double seat_y(GMLInstance* i) { return get(i, Builtin::y); }

void seat_walk_left(GMLInstance* character)
{
    set(character, Builtin::x, seat_x(character) - 2);
    set(character, VariableId::leg_frame, get(character, VariableId::leg_frame) + 0.25);
    set(character, Builtin::image_index, get(character, Builtin::image_index) + 0.15);
}

// Above `high` the character steps up (facing 135), below `low` down
// (facing 225), while it is left of x 516.
void seat_correct_y(GMLInstance* character, double low, double high)
{
    // The second test reads the y that the first may just have changed, and low must not exceed
    // high or one y would meet both. Callers set facing before this, so a correction overrides the
    // walking direction.
    if (seat_y(character) > high && seat_x(character) < kSeatCorrectBeforeX) {
        set(character, Builtin::y, seat_y(character) - 1);
        set(character, VariableId::facing, 135);
    }
    if (seat_y(character) < low && seat_x(character) < kSeatCorrectBeforeX) {
        set(character, Builtin::y, seat_y(character) + 1);
        set(character, VariableId::facing, 225);
    }
}

// The drawn sequence waits for player_in_place, so hiding the player, showing its figure and
// letting the scene's wait begin fall in one step.
void seat_arrive(GMLInstance* self, GMLInstance* character, VariableId shown)
{
    set(character, Builtin::visible, 0);
    set(self, VariableId::player_in_place, 1);
    set(self, shown, 1);
}

// A character over the seat's weapon: the still pose only marks the
// pick-up, any other picks it up or throws what it holds.
void seat_weapon_rule(GMLInstance* self, GMLInstance* character)
{
    if (!place_meeting_at(character, seat_x(character), seat_y(character), ObjectId::objSeatWeapon)) return;
    if (get(character, Builtin::sprite_index) == ToIndex(SpriteId::sprite_324)) {
        set(character, VariableId::pickup_flag, 1);
        return;
    }
    Value ignored;
    player_pick_up_or_throw(ignored.out(), character, self);
}

void seat_one(GMLInstance* self, GMLInstance* player)
{
    const SeatAnchor a = seat_anchor(self);
    // The stop is the x where the draw puts figure one, so the swap is off by less than one 2 px
    // stride: with the host at 480, a walk from 499 goes to 497, then 495, and the next step
    // arrives.
    if (seat_x(player) > a.x + 16) {
        seat_walk_left(player);
        set(player, VariableId::facing, 90);
        set(player, VariableId::control_enabled, 0);
        with_object(ObjectId::objPlayerParent, [self](GMLInstance* p) { seat_weapon_rule(self, p); });
    } else {
        seat_arrive(self, player, VariableId::seat1_shown);
    }
    seat_correct_y(player, a.y + 30, a.y + 30);
    // Scale 4 enlarges the roller's collision mask for the overlap test, so a weapon nearby counts
    // too. The scale is back at 1 within the same call.
    with_object(ObjectId::objPlayerRoller, [self](GMLInstance* roller) {
        set(roller, Builtin::image_xscale, 4);
        set(roller, Builtin::image_yscale, 4);
        seat_weapon_rule(self, roller);
        set(roller, Builtin::image_xscale, 1);
        set(roller, Builtin::image_yscale, 1);
    });
}

void seat_two(GMLInstance* self, GMLInstance* player)
{
    const SeatAnchor a = seat_anchor(self);
    if (seat_x(player) > a.x - 24) {
        seat_walk_left(player);
        set(player, VariableId::facing, 90);
        set(player, VariableId::control_enabled, 0);
    } else {
        seat_arrive(self, player, VariableId::seat2_shown);
    }
    // The band from 36 to 40 is centred on y + 38, where figure two is drawn; inside it the
    // player's y is left alone.
    seat_correct_y(player, a.y + 36, a.y + 40);
}

bool seat_partner_off_line(GMLInstance* partner, GMLInstance* player)
{
    return seat_y(partner) < seat_y(player) - 2 || seat_y(partner) > seat_y(player) + 2;
}

// The partner is first brought level with the player, 3 px a step.
void seat_line_up(GMLInstance* self, GMLInstance* player, GMLInstance* partner)
{
    if (partner == nullptr) {
        set(self, VariableId::partner_aligned, 1);
        return;
    }
    // A step of 3 can't jump over the 4 px band around the player's y, so the partner settles: 10
    // px above goes to 7, 4 and then 1, which is inside.
    const double step = seat_y(partner) < seat_y(player) - 2 ? 3 : seat_y(partner) > seat_y(player) + 2 ? -3 : 0;
    if (step != 0) {
        set(partner, Builtin::y, seat_y(partner) + step);
        set(partner, VariableId::leg_frame, get(partner, VariableId::leg_frame) + 0.25);
        set(partner, Builtin::image_index, get(partner, Builtin::image_index) + 0.15);
        set(partner, VariableId::facing, step > 0 ? 270 : 90);
    }
    set(self, VariableId::partner_aligned, seat_partner_off_line(partner, player) ? 0 : 1);
}

void seat_walk_pair_member(GMLInstance* character, double low, double high)
{
    seat_walk_left(character);
    set(character, VariableId::facing, 180);
    set(character, VariableId::control_enabled, 0);
    seat_correct_y(character, low, high);
}

// The pair walks left together: the player to anchor x + 16, its partner to
// anchor x - 2; once both are there both are hidden. A missing partner
// counts as arrived.
void seat_three(GMLInstance* self, GMLInstance* player)
{
    GMLInstance* partner = first_instance(ObjectId::objCompanionGunner);
    // Control still being on marks the first pass: the companion's path and motion are stopped and
    // spawn_items_for_sprite runs once, because control is cleared right after.
    if (partner != nullptr && get(partner, VariableId::control_enabled) == 1)
        with_object(ObjectId::objCompanionGunner, [](GMLInstance* p) {
            end_path(p);
            set(p, Builtin::speed, 0);
            set(p, Builtin::image_speed, 0);
            spawn_items_for_sprite(p);
        });
    if (partner != nullptr) set(partner, VariableId::control_enabled, 0);
    set(player, VariableId::control_enabled, 0);
    // Nobody walks until partner_aligned is 1. The step that lines them up returns too, so the
    // walk begins on the next one.
    if (get(self, VariableId::partner_aligned) == 0) {
        seat_line_up(self, player, partner);
        return;
    }
    const SeatAnchor a = seat_anchor(self);
    // Each of the two stops on its own and waits for the other. With the host at 480 the player
    // halts at 496 or just below, the partner at 478 or just below.
    const bool partnerWalks = partner != nullptr && seat_x(partner) > a.x - 2;
    const bool playerWalks = seat_x(player) > a.x + 16;
    if (!partnerWalks && !playerWalks) {
        seat_arrive(self, player, VariableId::seat3_shown);
        if (partner != nullptr) set(partner, Builtin::visible, 0);
        return;
    }
    // The player's band is centred on y + 48, the height of figure three; the partner's lies 16 px
    // above it.
    if (playerWalks) seat_walk_pair_member(player, a.y + 47, a.y + 49);
    if (partnerWalks) seat_walk_pair_member(partner, a.y + 31, a.y + 33);
}

// This character has no figure to swap in, so it stays visible and only reports that it is in
// place.
void seat_none(GMLInstance* self, GMLInstance* player)
{
    if (seat_x(player) > kSeatlessStopX) {
        set(player, VariableId::control_enabled, 0);
        seat_walk_left(player);
    } else {
        set(self, VariableId::player_in_place, 1);
    }
}

struct SeatRow {
    ObjectId character;
    void (*approach)(GMLInstance* self, GMLInstance* player);
};
constexpr SeatRow kSeatRows[] = {
    {ObjectId::objPlayerRoller, seat_one},
    {ObjectId::objAkimboPlayer, seat_two},
    {ObjectId::objPlayerWithPartner, seat_three},
    {ObjectId::objPlayerSleeper, seat_none},
};

}  // namespace

namespace qwv2::cards {

// The match is on the exact object index, so an instance of a child object has no row. Then
// nothing moves here, player_in_place stays 0 and the sequence keeps waiting.
void climax_seat_approach(GMLInstance* self, GMLInstance* player)
{
    const double object = get(player, Builtin::object_index);
    for (const SeatRow& row : kSeatRows)
        if (object == ToIndex(row.character)) row.approach(self, player);
}

}  // namespace qwv2::cards
