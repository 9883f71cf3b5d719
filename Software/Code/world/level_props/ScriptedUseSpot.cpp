/*
 * Runs a use scene in which a dialogue and a character pose go on side by side. The press starts
 * both: it raises talk_stage from 0, opens part 0, poses the players and hides the prop. The step
 * then opens a further part whenever no dialogue controller exists, and separately advances the
 * pose, whose end brings the prop back with fragments. The two may finish in either order, and
 * control returns only when the talk is over and the character shows the sprite that follows the
 * pose.
 */
#include "Software/Code/world/level_props/ScriptedUseSpot.h"

#include "Software/Code/base/InstanceEffects.h"
#include "Software/Code/kit/draw/DrawMarkerSprite.h"
#include "Software/Code/scenes/dialogue/DialogueStart.h"
#include "catalogue/Globals.h"
#include "catalogue/InstanceVariables.h"
#include "catalogue/Objects.h"
#include "catalogue/Resources.h"
#include "runekiln/lib/builtins/MathBuiltins.h"
#include "runekiln/lib/builtins/RandomBuiltins.h"
#include "runekiln/lib/script/ScriptAccess.h"

namespace {

using namespace gml::script;
using namespace qwv2::catalogue;
using gml::GMLInstance;

// The marker and the touch test both lie this far left of the spot; only the marker sways.
constexpr double kUseSpotStand = 40;
constexpr double kUseSpotSway = 2;
constexpr double kUseSpotSwayStep = 4;
// The press opens part 0 and the step opens 1, 2 and 3, each raising the stage by one. Stage 4
// therefore means that the last part has been started.
constexpr double kUseSpotLastPart = 4;
constexpr double kUsePoseStep = 0.2;
// At 0.2 a step from frame 0 the pose lasts about 105 steps.
constexpr double kUsePoseDone = 21;
constexpr double kUsePose = ToIndex(SpriteId::sprite_1382);
constexpr double kAfterUse = ToIndex(SpriteId::sprPreviewInspector);

double talk_stage(GMLInstance* self) { return get(self, VariableId::talk_stage); }

void start_use_spot_talk(GMLInstance* self, GMLInstance* other, double part)
{
    Value key(part), ignored;
    dialogue_start(ignored.out(), self, other, key.get());
}

// One fragment 861 at a random point by the first prop (y offset drawn
// before x); its id goes to the character.
GMLInstance* throw_fragment(GMLInstance* character, double x, double y)
{
    const double up = gml::random_real(2);
    const double right = gml::random_real(2);
    // With both draws between 0 and 2, the fragment lands up to 2 pixels right of and above the
    // given point. The character's new_inst is overwritten each time, so it ends up naming the
    // last fragment.
    const double made = create(x + right, y - up, ObjectId::objPropFragment);
    set(character, VariableId::new_inst, made);
    return instance_of(made);
}

// The prop back on its second frame sliding right, and the six fragments:
// two fast ones, four slower on frame 1, all from the first prop.
void prop_comes_back(GMLInstance* character)
{
    // All the props reappear and slide, at speed 1 with friction 0.15, which brings them to rest
    // within seven steps. The fragments come from the first one only.
    with_object(ObjectId::objUseSpotProp, [](GMLInstance* prop) {
        set(prop, Builtin::visible, 1.0);
        qwv2::props::set_hspeed(prop, 1.0);
        qwv2::props::set_friction(prop, 0.15);
        set(prop, Builtin::image_index, 1.0);
    });
    GMLInstance* prop = first_instance(ObjectId::objUseSpotProp);
    if (prop == nullptr) return;
    // The corner of the small area the fragments start in: for a prop at (100, 50) it is (98, 45),
    // and the random offsets spread them over x 98 to 100 and y 43 to 45.
    const double x = get(prop, Builtin::x) - 2, y = get(prop, Builtin::y) - 5;
    for (int i = 0; i < 2; ++i) {
        GMLInstance* piece = throw_fragment(character, x, y);
        if (piece == nullptr) continue;
        set(piece, Builtin::speed, gml::random_real(1) + 1);
        set(piece, Builtin::direction, gml::random_real(40) - 20);
        set(piece, Builtin::image_angle, gml::random_real(360));
        qwv2::props::set_friction(piece, 0.1);
    }
    // Speed, direction, angle and frame each take their own random draw, in that order; reordering
    // them changes the outcome for a given seed. The frame lies between 1 and 2, so its whole part
    // is 1.
    for (int i = 0; i < 4; ++i) {
        GMLInstance* piece = throw_fragment(character, x, y);
        if (piece == nullptr) continue;
        set(piece, Builtin::speed, gml::random_real(2));
        set(piece, Builtin::direction, -20 + gml::random_real(40));
        set(piece, Builtin::image_angle, gml::random_real(360));
        qwv2::props::set_friction(piece, 0.15);
        set(piece, Builtin::image_index, 1 + gml::random_real(1));
    }
}

}  // namespace

