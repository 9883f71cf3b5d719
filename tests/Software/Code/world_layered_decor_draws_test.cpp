// The layered draws of the decor props, scene props and level props, as
// the draw commands they record: one table of every family's commands for
// a posed instance; the stacked props' layer drawing its props object by
// object; and a run of the demo room's families for 600 steps through the
// real update phases, each step's draws compared with the same table.
#include <gtest/gtest.h>

#include <cmath>
#include <map>
#include <string>
#include <vector>

#include "Software/Code/base/DrawRecording.h"
#include "runekiln/lib/events/EventLookup.h"
#include "tests/support/DoorsPropsWallsLists.h"
#include "tests/support/worlds/PropsWorld.h"

namespace qwv2 {
// Each returns the event tables of one group of objects; SetUp hands them to the runtime so that
// Drawn can find the draw handlers by object.
SubsystemTables static_props_registrations();
SubsystemTables level_props_registrations();
SubsystemTables level_props_pieces_registrations();
SubsystemTables emitters_registrations();
SubsystemTables backdrops_registrations();
SubsystemTables backdrops_shared_users_registrations();
SubsystemTables emitters_shared_users_registrations();
SubsystemTables level_props_shared_users_registrations();
SubsystemTables static_props_shared_users_registrations();
}  // namespace qwv2

