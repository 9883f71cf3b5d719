// The floor-decal controller's repair and pairing scripts and the level's
// surface scripts: the kill list trimmed back to its saved size, the room
// 196 set piece put back where it ends, the decal sprite pairs, the
// surfaces freed before a level is left, and the controller's fade delay.
#include "tests/support/LevelRoom.h"

#include <string>
#include <vector>

#include "Software/Code/kit/gore/FloorDecalScripts.h"
#include "Software/Code/kit/camera/LevelSurfaces.h"
#include "runekiln/lib/builtins/ListBuiltins.h"
#include "runekiln/lib/graphics/ResourceDrawBuiltins.h"
#include "runekiln/lib/graphics/SurfaceBuiltins.h"

namespace {

using namespace choicetest;

class FloorDecalScripts : public LevelRoom {
protected:
    // A new list of n entries 1..n in global.level_list.
    static double MakeLevelList(int32_t n)
    {
        Value list;
        gml::ds_list_create(list.out());
        for (int32_t i = 1; i <= n; ++i) {
            Value entry(i), ignored;
            gml::ds_list_add(ignored.out(), list.get(), entry.get());
        }
        gml::value_set_real(Global(GlobalSlot::level_list), list.Number());
        return list.Number();
    }
    static std::vector<double> ListEntries(double list)
    {
        Value id(list), size;
        gml::ds_list_size(size.out(), id.get());
        std::vector<double> entries;
        for (int32_t i = 0; i < static_cast<int32_t>(size.Number()); ++i) {
            Value index(i), value;
            gml::ds_list_find_value(value.out(), id.get(), index.get());
            entries.push_back(value.Number());
        }
        return entries;
    }
    static std::vector<double> Count(int32_t n)
    {
        std::vector<double> entries;
        for (int32_t i = 1; i <= n; ++i) entries.push_back(i);
        return entries;
    }
};

// Entries come off the end until the list holds the saved size; a list
// that is not longer is left as it is.
TEST_F(FloorDecalScripts, TheLevelListIsTrimmedFromItsEndToTheSavedSize)
{
    struct Case {
        int32_t entries;
        double saved;
        int32_t kept;
    };
    const Case cases[] = {{10, 5, 5}, {6, 5, 5}, {5, 5, 5}, {3, 5, 3}, {0, 0, 0}, {4, 0, 0}, {4, -2, 0}};
    for (const Case& c : cases) {
        SCOPED_TRACE(::testing::Message() << c.entries << " entries, saved size " << c.saved);
        const double list = MakeLevelList(c.entries);
        SetGlobal(GlobalSlot::level_list_saved_size, c.saved);
        Value ignored;
        level_list_restore(ignored.out(), self_.get(), self_.get());
        EXPECT_EQ(ListEntries(list), Count(c.kept));
        Value id(list);
        gml::ds_list_destroy(ignored.out(), id.get());
    }
    // No list at all: nothing to trim, and the script returns.
    SetGlobal(GlobalSlot::level_list, -1);
    SetGlobal(GlobalSlot::level_list_saved_size, 0);
    Value ignored;
    level_list_restore(ignored.out(), self_.get(), self_.get());
}

// In room 196 every set piece ends at y = 760, moved as far in x, turned to
// 90 degrees on frame 12 with its fade delay 0, and the first player may
// attack; elsewhere, or without a set piece, nothing changes. Without a
// player character the set pieces are still moved.
TEST_F(FloorDecalScripts, TheRoom196SetPieceIsPutBackWhereItEnds)
{
    struct Piece {
        double x, y;
    };
    struct Case {
        const char* what;
        RoomId room;
        std::vector<Piece> pieces;
        bool player;
        bool moved;
    };
    const Case cases[] = {
        {"outside room 196", RoomId::room_195, {{100, 300}}, true, false},
        {"room 196 without a set piece", RoomId::room_196, {}, true, false},
        {"room 196, one set piece", RoomId::room_196, {{100, 300}}, true, true},
        {"room 196, several set pieces", RoomId::room_196, {{100, 300}, {50, 900}, {0, 760}}, true, true},
        {"room 196 without a player", RoomId::room_196, {{100, 300}, {40, 800}}, false, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        EnterRoom(c.room);
        gml::GMLInstance* player = c.player ? Create(ObjectId::objPlayerWalker) : nullptr;
        if (player) {
            gml::value_set_real(Variable(player, VariableId::attack_enabled), 0);
            gml::value_set_real(Variable(player, VariableId::ready_flag), 0);
        }
        std::vector<gml::GMLInstance*> pieces;
        for (const Piece& p : c.pieces) {
            gml::GMLInstance* piece = Create(ObjectId::objSceneDepartingFigure, p.x, p.y);
            gml::value_set_real(Variable(piece, VariableId::fade_delay), 7);
            pieces.push_back(piece);
        }
        Value ignored;
        room196_set_piece_restore(ignored.out(), self_.get(), self_.get());
        for (size_t i = 0; i < pieces.size(); ++i) {
            const Piece& p = c.pieces[i];
            const double shift = c.moved ? 760.0 - p.y : 0.0;
            EXPECT_EQ(Builtin(pieces[i], gml::kVarY), p.y + shift) << i;
            EXPECT_EQ(Builtin(pieces[i], gml::kVarX), p.x + shift) << i;
            EXPECT_EQ(Builtin(pieces[i], gml::kVarImageAngle), c.moved ? 90.0 : 0.0) << i;
            EXPECT_EQ(Builtin(pieces[i], gml::kVarImageIndex), c.moved ? 12.0 : 0.0) << i;
            EXPECT_EQ(VariableNumber(pieces[i], VariableId::fade_delay), c.moved ? 0.0 : 7.0) << i;
            if (c.moved) {
                EXPECT_EQ(VariableNumber(pieces[i], VariableId::set_piece_shift), shift) << i;
            }
        }
        if (player) {
            const double flag = c.moved ? 1.0 : 0.0;
            EXPECT_EQ(VariableNumber(player, VariableId::attack_enabled), flag);
            EXPECT_EQ(VariableNumber(player, VariableId::ready_flag), flag);
        }
        Clear(ObjectId::objSceneDepartingFigure);
        Clear(ObjectId::objPlayerParent);
    }
}

// Sprites 105 to 113 pair with 114 to 122; anything else, a paired sprite
// included, gives -123854985; the comparison is by value, so a string or a
// fraction matches nothing.
TEST_F(FloorDecalScripts, DecalSpritesPairByValue)
{
    struct Case {
        double sprite;
        double pair;
    };
    const Case cases[] = {
        {105, 114},        {106, 115},        {107, 116},          {108, 117},       {109, 118},
        {110, 119},        {111, 120},        {112, 121},          {113, 122},       {114, -123854985},
        {104, -123854985}, {122, -123854985}, {105.5, -123854985}, {-1, -123854985},
    };
    for (const Case& c : cases) {
        Value sprite(c.sprite), pair;
        decal_pair_sprite(pair.out(), self_.get(), self_.get(), sprite.get());
        EXPECT_EQ(pair.Number(), c.pair) << c.sprite;
    }
    gml::GMLValue text;
    gml::value_init_string(&text, "105");
    Value pair;
    decal_pair_sprite(pair.out(), self_.get(), self_.get(), &text);
    EXPECT_EQ(pair.Number(), -123854985.0);
    gml::value_destroy(&text);
}

// Every object-6 instance's two surfaces and every floor-decal controller's
// two are freed and their variables hold -1, also where no surface was
// live; other surfaces stay. Without such instances nothing happens.
TEST_F(FloorDecalScripts, TheLevelsSurfacesAreFreedAndTheirVariablesHoldMinusOne)
{
    auto make = [] {
        Value w(16), h(16), id;
        gml::surface_create(id.out(), w.get(), h.get());
        return id.Number();
    };
    auto live = [](double id) {
        Value surface(id), exists;
        gml::surface_exists(exists.out(), surface.get());
        return exists.Number() == 1.0;
    };
    const double kept = make();
    Value ignored;
    level_surfaces_free(ignored.out(), self_.get(), self_.get());
    EXPECT_TRUE(live(kept)) << "nothing to free";

    struct Holder {
        ObjectId object;
        VariableId first, second;
        bool live;
    };
    const Holder holders[] = {
        {ObjectId::objEffectSwapStub, VariableId::held_surface, VariableId::subtitle_surface, true},
        {ObjectId::objEffectSwapStub, VariableId::held_surface, VariableId::subtitle_surface, false},
        {ObjectId::objFloorDecals, VariableId::screen_surface, VariableId::scene_surf, true},
        {ObjectId::objFloorDecals, VariableId::screen_surface, VariableId::scene_surf, false},
    };
    std::vector<std::pair<gml::GMLInstance*, const Holder*>> made;
    std::vector<double> surfaces;
    for (const Holder& h : holders) {
        gml::GMLInstance* instance = Create(h.object);
        for (VariableId v : {h.first, h.second}) {
            const double id = h.live ? make() : -1234.0;
            if (h.live) surfaces.push_back(id);
            gml::value_set_real(Variable(instance, v), id);
        }
        made.push_back({instance, &h});
    }
    level_surfaces_free(ignored.out(), self_.get(), self_.get());
    for (const auto& [instance, h] : made) {
        EXPECT_EQ(VariableNumber(instance, h->first), -1.0);
        EXPECT_EQ(VariableNumber(instance, h->second), -1.0);
    }
    for (double id : surfaces) EXPECT_FALSE(live(id)) << id;
    EXPECT_TRUE(live(kept));
    // A second call finds nothing live and changes nothing.
    level_surfaces_free(ignored.out(), self_.get(), self_.get());
    EXPECT_TRUE(live(kept));
    Clear(ObjectId::objEffectSwapStub);
    Clear(ObjectId::objFloorDecals);
}

// The game controller waits 180 steps (3 seconds) before fading in in room
// 81, and not at all elsewhere.
TEST_F(FloorDecalScripts, TheControllersFadeDelayIs180StepsInRoom81)
{
    struct Case {
        RoomId room;
        double delay;
    };
    const Case cases[] = {{RoomId::room_81, 180}, {RoomId::rmActTitle, 0}, {RoomId::room_80, 0}};
    for (const Case& c : cases) {
        EnterRoom(c.room);
        gml::value_set_real(Variable(self_.get(), VariableId::fade_delay), 55);
        Value ignored;
        controller_fade_delay_init(ignored.out(), self_.get(), self_.get());
        EXPECT_EQ(VariableNumber(self_.get(), VariableId::fade_delay), c.delay) << ToIndex(c.room);
    }
}

}  // namespace
