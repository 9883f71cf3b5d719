/*
 * Runs a charging target from its fade-in to its end. Step kills the player family on contact and
 * leaves bodies thrown away from the target. Shot replaces the target with a corpse, scattered
 * debris and five placed wreck pieces. It also sets the chase controller's state to 0, and the
 * wreck pieces it makes are what that controller looks for before it lets the level end. Movement
 * is not set here: the speed comes from whatever creates the target.
 */
#include "Software/Code/scenes/set_pieces/ChargingTarget.h"

#include <vector>

#include "Software/Code/base/InstanceEffects.h"
#include "Software/Code/kit/characters/PlayerExists.h"
#include "Software/Code/kit/characters/PlayerReplacement.h"
#include "Software/Code/kit/gore/HitParticles.h"
#include "catalogue/InstanceVariables.h"
#include "catalogue/Objects.h"
#include "catalogue/Resources.h"
#include "runekiln/lib/builtins/MathBuiltins.h"
#include "runekiln/lib/builtins/RandomBuiltins.h"
#include "runekiln/lib/object/InstanceBuiltins.h"
#include "runekiln/lib/script/ScriptAccess.h"

namespace charging_target {

using namespace gml::script;
using namespace qwv2::catalogue;
using gml::GMLInstance;

constexpr double kFadeIn = 0.1;
constexpr double kBodySprite = ToIndex(SpriteId::sprite_3183);
constexpr double kCorpseSprite = ToIndex(SpriteId::sprite_3175);
constexpr double kScrapSprite = ToIndex(SpriteId::sprite_3187);
// Each set is one scrap, one gore piece and one piece of hit debris, so 12 sets throw up to 36
// pieces.
constexpr int kFlungSets = 12;

double x_of(const GMLInstance* i) { return get(i, Builtin::x); }
double y_of(const GMLInstance* i) { return get(i, Builtin::y); }

// A piece thrown outward from a place of its own within 35 px across and
// 15 px along the target's middle (the y offset drawn first).
GMLInstance* fling(GMLInstance* self, ObjectId object)
{
    // Two separate statements keep the order of the random numbers fixed, y before x.
    const double dy = gml::random_real(30);
    const double dx = gml::random_real(70);
    const double px = get(self, Builtin::x) - 35 + dx;
    const double py = get(self, Builtin::y) - 15 + dy;
    const double id = create(px, py, object);
    set(self, VariableId::spawned, id);
    GMLInstance* piece = instance_of(id);
    // Callers must allow for null: the id is recorded in spawned even when no instance is found
    // for it. When there is one, its heading runs from the target's middle through the place where
    // it starts, so the pieces fly apart. With dx = 60 and dy = 15 it starts 25 px to the right
    // and leaves with heading 0.
    if (piece == nullptr) return nullptr;
    set(piece, Builtin::direction, gml::point_direction(x_of(self), y_of(self), px, py));
    set(piece, Builtin::speed, 1.5 + gml::random_real(3));
    return piece;
}

// One wreck piece, with its angles given relative to the target's image_angle a.
struct NamedPiece {
    double reach, reachTurn;  // where it starts: along a + reachTurn
    bool onY;                 // the start moves in y too
    double turn;              // heading: a + turn
    double angleTurn;         // image_angle: a + angleTurn, or its heading
    // Takes the place of angleTurn when set. Neither field affects the fourth and fifth pieces,
    // whose image_angle is set to 0.
    bool angleIsHeading;
    double speed, friction, imageSpeed;
    double sprite;
};

// The five named wreck pieces. The fifth leaves with heading 0, as the
// heading it is given last.
constexpr NamedPiece kNamedPieces[] = {
    {37, 0, false, 0, 0, true, 2.5, 0.05, 0, ToIndex(SpriteId::sprite_3184)},
    {37, -180, false, -180, 0, false, 2.5, 0.05, 0, ToIndex(SpriteId::sprite_3186)},
    {0, 0, false, 0, 0, true, 1.5, 0.02, 0.25, ToIndex(SpriteId::sprite_3185)},
    {25.5, 10, true, 45, 0, false, 2.5, 0.05, 0, ToIndex(SpriteId::sprite_3188)},
    {25.5, 190, true, 0, 0, false, 2.5, 0.05, 0, ToIndex(SpriteId::sprite_3189)},
};

void named_pieces(GMLInstance* self)
{
    using namespace charging_target;
    const double a = get(self, Builtin::image_angle);
    for (const NamedPiece& p : kNamedPieces) {
        // With a = 0 the first two pieces start 37 px to the right and left and move outward.
        // Without onY the start keeps the target's own y, even when the target is turned.
        const double px = x_of(self) + gml::lengthdir_x(p.reach, a + p.reachTurn);
        const double py = y_of(self) + (p.onY ? gml::lengthdir_y(p.reach, a + p.reachTurn) : 0);
        const double id = create(px, py, ObjectId::objWreckPiece);
        set(self, VariableId::spawned, id);
        GMLInstance* piece = instance_of(id);
        if (piece == nullptr) continue;
        // The piece is known by its address in the table, so p must stay a reference, and a change
        // in the table's order changes which pieces get the special headings and angles.
        const bool fifth = &p == &kNamedPieces[4];
        set(piece, Builtin::direction, fifth ? 0.0 : a + p.turn);
        const bool fourthOrFifth = &p >= &kNamedPieces[3];
        set(piece, Builtin::image_angle,
            fourthOrFifth ? 0.0 : (p.angleIsHeading ? get(piece, Builtin::direction) : a + p.angleTurn));
        set(piece, Builtin::speed, p.speed);
        qwv2::props::set_friction(piece, p.friction);
        // Zero means that the piece's image_speed is left as it was created.
        if (p.imageSpeed > 0) set(piece, Builtin::image_speed, p.imageSpeed);
        set(piece, Builtin::sprite_index, p.sprite);
    }
}

}  // namespace charging_target

