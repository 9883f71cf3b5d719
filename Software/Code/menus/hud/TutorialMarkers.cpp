/*
 * Works out which objects deserve a pointing arrow and then draws the arrows, in two separate
 * steps. tutorial_markers picks the rules by the current room and collects positions in a list
 * from which instances exist at that moment, so nothing is remembered between frames.
 * tutorial_markers_draw walks that list in order, and later entries lie over earlier ones. The
 * rules within a room are mostly independent, so several arrows can show at once.
 */
#include "Software/Code/menus/hud/TutorialMarkers.h"

#include "Software/Code/kit/draw/DrawMarkerSprite.h"
#include "Software/Code/menus/hud/HudDrawing.h"
#include "catalogue/Globals.h"
#include "catalogue/InstanceVariables.h"
#include "catalogue/Objects.h"
#include "catalogue/Resources.h"
#include "runekiln/lib/builtins/MathBuiltins.h"

namespace {

using namespace gml::script;
using namespace qwv2::catalogue;
using qwv2::hud::TutorialMarker;

constexpr double kMarkerSprite = ToIndex(SpriteId::sprInteractPreviewMarker);
constexpr double kMarkAbove = 3;
constexpr double kMarkBelow = 1;
constexpr double kMarkRight = 2;

double marker_x(GMLInstance* i) { return get(i, Builtin::x); }
double marker_y(GMLInstance* i) { return get(i, Builtin::y); }

// The bob b is added along the arrow's own direction: to y for arrows above or below, to x for
// those at the side. For an enemy at y 200 and b = 1 the arrow sits at 177.
void markers_room_2(std::vector<TutorialMarker>& out, double b)
{
    if (GMLInstance* enemy = first_instance(ObjectId::objPracticeEnemy))
        out.push_back({kMarkAbove, marker_x(enemy), marker_y(enemy) - 24 + b, false});
    if (GMLInstance* downed = first_instance(ObjectId::objEnemyDownedVariant))
        out.push_back({kMarkRight, marker_x(downed) + 24 + b, marker_y(downed), false});
    // The weapon gets its arrow only once neither the practice enemy nor its downed variant is
    // left and the player object with the use key exists.
    if (qwv2::hud::hud_instance_count(ObjectId::objEnemyDownedVariant) +
                qwv2::hud::hud_instance_count(ObjectId::objPracticeEnemy) ==
            0 &&
        exists(ObjectId::objPlayerWithUseKey))
        if (GMLInstance* weapon = first_instance(ObjectId::objPracticeWeapon))
            out.push_back({kMarkBelow, marker_x(weapon), marker_y(weapon) + 16 + b, false});
    // From the second corpse on, the arrows go to each remaining enemy and each downed one, not
    // just to the first found.
    if (qwv2::hud::hud_instance_count(ObjectId::objEnemyCorpse) > 1) {
        with_object(ObjectId::objEnemyParent, [&out, b](GMLInstance* enemy) {
            out.push_back({kMarkAbove, marker_x(enemy), marker_y(enemy) - 24 + b, false});
        });
        with_object(ObjectId::objEnemyDowned, [&out, b](GMLInstance* downed) {
            out.push_back({kMarkBelow, marker_x(downed), marker_y(downed) - 24 + b, false});
        });
    }
}

void markers_room_8(std::vector<TutorialMarker>& out, double b)
{
    // Looked up once because both its presence and its absence decide something: present, it is
    // marked itself unless the scene character exists; absent, the practice target may be marked.
    GMLInstance* interact = first_instance(ObjectId::objInteractTarget);
    if (interact != nullptr && !exists(ObjectId::objScenePlayerCharacter))
        out.push_back({kMarkAbove, marker_x(interact), marker_y(interact) - 24 + b, true});
    if (interact == nullptr)
        if (GMLInstance* target = first_instance(ObjectId::objPracticeTarget))
            out.push_back({kMarkBelow, marker_x(target), marker_y(target) + 24 + b, false});
    // Independent of the rules above, so the spawner's arrow can appear together with one of
    // theirs.
    if (qwv2::hud::hud_instance_count(ObjectId::objEnemyParent) == 0)
        if (GMLInstance* spawner = first_instance(ObjectId::objScriptedSpawnerB))
            out.push_back({kMarkAbove, marker_x(spawner), marker_y(spawner) - 24 + b, false});
}

// Serves both character choice rooms. The null test must come first, as trigger_mode is read from
// the card itself; any mode other than 0 hides the arrow.
void markers_act_card(std::vector<TutorialMarker>& out, double b)
{
    GMLInstance* card = first_instance(ObjectId::objClimaxScene);
    if (card != nullptr && get(card, VariableId::trigger_mode) == 0)
        out.push_back({kMarkRight, marker_x(card) + 24 + b, marker_y(card), false});
}

// Without an opening actor there is nothing to point at.
void markers_room_15(std::vector<TutorialMarker>& out, double b)
{
    // The arrow stays away while a dialogue controller exists.
    if (exists(ObjectId::objDialogueController)) return;
    if (GMLInstance* actor = first_instance(ObjectId::objSceneOpeningActor))
        out.push_back({kMarkRight, marker_x(actor) + 35 + b, marker_y(actor), false});
}

}  // namespace

namespace qwv2::hud {

std::vector<TutorialMarker> tutorial_markers()
{
    std::vector<TutorialMarker> out;
    // Swings between -1 and 1 pixel. At 8 degrees for each unit of wave, one full bob takes 45
    // units; all markers share it and move in step.
    const double b = gml::lengthdir_x(1, global_number(GlobalSlot::wave) * 8);
    const int32_t room = current_room();
    if (room == ToIndex(RoomId::room_2)) markers_room_2(out, b);
    if (room == ToIndex(RoomId::room_8)) markers_room_8(out, b);
    if (room == ToIndex(RoomId::rmCharacterChoiceA) || room == ToIndex(RoomId::rmCharacterChoiceB))
        markers_act_card(out, b);
    if (room == ToIndex(RoomId::rmFirstLevelEntryRoom)) markers_room_15(out, b);
    return out;
}

}  // namespace qwv2::hud

gml::GMLValue* tutorial_markers_draw(gml::GMLValue* result, gml::GMLInstance* self, gml::GMLInstance* other)
{
    for (const TutorialMarker& m : qwv2::hud::tutorial_markers()) {
        // Of the rules above, only the interact target's marker in room 8 sets turned; the rest
        // take the plain sprite path.
        if (m.turned) {
            draw_marker_sprite(m.frame, m.x, m.y, 0.0);
        } else {
            qwv2::hud::hud_sprite(kMarkerSprite, m.frame, m.x, m.y);
        }
    }
    return gml::value_init_real(result, 0.0);
}