namespace layered_decor_draws_test {

using namespace props_test;
using qwv2::props::DrawKind;
using qwv2::props::RecordedDraw;

// Stand-ins in the expected commands for the instance's own values.
constexpr double kOwn = -1;
constexpr double kAny = -2;
constexpr double kBlack = 0;

// One wanted draw command. Offsets are from the instance's position, and a field left at its
// default asks for the instance's own value, so an entry spells out just what its layer changes.
struct Expected {
    DrawKind kind = DrawKind::Sprite;
    double sprite = kOwn;  // kOwn: the instance's sprite
    double frame = kOwn;   // kOwn: its image_index; kAny: any
    double dx = 0, dy = 0;
    double colour = kOwn;  // kOwn: its image_blend; kAny: any
    double alpha = kOwn;   // kOwn: its image_alpha
    double blendMode = 0;
};

// The sprite comes last because most layers use the instance's own; only overlays from another
// sprite pass it.
Expected sprite(double frame, double dx, double dy, double colour, double alpha, double sprite = kOwn)
{
    return {.kind = DrawKind::Sprite,
            .sprite = sprite,
            .frame = frame,
            .dx = dx,
            .dy = dy,
            .colour = colour,
            .alpha = alpha};
}
// The common shadow: the instance's sprite in black at half alpha, one pixel right and down.
// Families whose shadow lies 2 or 3 pixels away write it out with sprite() instead.
Expected shadow(double frame) { return sprite(frame, 1, 1, kBlack, 0.5); }
// In the table, mode 1 opens a run of glows and mode 0 closes it. Both are commands of their own,
// so a draw that left out the closing one would fail on the command count.
Expected blend(double mode) { return {.kind = DrawKind::BlendMode, .blendMode = mode}; }
// A shaded circle or ellipse: (dx, dy) is its centre's offset (for an
// ellipse the box's first corner), frame its radius (circle) or the box's
// far corner's x offset.
Expected shape(DrawKind kind, double dx, double dy) { return {.kind = kind, .dx = dx, .dy = dy}; }

// The name is more than a label: the 600-step test uses it as the key for its counts and its list
// of moving families, so names must be unique and a renamed family must be renamed there too.
struct Family {
    const char* name;
    ObjectId object;
    std::vector<Expected> draws;
};

// Built on the first call and kept for the whole run, so the pointers to its entries that the
// 600-step test stores stay valid.
const std::vector<Family>& families()
{
    const double overlay2072 = ToIndex(SpriteId::sprite_2072);
    const double overlay1532 = ToIndex(SpriteId::sprite_1532);
    const double top1174 = ToIndex(SpriteId::sprite_1174);
    const double lights104 = ToIndex(SpriteId::sprite_104);
    // The order of commands within an entry is the order of drawing, bottom layer first. The
    // entries are written for the plain test sprite kPuffSprite; a family that draws more on
    // certain sprites has its own test below.
    static const std::vector<Family> table = {
        {"faint overlay of the overlaid prop",
         ObjectId::objPropOverlay,
         {sprite(2, 0, 0, kOwn, 0.5), sprite(1, 0, 0, kOwn, kOwn)}},
        {"ghost frame",
         ObjectId::objGhostFrameProp,
         {sprite(1, 0, 0, kOwn, 0.5), shadow(kOwn), sprite(kOwn, 0, 0, kOwn, kOwn)}},
        {"ghost frame on frame 0",
         ObjectId::objGhostFrameShadowProp,
         {sprite(1, 0, 0, kOwn, 0.5), shadow(0), sprite(0, 0, 0, kOwn, kOwn)}},
        {"jittering top layer",
         ObjectId::objJitterTopProp,
         {shadow(kOwn), sprite(kOwn, 3, 3, kBlack, 0.5, top1174), sprite(kOwn, 0, 0, kOwn, kOwn),
          sprite(kOwn, 0, 0, kOwn, kOwn, top1174)}},
        {"lamp with three glows",
         ObjectId::objTripleGlowLamp,
         {shadow(0), sprite(0, 0, 0, kOwn, kOwn), blend(1), shape(DrawKind::Circle, -52, 0),
          shape(DrawKind::Circle, 0, 0), shape(DrawKind::Circle, 52, 0), blend(0), shadow(1),
          sprite(1, 0, 0, kOwn, kOwn)}},
        {"colour-cycling glow",
         ObjectId::object_1487,
         {shadow(0), sprite(0, 0, 0, kOwn, kOwn), sprite(1, 0, 0, kAny, kOwn)}},
        {"two layers",
         ObjectId::objTwoLayerProp,
         {sprite(1, 0, 0, kOwn, kOwn), shadow(0), sprite(0, 0, 0, kOwn, kOwn)}},
        {"three circling lights",
         ObjectId::objThreePhaseLights,
         {blend(1), sprite(0, 0, 0, kAny, kOwn, lights104), sprite(1, 0, 0, kAny, kOwn, lights104),
          sprite(2, 0, 0, kAny, kOwn, lights104), blend(0)}},
        {"light pool",
         ObjectId::objLightPoolProp,
         {blend(1), shape(DrawKind::Ellipse, -40, 100), blend(0), sprite(1, 0, 0, kOwn, kOwn)}},
        {"stacked frames", ObjectId::objStackedFramesProp, {sprite(0, 0, 0, kOwn, kOwn), sprite(1, 0, 0, kOwn, kOwn)}},
        {"faint overlay sprite",
         ObjectId::objOverlayProp1207,
         {shadow(kOwn), sprite(kOwn, 0, 0, kOwn, kOwn), sprite(0, 0, 0, kOwn, 0.25, overlay2072)}},
        {"ghost of the frame two on",
         ObjectId::objGhostFramePlusTwoProp,
         {shadow(kOwn), sprite(kAny, 0, 0, kOwn, 0.5), sprite(kOwn, 0, 0, kOwn, kOwn)}},
        {"glow sign",
         ObjectId::objPulsingGlowSign,
         {blend(1), sprite(0, 0, 0, kAny, kOwn), sprite(1, 0, 0, kAny, kOwn), sprite(2, 0, 0, kAny, kOwn), blend(0)}},
        {"shadowed prop, no overlay sprite",
         ObjectId::objShadowedOverlayProp,
         {shadow(kOwn), sprite(kOwn, 0, 0, kOwn, kOwn)}},
        {"two frames", ObjectId::objTwoFrameProp, {sprite(0, 0, 0, kOwn, 0.5), sprite(1, 0, 0, kOwn, kOwn)}},
        {"layered prop",
         ObjectId::objLayeredProp,
         {shadow(0), sprite(1, 0, 0, kOwn, kOwn), sprite(0, 0, 0, kOwn, kOwn)}},
        {"frame chosen once",
         ObjectId::objSubimgProp,
         {sprite(kAny, 1, 1, kBlack, 0.5), sprite(kAny, 0, 0, kOwn, kOwn)}},
        {"overlay at half alpha",
         ObjectId::objOverlayProp,
         {shadow(kOwn), sprite(kOwn, 0, 0, kOwn, kOwn), sprite(kOwn, 0, 0, kOwn, 0.5, overlay1532)}},
        {"prop that swings when bumped",
         ObjectId::objBumpProp,
         {sprite(kOwn, 2, 2, kBlack, 0.5), sprite(kOwn, 0, 0, kOwn, kOwn)}},
        {"sided prop that swings when bumped",
         ObjectId::objBumpPropSided,
         {sprite(kOwn, 2, 2, kBlack, 0.5), sprite(kOwn, 0, 0, kOwn, kOwn)}},
        {"long solid obstacle",
         ObjectId::objSolidObstacleAlt,
         {sprite(kOwn, 2, 2, kBlack, 0.5), sprite(kOwn, 0, 0, kOwn, kOwn)}},
        {"three fixed layers",
         ObjectId::objLayeredFrameProp,
         {shadow(0), sprite(0, 0, 0, kOwn, kOwn), sprite(1, 0, 0, kOwn, 0.45), sprite(2, 0, 0, kOwn, kOwn)}},
    };
    return table;
}

class LayeredDecorDraws : public ::testing::Test, public PropsRuntime {
protected:
    void SetUp() override
    {
        // A failed start ends the test here, before any prop is placed in a runtime that isn't
        // running.
        ASSERT_TRUE(Start(with_doors_props_walls(
            {qwv2::backdrops_shared_users_registrations(), qwv2::emitters_shared_users_registrations(),
             qwv2::level_props_shared_users_registrations(), qwv2::static_props_shared_users_registrations(),
             qwv2::static_props_registrations(), qwv2::level_props_registrations(),
             qwv2::level_props_pieces_registrations(), qwv2::emitters_registrations(),
             qwv2::backdrops_registrations()})));
    }
    void TearDown() override
    {
        const script::Value room(2);
        gml::room_set(room);
        EXPECT_TRUE(Stop()) << "instance records or cores leaked or freed twice";
    }