void use_spot_draw(GMLInstance* self, GMLInstance*)
{
    qwv2::props::draw_sprite_with_shadow(qwv2::props::self_sprite_draw(self));
    if (talk_stage(self) != 0.0) return;
    const double dir = get(self, VariableId::dir);
    // The sway is the horizontal part of a 2 pixel arm whose angle grows by 4 at each draw, so a
    // full swing takes 90 draws. The angle can grow past 360 without harm, as only its cosine
    // counts.
    draw_marker_sprite(0, get(self, Builtin::x) - kUseSpotStand + gml::lengthdir_x(kUseSpotSway, dir),
                       get(self, Builtin::y), 0);
    set(self, VariableId::dir, dir + kUseSpotSwayStep);
}

void use_spot_left_press(GMLInstance* self, GMLInstance* other)
{
    // Any stage but 0 means the scene has begun, so a second press can neither restart the talk
    // nor reset the pose.
    if (talk_stage(self) != 0.0) return;
    if (!place_meeting_at(self, get(self, Builtin::x) - kUseSpotStand, get(self, Builtin::y),
                          ObjectId::objPlayerParent))
        return;
    set(self, VariableId::talk_stage, 1.0);
    start_use_spot_talk(self, other, 0);
    GMLInstance* spot = first_instance(ObjectId::objScriptedUseSpot);
    // The position is read once, outside the loop, and each player is turned toward that same
    // point from where it stands.
    const double sx = get(spot, Builtin::x), sy = get(spot, Builtin::y);
    with_object(ObjectId::objPlayerParent, [sx, sy](GMLInstance* player) {
        set(player, VariableId::active, 0.0);
        set(player, Builtin::sprite_index, kUsePose);
        set(player, Builtin::image_index, 0.0);
        set(player, Builtin::image_speed, 0.0);
        set(player, VariableId::dir, gml::point_direction(get(player, Builtin::x), get(player, Builtin::y), sx, sy));
    });
    with_object(ObjectId::objUseSpotProp, [](GMLInstance* prop) { set(prop, Builtin::visible, 0.0); });
}

void use_spot_step(GMLInstance* self, GMLInstance* other)
{
    const double stage = talk_stage(self);
    // Stage 0 is left to the press. After it, an absent dialogue controller is the sign that the
    // previous part has closed.
    if (stage > 0 && !exists(ObjectId::objDialogueController)) {
        if (stage < kUseSpotLastPart) {
            start_use_spot_talk(self, other, stage);
            set(self, VariableId::talk_stage, stage + 1);
        } else {
            // The stage stays at 4, so this branch comes round again in later steps. That is how
            // control still returns when the talk ends before the pose: the sprite test fails
            // until the pose is over and then passes.
            GMLInstance* player = first_instance(ObjectId::objPlayerParent);
            if (player != nullptr && get(player, Builtin::sprite_index) == kAfterUse)
                set(player, VariableId::active, 1.0);
            set_global(GlobalSlot::sequence_done, 1.0);
        }
    }
    with_object(ObjectId::objPlayerCharacterB, [](GMLInstance* character) {
        // Only the use pose is advanced. Its last step replaces the sprite, so this test then
        // fails and the prop and fragments come back once for each pose.
        if (get(character, Builtin::sprite_index) != kUsePose) return;
        set(character, Builtin::image_speed, 0.0);
        const double frame = get(character, Builtin::image_index);
        if (frame < kUsePoseDone) {
            set(character, Builtin::image_index, frame + kUsePoseStep);
            return;
        }
        set(character, Builtin::sprite_index, kAfterUse);
        prop_comes_back(character);
    });
}
