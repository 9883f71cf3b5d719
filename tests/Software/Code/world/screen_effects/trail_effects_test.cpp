// The trail effects and their paint list on bare instances: the hue
// counter's wrap, the zoom rules in their order (a zoom of exactly 0
// included, the ending's room with and without a player), surfaces made
// again after a loss and freed at room end over ten visits, the room
// trail's one black start; the list's rainbow, hidden corpses, the common
// kind's sprite, the glowing actors' overlays and petals (none, and more
// than the arrays hold); the tether's 22-pixel links, its fixed counts 0
// and 1 and an actor standing on its anchor.
#include <gtest/gtest.h>

#include <vector>

#include "ScreenEffectsWorld.h"
#include "Software/Code/world/screen_effects/TetherPainter.h"
#include "runekiln/lib/graphics/SurfaceBuiltins.h"

namespace trailstest {
namespace {

using namespace effectstest;
using namespace gml::script;

// Runs the trail effects' step, draw and room-end events by hand on instances in test rooms and
// reads back the variables they leave. The trail's step also runs the paint list, so the tests of
// painted objects put those objects in the room, step the trail once and look at what it changed
// in them. The two tether tests make no trail and call the painter script directly. Surfaces are
// made by the create event and freed by the room-end event, so a test performs room end before its
// trail is cleared.
class TrailEffects : public ScreenEffectsWorld {
protected:
    // An ordinary room and the one the tests treat as the ending's; EnterRoom moves between them,
    // and both are needed since the effects choose some rules by room.
    std::vector<int32_t> Rooms() override { return {ToIndex(RoomId::room_2), ToIndex(RoomId::rmCreditsRoom)}; }
    // Clears the objects before the base class takes the world down, as Clear needs that world.
    // The list may name an object several times, or one a test has already cleared, so Clear has
    // to cope with a kind that has no instance left.
    void TearDown() override
    {
        for (ObjectId o : made_) Clear(o);
        ScreenEffectsWorld::TearDown();
    }
    gml::GMLInstance* Make(ObjectId object, double x = 0, double y = 0)
    {
        made_.push_back(object);
        return Create(object, x, y);
    }
    // Performs the normal step of this one instance and of no other object, then ends the command
    // frame by hand. A change seen in another object after this call therefore comes from the
    // trail's step.
    static void Step(gml::GMLInstance* self)
    {
        Perform(self, gml::kEventStep, gml::kStepNormal);
        gml::RunekilnGraphics::Instance()->EndCommandFrame();
    }
    static void Draw(gml::GMLInstance* self)
    {
        Perform(self, gml::kEventDraw, 0);
        gml::RunekilnGraphics::Instance()->EndCommandFrame();
    }
    // Compares all four blend factors with the set the tests take as normal. A painter that
    // switches the blend and does not put it back would change how everything after it is drawn.
    static bool BlendNormal()
    {
        int32_t factors[4];
        gml::get_blend_factors(factors);
        return factors[0] == 8 && factors[1] == 9 && factors[2] == 8 && factors[3] == 9;
    }
    // Passes no self and no other, so the script has to find the actors and their anchor for
    // itself; its return value is dropped.
    static void PaintTether()
    {
        Value ignored;
        paint_tether_set_piece_room(ignored.out(), nullptr, nullptr);
        gml::RunekilnGraphics::Instance()->EndCommandFrame();
    }
    // Holds object kinds, not instances, in the order made. It is not emptied between cases, so in
    // a loop it grows and repeats itself.
    std::vector<ObjectId> made_;
};

// Starting at 254 puts both sides of the limit within two steps: 254 goes to 255, which must still
// be kept, and 255 goes to 0. A wrap one value early fails the first check, one value late the
// second.
TEST_F(TrailEffects, TheHueCounterWrapsFrom255To0)
{
    gml::GMLInstance* trail = Make(ObjectId::objTrailEffect);
    set(trail, VariableId::hue_counter, 254);
    Step(trail);
    EXPECT_EQ(Own(trail, VariableId::hue_counter), 255);
    Step(trail);
    EXPECT_EQ(Own(trail, VariableId::hue_counter), 0);
}

// The rules are tried from weakest to strongest, and a case may satisfy several at once so that
// their order shows. In the sixth, the activated hazard alone would give -8, yet the ending's room
// wins with -1.5.
TEST_F(TrailEffects, TheZoomFollowsTheLastRuleThatHolds)
{
    struct Case {
        const char* name;
        bool hazard;
        double activated, glow;
        bool setPiece;
        double stage, xscale;
        bool endingRoom, player;
        // Read only when player is true; the 0 in the other rows is a filler.
        double playerY;
        // The two effects differ only while the default wave holds, 0.15 against -0.5; in the
        // other cases both take the same zoom. The fourth case expects 0 although the hazard alone
        // gives -8, so code that took 0 for "no zoom chosen" would fail there.
        double screenZoom, roomZoom;
    } const cases[] = {
        {"the default wave", false, 0, 0, false, 0, 1, false, false, 0, 0.25 - 0.1, 0.25 - 0.75},
        {"a hazard not yet activated", true, 0, 2, false, 0, 1, false, false, 0, 0.15, -0.5},
        {"an activated hazard", true, 1, 2, false, 0, 1, false, false, 0, -8, -8},
        {"the set piece shaking at exactly zero", true, 1, 2, true, 2, 1.1875, false, false, 0, 0, 0},
        {"the set piece before its last stage", false, 0, 0, true, 1, 1.5, false, false, 0, 0.15, -0.5},
        {"the ending's room, the player high up", true, 1, 2, true, 2, 1.5, true, true, kH - 128 - 100, -1.5, -1.5},
        {"the ending's room, the player low", false, 0, 0, false, 0, 1, true, true, kH - 100, -0.5, -0.5},
        {"the ending's room without a player", false, 0, 0, false, 0, 1, true, false, 0, -0.5, -0.5},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EnterRoom(c.endingRoom ? RoomId::rmCreditsRoom : RoomId::room_2);
        if (c.hazard) {
            gml::GMLInstance* hazard = Make(ObjectId::objChargingHazard);
            set(hazard, VariableId::activated, c.activated);
            set(hazard, VariableId::glow_strength, c.glow);
        }
        // Stage 1 with a scale of 1.5 is expected to leave the default wave, while stage 2 with
        // 1.1875 overrides the hazard, so the scale alone does not start the shaking.
        if (c.setPiece) {
            gml::GMLInstance* setPiece = Make(ObjectId::objSetPieceController);
            set(setPiece, VariableId::stage, c.stage);
            set(setPiece, Builtin::image_xscale, c.xscale);
        }
        if (c.player) Make(ObjectId::objPlayerBaseVariant, 100, c.playerY);
        // Both effects are made after the room is entered, as the create event already depends on
        // the room, and after the hazard, set piece and player, so that their first step finds
        // them.
        gml::GMLInstance* screen = Make(ObjectId::objTrailEffect);
        gml::GMLInstance* room = Make(ObjectId::objRoomTrailEffect);
        Step(screen);
        Step(room);
        // Compared within a few units of the last place, since a difference such as 0.25 - 0.1 has
        // no exact binary form.
        EXPECT_DOUBLE_EQ(Own(screen, VariableId::zoom_amount), c.screenZoom);
        EXPECT_DOUBLE_EQ(Own(room, VariableId::zoom_amount), c.roomZoom);
        EXPECT_EQ(Own(screen, VariableId::alt_room_flag), c.endingRoom ? 1 : 0) << "no erosion in the ending's room";
        EXPECT_EQ(Own(room, VariableId::clear_pending), 0);
        EXPECT_TRUE(BlendNormal());
        // Room end frees the surfaces, so it must run while the two instances still exist.
        for (gml::GMLInstance* trail : {screen, room}) Perform(trail, gml::kEventOther, gml::kOtherRoomEnd);
        // Nothing of one case may reach the next: the activated hazard of the fourth would turn
        // the fifth's 0.15 into -8. Flushing the destroy queue makes the removal take effect
        // before the next room is entered.
        for (ObjectId o : made_) Clear(o);
        gml::InstanceManager::Instance()->FlushDestroyQueue();
    }
}

// For each effect, ten visits record two surfaces each and the first visit one more for the
// surface made again, 21 ids in all. They are checked together at the end, so a leak in any visit
// shows as an id still live.
TEST_F(TrailEffects, LostSurfacesAreMadeAgainAndEveryVisitFreesItsOwn)
{
    for (ObjectId object : {ObjectId::objTrailEffect, ObjectId::objRoomTrailEffect}) {
        SCOPED_TRACE(ToIndex(object));
        std::vector<double> made;
        for (int visit = 0; visit < 10; ++visit) {
            gml::GMLInstance* trail = Make(object);
            for (VariableId v : {VariableId::trail_surface, VariableId::trail_copy_surface}) {
                // Checked before any step, so it is the create event that must have made both
                // surfaces.
                ASSERT_TRUE(Live(Own(trail, v)));
                made.push_back(Own(trail, v));
            }
            if (visit == 0) {
                // Frees the surface without telling the effect, whose variable still holds the
                // dead id. The draw has to come before the step, since the step makes a new
                // surface and would hide a draw that uses the dead one.
                gml::surface_free(Variable(trail, VariableId::trail_surface));
                Draw(trail);  // a lost picture is not drawn
                Step(trail);
                EXPECT_TRUE(Live(Own(trail, VariableId::trail_surface))) << "made again by the step";
                // The replacement gets its own entry, because room end must free it and not the id
                // that was lost.
                made.push_back(Own(trail, VariableId::trail_surface));
            }
            Step(trail);
            Draw(trail);
            Perform(trail, gml::kEventOther, gml::kOtherRoomEnd);
            // The variables are reset as well as the surfaces freed; an old id left here could
            // later name a surface that belongs to something else.
            EXPECT_EQ(Own(trail, VariableId::trail_surface), -1234);
            EXPECT_EQ(Own(trail, VariableId::trail_copy_surface), -1234);
            Clear(object);
            gml::InstanceManager::Instance()->FlushDestroyQueue();
        }
        for (double surface : made) EXPECT_FALSE(Live(surface)) << surface;
    }
}

TEST_F(TrailEffects, TheRoomTrailStartsFromBlackOutsideTheEndingsRoomOnly)
{
    for (RoomId roomId : {RoomId::room_2, RoomId::rmCreditsRoom}) {
        EnterRoom(roomId);
        gml::GMLInstance* trail = Make(ObjectId::objRoomTrailEffect);
        // Read straight after the create event, because the first step sets the flag back to 0 and
        // the two rooms would then look alike.
        EXPECT_EQ(Own(trail, VariableId::clear_pending), roomId == RoomId::room_2 ? 1 : 0);
        EXPECT_EQ(Size(gml::surface_get_width, Own(trail, VariableId::trail_surface)), kW) << "room sized";
        Step(trail);
        EXPECT_EQ(Own(trail, VariableId::clear_pending), 0);
        Perform(trail, gml::kEventOther, gml::kOtherRoomEnd);
        Clear(ObjectId::objRoomTrailEffect);
        gml::InstanceManager::Instance()->FlushDestroyQueue();
    }
}

// One step of the trail must do the work of all four painted objects, none of which is stepped or
// drawn by the test itself.
TEST_F(TrailEffects, ThePaintListKeepsItsObjectsGoing)
{
    gml::GMLInstance* scene = Make(ObjectId::objLightWallExitScene);
    gml::GMLInstance* corpse = Make(ObjectId::objEnemyCorpse, 50, 50);
    gml::GMLInstance* common = Make(ObjectId::objEnemyCommonKind, 80, 80);
    set(common, Builtin::speed, 3);
    gml::GMLInstance* fat = Make(ObjectId::objFatOnPath, 90, 90);
    set(fat, Builtin::direction, 135);
    gml::GMLInstance* trail = Make(ObjectId::objTrailEffect);
    Step(trail);
    // The rainbow's loop leaves its last column behind in the scene's variables, so index 7 and
    // its colour show that the loop ran to its end. Magenta has equal red and blue bytes, so this
    // check cannot tell their order.
    EXPECT_EQ(Own(scene, VariableId::column_index), 7);
    EXPECT_EQ(Own(scene, VariableId::column_colour), 0xFF00FF) << "the last column's magenta";
    EXPECT_EQ(Own(scene, VariableId::wave_phase), 4);
    EXPECT_EQ(get(corpse, Builtin::visible), 0) << "seen only through the trail";
    EXPECT_EQ(get(common, Builtin::sprite_index), ToIndex(SpriteId::sprite_1768)) << "no ending, whatever the speed";
    EXPECT_EQ(Own(fat, VariableId::layer_angle), 135);
    EXPECT_TRUE(BlendNormal());
    Perform(trail, gml::kEventOther, gml::kOtherRoomEnd);
}

// The two bodies with an overlay use the sprite numbered one above their own, 2046 with 2047 and
// 2056 with 2057. The third gets -1234, and its hues must then stand still while the timers go on.
TEST_F(TrailEffects, TheTintedPlayerHasAnOverlayOnlyOnItsTwoBodies)
{
    struct Case {
        SpriteId body;
        double overlay;
    } const cases[] = {
        {SpriteId::sprite_2046, ToIndex(SpriteId::sprite_2047)},
        {SpriteId::sprite_2056, ToIndex(SpriteId::sprite_2057)},
        {SpriteId::sprite_2060, -1234},
    };
    gml::GMLInstance* trail = Make(ObjectId::objTrailEffect);
    for (const Case& c : cases) {
        SCOPED_TRACE(ToIndex(c.body));
        gml::GMLInstance* player = Make(ObjectId::objPlayerTinted, 100, 100);
        set(player, Builtin::sprite_index, ToIndex(c.body));
        set(player, VariableId::overlay_hue_a, 252);
        set(player, VariableId::overlay_hue_b, 128);
        set(player, VariableId::attack_cooldown, 2);
        set(player, VariableId::action_timer, 3);
        Step(trail);
        EXPECT_EQ(Own(player, VariableId::overlay_sprite), c.overlay);
        // The marker -1234 is negative, so the sign tells whether an overlay is expected. Hue b
        // goes from 128 to 135, seven up; the same seven on 252 would give 259, and the expected 0
        // means a restart at zero, not a remainder of 3.
        EXPECT_EQ(Own(player, VariableId::overlay_hue_a), c.overlay > 0 ? 0 : 252);
        EXPECT_EQ(Own(player, VariableId::overlay_hue_b), c.overlay > 0 ? 135 : 128);
        EXPECT_EQ(Own(player, VariableId::attack_cooldown), 1);
        EXPECT_EQ(Own(player, VariableId::action_timer), 3) << "lowered only while above 3";
        Clear(ObjectId::objPlayerTinted);
        gml::InstanceManager::Instance()->FlushDestroyQueue();
    }
    Perform(trail, gml::kEventOther, gml::kOtherRoomEnd);
}

// The petal index counts the petals painted, and the wobble moves by 0.78 in a step that paints,
// even with no petal. With ten petals asked for and three entries held, the loop must stop at 3.
// Mode 2 paints nothing here, so both values stay as set.
TEST_F(TrailEffects, ARosettePaintsOnlyThePetalsItsArraysHold)
{
    struct Case {
        double active, count;
        uint32_t entries;
        double petalIndex, wobble;
    } const cases[] = {
        {1, 0, 3, 0, 0.78},
        {1, 3, 3, 3, 0.78},
        {1, 10, 3, 3, 0.78},
        {2, 3, 3, -1, 0},
    };
    gml::GMLInstance* trail = Make(ObjectId::objTrailEffect);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.count);
        gml::GMLInstance* rosette = Make(ObjectId::objRosetteVioletAlt, 100, 100);
        set(rosette, VariableId::trigger_mode, c.active);
        set(rosette, VariableId::petal_count, c.count);
        set(rosette, VariableId::petal_index, -1);
        set(rosette, VariableId::wobble_phase, 0);
        // Fills the first entries of all six arrays a petal reads, so each of them sets the same
        // limit whatever petal_count claims.
        for (VariableId array : {VariableId::petal_phase, VariableId::petal_angle, VariableId::petal_swing,
                                 VariableId::petal_frame, VariableId::petal_yscale, VariableId::petal_colour})
            for (uint32_t i = 0; i < c.entries; ++i) Element(rosette, array, i, 1);
        Step(trail);
        // The index is set to -1 before the step, a value no loop from 0 can leave, so -1
        // afterwards means the petals were never begun.
        EXPECT_EQ(Own(rosette, VariableId::petal_index), c.petalIndex);
        EXPECT_DOUBLE_EQ(Own(rosette, VariableId::wobble_phase), c.wobble);
        Clear(ObjectId::objRosetteVioletAlt);
        gml::InstanceManager::Instance()->FlushDestroyQueue();
    }
    // The twin without petals paints at any activity above 0.
    gml::GMLInstance* twin = Make(ObjectId::objShimmerPropBlueTwin, 100, 100);
    set(twin, VariableId::trigger_mode, 2);
    Step(trail);
    EXPECT_DOUBLE_EQ(Own(twin, VariableId::wobble_phase), 0.78);
    Perform(trail, gml::kEventOther, gml::kOtherRoomEnd);
}