    // What the instance's draw event records.
    static std::vector<RecordedDraw> Drawn(GMLInstance* self)
    {
        // The recording has to exist before the handler runs, and its commands are returned by
        // value, so they outlive it.
        qwv2::props::DrawRecording recording;
        // The handler is looked up by the instance's object, so a draw that isn't registered for
        // it shows up as an empty list and then as a wrong command count.
        const gml::EventHandler draw =
            gml::event_lookup(static_cast<int32_t>(Get(self, Builtin::object_index)), gml::kEventDraw, 0);
        if (draw != nullptr) draw(self, self);
        return recording.Draws();
    }

    // Compares the commands with the family's table; "" when they match.
    static std::string Mismatch(GMLInstance* self, const std::vector<Expected>& expected,
                                const std::vector<RecordedDraw>& drawn)
    {
        // Checked first, because the loop below indexes both lists with the same i.
        if (drawn.size() != expected.size())
            return "commands: " + std::to_string(drawn.size()) + " of " + std::to_string(expected.size());
        // Position and own values are read after the draw has run, so they are the ones the
        // instance holds once its draw is over.
        const double x = Get(self, Builtin::x), y = Get(self, Builtin::y);
        const double own[] = {Get(self, Builtin::sprite_index), Get(self, Builtin::image_index),
                              Slot(self, gml::kVarImageBlend), Slot(self, gml::kVarImageAlpha)};
        const auto same = [](double want, double mine, double got) {
            if (want == kAny) return true;
            return std::abs((want == kOwn ? mine : want) - got) < 1e-9;
        };
        for (size_t i = 0; i < drawn.size(); ++i) {
            const Expected& e = expected[i];
            const RecordedDraw& d = drawn[i];
            const std::string at = "command " + std::to_string(i) + ": ";
            if (d.kind != e.kind) return at + "kind";
            // The kinds already agree at this point. Each kind uses different fields of the
            // command, so only those its case names are compared.
            switch (d.kind) {
            case DrawKind::BlendMode:
                if (d.blendMode != e.blendMode) return at + "blend mode";
                break;
            case DrawKind::Circle:
                if (d.x1 != x + e.dx || d.y1 != y + e.dy) return at + "circle centre";
                // The glow's radius varies from draw to draw, so it is held to a range: 36 is
                // accepted, 37 is not.
                if (d.x2 < 36 || d.x2 >= 37) return at + "circle radius";
                if (d.edge != kBlack || d.outline) return at + "circle rim";
                break;
            case DrawKind::Ellipse:
                // One offset fixes both sides of the box: with dx -40 the left edge must be at x -
                // 40 and the right edge at x + 40, centred on the instance.
                if (d.x1 != x + e.dx || d.y1 != y + e.dy || d.x2 != x - e.dx || d.edge != kBlack) return at + "ellipse";
                break;
            // The sprite's angle and scale are not compared here; the 600-step test watches the
            // angle for changes.
            case DrawKind::Sprite:
                if (!same(e.sprite, own[0], d.sprite.sprite)) return at + "sprite";
                if (!same(e.frame, own[1], d.sprite.frame)) return at + "frame";
                if (d.sprite.x != x + e.dx || d.sprite.y != y + e.dy) return at + "position";
                if (!same(e.colour, own[2], d.sprite.colour)) return at + "colour";
                if (!same(e.alpha, own[3], d.sprite.alpha)) return at + "alpha";
                break;
            }
        }
        return "";
    }
};

// Frame 3, a green blend and alpha 0.8 differ from the fixed frames, colours and alphas in the
// table, so a layer that used the wrong source is seen. The ghost frame prop at 100, 80 must
// record frame 1 in green at alpha 0.5, then frame 3 in black at 101, 81 and alpha 0.5, then frame
// 3 in green at 100, 80 and alpha 0.8.
TEST_F(LayeredDecorDraws, EachFamilyDrawsItsLayersInOrderWhateverItsOwnFrame)
{
    for (const Family& family : families()) {
        SCOPED_TRACE(family.name);
        GMLInstance* prop = Put(family.object, 100, 80);
        ASSERT_NE(prop, nullptr);
        script::set(prop, Builtin::sprite_index, kPuffSprite);
        script::set(prop, Builtin::image_index, 3);
        qwv2::props::set_image_blend(prop, 0x00FF00);
        qwv2::props::set_image_alpha(prop, 0.8);
        EXPECT_EQ(Mismatch(prop, family.draws, Drawn(prop)), "");
        gml::instance_destroy(prop);
        // No update phase runs in this loop, so the queue is flushed by hand and the next family
        // starts without this prop.
        gml::InstanceManager::Instance()->FlushDestroyQueue();
    }
}

// The lamp is turned and scaled because either could wrongly reach the glow offsets: at angle 90
// the glows would stand in a column, and at scale -2 they would lie at 304, 200 and 96.
TEST_F(LayeredDecorDraws, TheLampsGlowsStayInARowWhateverItsAngleAndTheBlendModeEndsNormal)
{
    GMLInstance* lamp = Put(ObjectId::objTripleGlowLamp, 200, 100);
    script::set(lamp, Builtin::image_angle, 90);
    script::set(lamp, Builtin::image_xscale, -2);
    const std::vector<RecordedDraw> drawn = Drawn(lamp);
    std::vector<double> centres;
    for (const RecordedDraw& d : drawn) {
        if (d.kind == DrawKind::Circle) {
            centres.push_back(d.x1);
            EXPECT_EQ(d.y1, 100);
        }
        // The lamp's two pictures are fixed frames, whatever its own image_index is.
        if (d.kind == DrawKind::Sprite) {
            EXPECT_TRUE(d.sprite.frame == 0 || d.sprite.frame == 1);
        }
    }
    // The offsets -52, 0 and 52 added to x = 200, in the order drawn.
    EXPECT_EQ(centres, (std::vector<double>{148, 200, 252}));
    ASSERT_FALSE(drawn.empty());
    // The lamp records nine commands, so this is the seventh: the return to mode 0 that has to
    // come before the last shadow and sprite, or those would be blended like the glows.
    EXPECT_EQ(drawn[drawn.size() - 3].kind, DrawKind::BlendMode);
    EXPECT_EQ(drawn[drawn.size() - 3].blendMode, 0);
    EXPECT_EQ(script::get(lamp, VariableId::i), 3) << "left at 3 after the draw";
}

// The table test covers this prop on a sprite without the extra layer; this one covers the two
// sprites that add it, and a neighbouring id that must not.
TEST_F(LayeredDecorDraws, TheShadowedPropShowsSprite76UnderItOnlyOnItsTwoSprites)
{
    struct Case {
        SpriteId sprite;
        bool overlay;
    };
    for (const Case& c :
         {Case{SpriteId::sprite_2351, true}, Case{SpriteId::sprite_2922, true}, Case{SpriteId::sprite_2350, false}}) {
        GMLInstance* prop = Put(ObjectId::objShadowedOverlayProp, 50, 50);
        script::set(prop, Builtin::sprite_index, ToIndex(c.sprite));
        // With frame 2 the extra layer's doubled frame is 4, which differs from the frame of the
        // prop itself.
        script::set(prop, Builtin::image_index, 2);
        const std::vector<RecordedDraw> drawn = Drawn(prop);
        // Shadow and sprite make two commands; the extra layer makes three and comes first, which
        // puts it beneath both.
        ASSERT_EQ(drawn.size(), c.overlay ? 3u : 2u) << ToIndex(c.sprite);
        if (c.overlay) {
            EXPECT_EQ(drawn[0].sprite.sprite, ToIndex(SpriteId::sprite_76));
            EXPECT_EQ(drawn[0].sprite.frame, 4) << "frame image_index * 2, under everything";
        }
        gml::instance_destroy(prop);
    }
}

// B is placed before the two A props and given another depth, yet both A props must come first:
// the layer goes by object, and within A by the order of placing.
TEST_F(LayeredDecorDraws, TheStackedLayerDrawsEachPropObjectInTurnWhateverTheirDepths)
{
    GMLInstance* layer = Put(ObjectId::objStackedPropLayer, 0, 0);
    EXPECT_TRUE(Drawn(layer).empty()) << "no props, nothing drawn";
    GMLInstance* later = Put(ObjectId::objStackedPropB, 40, 40);
    GMLInstance* first = Put(ObjectId::objStackedPropA, 10, 10);
    GMLInstance* firstToo = Put(ObjectId::objStackedPropA, 70, 10);
    qwv2::props::set_depth(later, -100);
    qwv2::props::set_depth(first, 100);
    for (GMLInstance* prop : {later, first, firstToo}) {
        // The layer draws these props itself, so a visible one would also be drawn by its own turn
        // and appear twice.
        EXPECT_EQ(Slot(prop, gml::kVarVisible), 0) << "the props keep themselves invisible";
        script::set(prop, Builtin::sprite_index, kPuffSprite);
    }
    const std::vector<RecordedDraw> drawn = Drawn(layer);
    // Three props with three commands each.
    ASSERT_EQ(drawn.size(), 9u);
    // Each prop gives frame 2 at its place, frame 1 two pixels to the right, then frame 0 at its
    // place again, so the prop at 10 yields x values 10, 12, 10.
    const double xs[] = {10, 12, 10, 70, 72, 70, 40, 42, 40};
    const double frames[] = {2, 1, 0, 2, 1, 0, 2, 1, 0};
    for (size_t i = 0; i < drawn.size(); ++i) {
        EXPECT_EQ(drawn[i].sprite.x, xs[i]) << i;
        EXPECT_EQ(drawn[i].sprite.frame, frames[i]) << i;
        // The middle command of each three is the dark grey one. The others carry the prop's own
        // blend, read from one prop because no blend is changed in this test.
        EXPECT_EQ(drawn[i].sprite.colour, i % 3 == 1 ? 0x404040 : Slot(first, gml::kVarImageBlend)) << i;
    }
    // The queue is not flushed before the next draw, so the layer must leave out a prop as soon as
    // it is destroyed. The remaining two props give six commands.
    gml::instance_destroy(firstToo);
    EXPECT_EQ(Drawn(layer).size(), 6u) << "a destroyed prop is skipped";
}

// One instance of each of the demo room's layered families run through the
// update phases; every step each one's draw matches its table and the ones
// that move on a phase never draw the same picture twice in a row.
TEST_F(LayeredDecorDraws, TheDemoRoomsFamiliesDrawTheirTablesForSixHundredSteps)
{
    // One instance per family, all alive together, so a family that disturbed another's state
    // would also show.
    std::vector<std::pair<const Family*, GMLInstance*>> placed;
    double x = 40;
    for (const Family& family : families()) {
        GMLInstance* prop = Put(family.object, x, 200);
        ASSERT_NE(prop, nullptr) << family.name;
        script::set(prop, Builtin::sprite_index, kPuffSprite);
        placed.emplace_back(&family, prop);
        x += 30;
    }
    // Used as a set: only the presence of a name counts, and it must match the table's spelling,
    // or the family would be expected to stand still.
    const std::map<std::string, bool> moving = {{"colour-cycling glow", true},
                                                {"three circling lights", true},
                                                {"glow sign", true},
                                                {"lamp with three glows", true},
                                                {"jittering top layer", true}};
    std::map<std::string, int32_t> unchanged;
    std::map<std::string, std::vector<RecordedDraw>> last;
    for (int32_t step = 0; step < 600; ++step) {
        // The phases run before the draws are compared, so the first picture checked already
        // follows one update.
        Step();
        for (const auto& [family, prop] : placed) {
            const std::vector<RecordedDraw> drawn = Drawn(prop);
            const std::string mismatch = Mismatch(prop, family->draws, drawn);
            ASSERT_EQ(mismatch, "") << family->name << " at step " << step;
            // Empty on the first step, so that step can't count as unchanged; 600 steps give at
            // most 599 repeats.
            std::vector<RecordedDraw>& before = last[family->name];
            bool same = before.size() == drawn.size();
            // Compares what the table leaves open: free colours and frames, the angle, and x2,
            // which holds a glow's radius. Position and alpha are already fixed by the match
            // above.
            for (size_t i = 0; same && i < drawn.size(); ++i)
                same = drawn[i].sprite.colour == before[i].sprite.colour && drawn[i].x2 == before[i].x2 &&
                       drawn[i].sprite.angle == before[i].sprite.angle &&
                       drawn[i].sprite.frame == before[i].sprite.frame;
            if (same) ++unchanged[family->name];
            before = drawn;
        }
    }
    for (const auto& [family, prop] : placed) {
        // A moving family may repeat a picture now and then, for example where a cycle turns or a
        // random value recurs, but in fewer than 60 of the 599 comparisons. The others must repeat
        // in all 599.
        if (moving.count(family->name))
            EXPECT_LT(unchanged[family->name], 60) << family->name << " changes from draw to draw";
        else EXPECT_EQ(unchanged[family->name], 599) << family->name << " stays still";
    }
}

}  // namespace layered_decor_draws_test
