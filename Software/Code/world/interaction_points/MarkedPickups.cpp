/*
 * Draws the marked items and carries out their takes, steered by two instance variables: state
 * opens the marker and most of the takes, and dir is the phase of the bob. The create functions
 * write 0 to both, the enemy check raises state to 1, and from then on the draw adds the marker
 * and the takes that ask enabled() go on to their reach test. The sprite pickup looks at state in
 * neither its draw nor its take. A completed take destroys the item, except for the slide-away
 * pickup, which sets itself moving and arms alarm 0 instead.
 */
#include "Software/Code/world/interaction_points/MarkedPickups.h"

#include <vector>

#include "Software/Code/base/InstanceEffects.h"
#include "Software/Code/kit/characters/PlayerExists.h"
#include "Software/Code/kit/characters/PlayerReach.h"
#include "Software/Code/kit/characters/RoomClear.h"
#include "Software/Code/kit/draw/MarkerBob.h"
#include "Software/Code/state/tables/WeaponDropTable.h"
#include "catalogue/Globals.h"
#include "catalogue/InstanceVariables.h"
#include "catalogue/Objects.h"
#include "catalogue/Resources.h"
#include "runekiln/lib/builtins/MathBuiltins.h"
#include "runekiln/lib/builtins/RandomBuiltins.h"
#include "runekiln/lib/object/InstanceBuiltins.h"
#include "runekiln/lib/script/ScriptAccess.h"

namespace {

using namespace gml::script;
using namespace qwv2::catalogue;
using gml::GMLInstance;
using qwv2::characters::MaskTest;
using qwv2::draw::Swing;

constexpr int32_t kMarkedTakeSound = ToIndex(SoundId::sndFinalCue);
constexpr double kMarkedMarkerStep = 6;
constexpr double kMarkedMarkerOffset = 18;
constexpr double kCharacterReach = 64;

// Here a state other than 0 counts as enabled, while draw_marked wants one above 0. The two agree
// as long as state holds only 0 or 1, so a negative state would allow the take without showing the
// marker.
bool enabled(GMLInstance* self) { return get(self, VariableId::state) != 0.0; }

// Shadow at the item's place, the body a pixel above it, rising and sinking
// by a pixel as the phase runs.
void draw_lifted_bobbing(GMLInstance* self)
{
    qwv2::props::SpriteDraw shadow = qwv2::props::self_sprite_draw(self);
    shadow.colour = 0;
    shadow.alpha = 0.5;
    qwv2::props::draw_sprite_with(shadow);
    // A fresh copy of the instance's own drawing, since the first one has been turned black and
    // half transparent for the shadow.
    qwv2::props::SpriteDraw body = qwv2::props::self_sprite_draw(self);
    // The phase is halved, so a full bob takes 720 degrees of dir. At dir 0 the body is 1 pixel
    // up, at 180 lengthdir_y(1, 90) gives -1 and it is 2 up, and at 540 it lies level with the
    // shadow. dir is only read here, not advanced.
    body.y += -1 + gml::lengthdir_y(1, get(self, VariableId::dir) * 0.5);
    qwv2::props::draw_sprite_with(body);
}

// The marker's frame, side and swing go together: frame 1 sits 18 pixels below and swings Along,
// frame 2 sits to the right and frame 0 to the left, both swinging Across. A disabled item still
// gets its shadow and body, because the state test comes after them.
void draw_marked(GMLInstance* self, double frame, double dx, double dy, Swing swing)
{
    draw_lifted_bobbing(self);
    if (get(self, VariableId::state) <= 0.0) return;
    qwv2::draw::draw_swinging_marker(self, {.frame = frame,
                                            .x = get(self, Builtin::x) + dx,
                                            .y = get(self, Builtin::y) + dy,
                                            .amplitude = 2,
                                            .swing = swing,
                                            .step = kMarkedMarkerStep});
}

void flash_view()
{
    if (GMLInstance* controller = first_instance(ObjectId::objGameController)) set(controller, VariableId::flash, 1.0);
}

// One loose piece flung upward; the y offset is drawn before the x one.
// Piece A (base speed 1) goes at 1 + random(1), piece B (base 0) at
// random(2).
GMLInstance* fling_piece(GMLInstance* self, double baseSpeed, double friction)
{
    // The piece starts 3 to 5 pixels below the item's origin and up to 2 pixels left of it.
    const double y = get(self, Builtin::y) + 5 - gml::random_real(2);
    const double x = get(self, Builtin::x) - 2 + gml::random_real(2);
    const double piece = create(x, y, ObjectId::objLoosePiece);
    set(self, VariableId::spawned, piece);
    GMLInstance* instance = instance_of(piece);
    // Without an instance the speed, direction and angle draws are skipped too. Callers that go on
    // to write to the piece must test for null.
    if (instance == nullptr) return nullptr;
    set_speed(piece, baseSpeed + gml::random_real(baseSpeed > 0 ? 1 : 2));
    // 70 to 110 degrees, a fan of 20 degrees to either side of straight up.
    set_direction(piece, 70 + gml::random_real(40));
    set_image_angle(piece, gml::random_real(360));
    qwv2::props::set_friction(instance, friction);
    return instance;
}

}  // namespace

void marked_pickup_create(GMLInstance* self, GMLInstance*)
{
    set(self, VariableId::dir, 0.0);
    set(self, VariableId::state, 0.0);
}

void flash_pickup_create(GMLInstance* self, GMLInstance* other)
{
    marked_pickup_create(self, other);
    set(self, Builtin::image_speed, 0.0);
}