// Open tethers fit as many whole links of 22 pixels as the distance holds: 100 / 22 gives 4, and
// 10 / 22 gives 0. Fixed ones take link_count instead, so the same 100 pixels carry one link or
// none.
TEST_F(TrailEffects, ATetherLaysLinks22PixelsApart)
{
    gml::GMLInstance* anchor = Make(ObjectId::objSetPieceController, 100, 100);
    set(anchor, Builtin::image_xscale, 1);
    struct Case {
        const char* name;
        double dx;  // from the actor's anchor point, along x
        double fixed, count;
        // A lastFrame of -1 means the frame set before the pass must be left alone, as no link is
        // laid; a waveScale of -1 means the value is not checked.
        double links, lastFrame, waveScale;
    } const cases[] = {
        {"open, 100 px: four links and the closing one", 100, 0, 0, 4, 0, -1},
        {"open, within 22 px: the closing link alone", 10, 0, 0, 0, -1, -1},
        {"fixed, no links", 100, 1, 0, 0, -1, -1},
        {"fixed, one link: the last frame", 100, 1, 1, 1, 2, -1},
        {"fixed, on its anchor: no division by zero", 0, 1, 1, 1, 2, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // At scale 1 the tether starts 16 pixels right of the anchor object, so dx is the true
        // length of the tether and 0 puts the actor exactly on its start.
        gml::GMLInstance* actor = Make(ObjectId::objSetPieceRightActor, 100 + 16 + c.dx, 100);
        set(actor, Builtin::image_xscale, 1);
        set(actor, VariableId::splash_frame, 8);
        set(actor, VariableId::fixed_links, c.fixed);
        set(actor, VariableId::link_count, c.count);
        set(actor, VariableId::link_frame, -1);
        set(actor, VariableId::wave_scale, -1);
        PaintTether();
        EXPECT_EQ(Own(actor, VariableId::link_index), c.links);
        EXPECT_EQ(Own(actor, VariableId::link_frame), c.lastFrame);
        if (c.waveScale >= 0) {
            EXPECT_EQ(Own(actor, VariableId::wave_scale), c.waveScale);
        }
        EXPECT_EQ(Own(actor, VariableId::wave_phase), 3) << "the wave travels 3 a pass";
        EXPECT_TRUE(BlendNormal());
        // Each case needs a fresh actor: the wave phase adds up over passes, so one kept for a
        // second case would read 6 and not 3.
        Clear(ObjectId::objSetPieceRightActor);
        gml::InstanceManager::Instance()->FlushDestroyQueue();
    }
}

// Each pass takes 0.025 off the scale, and 21 x 0.025 = 0.525 brings 1.5 to 0.975. Twenty passes
// would give 1 on paper, but the expected 21 shows the rounded sum still a little above 1, which
// costs one pass more.
TEST_F(TrailEffects, AFlashingActorShrinksToJustBelowItsSizeInTwentyOnePasses)
{
    gml::GMLInstance* actor = Make(ObjectId::objSetPieceLeftActor, 200, 100);
    set(actor, Builtin::image_xscale, 1.5);
    set(actor, Builtin::image_yscale, 1.5);
    set(actor, VariableId::splash_frame, 0);
    int passes = 0;
    // The limit of 40 ends the loop if the scale stops shrinking, so that such a change fails on
    // the count and does not hang the test.
    while (get(actor, Builtin::image_xscale) > 1 && passes < 40) {
        PaintTether();
        ++passes;
    }
    EXPECT_EQ(passes, 21);
    EXPECT_NEAR(get(actor, Builtin::image_xscale), 0.975, 1e-9);
    EXPECT_EQ(Own(actor, VariableId::splash_frame), 8) << "16 half frames, then it stops";
}

}  // namespace
}  // namespace trailstest