using gml::GMLInstance;

void objSetPieceTarget_Create(GMLInstance* self, GMLInstance*)
{
    using namespace charging_target;
    set(self, Builtin::image_speed, 0.25);
    // Starts invisible; Step then adds 0.1 a step until alpha reaches 1.
    qwv2::props::set_image_alpha(self, 0);
    if (GMLInstance* tint = first_instance(ObjectId::objScreenTintEffect)) set(tint, VariableId::tint, 1);
}

void objSetPieceTarget_Step(GMLInstance* self, GMLInstance*)
{
    using namespace charging_target;
    const double alpha = get(self, Builtin::image_alpha);
    if (alpha < 1) qwv2::props::set_image_alpha(self, alpha + kFadeIn);
    // One touch by any member is enough, and the code below then kills the whole family, not just
    // the member that was touched.
    if (!player_exists() || !place_meeting_at(self, x_of(self), y_of(self), ObjectId::objPlayerParent)) return;
    // The members are gathered first because the loop below creates and destroys instances, which
    // should not happen while the family is being walked.
    std::vector<GMLInstance*> family;
    with_object(ObjectId::objPlayerParent, [&](GMLInstance* member) { family.push_back(member); });
    for (GMLInstance* member : family) {
        // The angle is measured from the first target in the room, which need not be this one if
        // there are several. The body faces and flies directly away from it.
        GMLInstance* first = first_instance(ObjectId::objSetPieceTarget);
        const double angle = gml::point_direction(x_of(first), y_of(first), x_of(member), y_of(member));
        const double id = create(x_of(member), y_of(member), ObjectId::objDeadBody);
        set(member, VariableId::spawned, id);
        if (GMLInstance* body = instance_of(id)) {
            set(body, Builtin::sprite_index, kBodySprite);
            set(body, Builtin::image_angle, angle);
            set(body, Builtin::direction, angle);
            set(body, Builtin::speed, 2.5);
            qwv2::props::set_friction(body, 0.25);
        }
        for (SoundId sound : {SoundId::sound_17, SoundId::sound_103, SoundId::sound_13, SoundId::sndImpact})
            play_sound(ToIndex(sound));
        spawn_hit_particles(x_of(member), y_of(member), member);
        spawn_hit_particles(x_of(member), y_of(member), member);
        // Destroyed last, since the body, the particles and the spawned slot above still use the
        // member.
        gml::instance_destroy(member);
    }
}

void objSetPieceTarget_Shot(GMLInstance* self, GMLInstance*)
{
    using namespace charging_target;
    // The place is kept for the corpse here and for the radial burst at the end.
    const double x = x_of(self);
    const double y = y_of(self);
    const double corpse = create(x, y, ObjectId::objEnemyCorpse);
    set(self, VariableId::spawned, corpse);
    if (GMLInstance* c = instance_of(corpse)) {
        set(c, VariableId::corpse_placed, 1);
        set(c, Builtin::sprite_index, kCorpseSprite);
    }
    for (int n = 0; n < kFlungSets; ++n) {
        if (GMLInstance* scrap = fling(self, ObjectId::objWreckPiece)) {
            qwv2::props::set_friction(scrap, 0.1);
            set(scrap, Builtin::sprite_index, kScrapSprite);
            set(scrap, Builtin::image_angle, gml::random_real(360));
            set(scrap, Builtin::image_index, gml::random_real(100));
            // The burst appears where the scrap starts, not at the target's middle.
            spawn_hit_particles(x_of(scrap), y_of(scrap), self);
        }
        fling(self, ObjectId::objGorePiece);
        fling(self, ObjectId::objSetPieceHitDebris);
    }
    named_pieces(self);
    // State 0 stops further wall choices and starts the controller's countdown to the level's end.
    if (GMLInstance* chase = first_instance(ObjectId::objChaseController)) set(chase, VariableId::state, 0);
    with_object(ObjectId::objSideCurtain, [](GMLInstance* curtain) { gml::instance_destroy(curtain); });
    Value ignored;
    spawn_radial_eight(ignored.out(), self, self, Value(x), Value(y));
    play_sound(ToIndex(SoundId::sound_101));
    // The target goes last because the flung pieces, the named pieces and the burst all take it as
    // their source.
    gml::instance_destroy(self);
}