void slide_away_pickup_create(GMLInstance* self, GMLInstance* other)
{
    marked_pickup_create(self, other);
    set(self, Builtin::image_angle, gml::random_real(360));
    set(self, Builtin::image_speed, 0.0);
}

void marked_pickup_draw(GMLInstance* self, GMLInstance*) { draw_marked(self, 1, 0, kMarkedMarkerOffset, Swing::Along); }

void slide_away_pickup_draw(GMLInstance* self, GMLInstance*)
{
    draw_marked(self, 2, kMarkedMarkerOffset, 0, Swing::Across);
}

void character_pickup_draw(GMLInstance* self, GMLInstance*)
{
    draw_marked(self, 0, -kMarkedMarkerOffset, 0, Swing::Across);
}

void sprite_pickup_draw(GMLInstance* self, GMLInstance*) { draw_lifted_bobbing(self); }

void marked_pickup_enable_when_clear(GMLInstance* self, GMLInstance*)
{
    // Only 1 is ever written here, so enemies that appear later do not take the enabling back.
    if (qwv2::characters::no_enemies_left()) set(self, VariableId::state, 1.0);
}

void burst_pickup_take(GMLInstance* self, GMLInstance*)
{
    if (!enabled(self) || !qwv2::characters::player_meets(self, MaskTest{1, 1, 0, 24})) return;
    // Each round flings one faster piece and two slower ones, 3 x (1 + 2) = 9 in all. The item
    // must outlive the loop, since fling_piece reads its position and writes spawned on it.
    for (int i = 0; i < 3; ++i) {
        fling_piece(self, 1, 0.1);
        for (int b = 0; b < 2; ++b) {
            GMLInstance* piece = fling_piece(self, 0, 0.15);
            if (piece != nullptr) set(piece, Builtin::image_index, 1 + gml::random_real(1));
        }
    }
    if (GMLInstance* player = qwv2::characters::first_player())
        set(player, Builtin::sprite_index, ToIndex(SpriteId::sprite_1392));
    set_global(GlobalSlot::objective_done, 1.0);
    gml::instance_destroy(self);
}

void keys_pickup_take(GMLInstance* self, GMLInstance*)
{
    if (!enabled(self) || !qwv2::characters::player_meets(self, MaskTest{4, 4, 0, 0})) return;
    play_sound(kMarkedTakeSound);
    gml::instance_destroy(self);
}

void character_pickup_take(GMLInstance* self, GMLInstance*)
{
    if (!enabled(self) || !player_exists()) return;
    // Taken by distance, within 64, rather than by the mask overlap the other takes use.
    if (qwv2::characters::player_within(self, kCharacterReach) == nullptr) return;
    play_sound(kMarkedTakeSound);
    // The characters as they are now: the changed ones made here are not
    // visited again.
    std::vector<GMLInstance*> characters;
    with_object(ObjectId::objPlayerParent, [&](GMLInstance* character) { characters.push_back(character); });
    for (GMLInstance* character : characters) {
        // The items and the replacement both work from the old character, so it is destroyed last.
        spawn_items_for_sprite(character);
        create(get(character, Builtin::x), get(character, Builtin::y), ObjectId::objChangedCharacter);
        gml::instance_destroy(character);
    }
    flash_view();
    gml::instance_destroy(self);
}

void flash_pickup_take(GMLInstance* self, GMLInstance*)
{
    if (!enabled(self) || !qwv2::characters::player_meets(self, MaskTest{})) return;
    play_sound(kMarkedTakeSound);
    if (GMLInstance* player = qwv2::characters::first_player())
        set(player, Builtin::sprite_index, ToIndex(SpriteId::sprite_2788));
    gml::instance_destroy(self);
    // Works on the controller alone, so it does not need the item that was just destroyed. With no
    // controller in the room there is simply no flash.
    flash_view();
}

void slide_away_pickup_take(GMLInstance* self, GMLInstance*)
{
    if (!enabled(self) || !qwv2::characters::player_meets(self, MaskTest{})) return;
    GMLInstance* player = qwv2::characters::first_player();
    // The speed doubles as the mark of a take already under way: once the item slides, further
    // presses end here. A player who is already held by something else cannot take it either.
    if (get(self, Builtin::speed) != 0.0 || player == nullptr || get(player, VariableId::in_control) != 1.0) return;
    // At 2 pixels a step to the left, the item covers about 20 pixels in the 10 steps before alarm
    // 0 fires. The player loses control at the same time and is turned to 270, facing down.
    qwv2::props::set_hspeed(self, -2);
    qwv2::props::set_alarm(self, 0, 10);
    set(player, VariableId::in_control, 0.0);
    set(player, VariableId::face_cursor, 0.0);
    set(player, VariableId::dir, 270.0);
    set(player, VariableId::flip, 1.0);
    set(player, Builtin::sprite_index, ToIndex(SpriteId::sprite_2789));
    set(player, VariableId::legs_frame, 0.0);
}

void sprite_pickup_take(GMLInstance* self, GMLInstance*)
{
    if (!qwv2::characters::player_meets(self, MaskTest{1, 1, -16, 0})) return;
    play_sound(kMarkedTakeSound);
    gml::instance_destroy(self);
    if (GMLInstance* player = qwv2::characters::first_player()) {
        set(player, Builtin::sprite_index, ToIndex(SpriteId::sprite_2752));
        set(player, Builtin::image_index, 0.0);
    }
}
