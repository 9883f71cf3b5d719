// The editor screen's arithmetic and its shared state: the rotation wrap,
// the wheel's walk over a tile sheet, the span of a tile drag and the
// pieces of a wall run, and the values the front end writes under its own
// names being the slots the level files and the test-play loader read.
#include <gtest/gtest.h>

#include <vector>

#include "Software/Code/editor/level_editor/LevelEditorDraw.h"
#include "Software/Code/editor/level_editor/LevelEditorStep.h"
#include "catalogue/Globals.h"
#include "catalogue/InstanceVariables.h"

namespace {

using qwv2::catalogue::GlobalSlot;
using qwv2::catalogue::VariableId;

TEST(EditorScreen, ThePlaceAngleWrapsOnceEachWay)
{
    const struct {
        double angle, wrapped;
    } cases[] = {{450, 90}, {-90, 270}, {360, 0}, {270, 270}, {0, 0}, {-450, -90}};
    for (const auto& c : cases) EXPECT_EQ(qwv2::editor::wrap_place_angle(c.angle), c.wrapped) << c.angle;
}

TEST(EditorScreen, TheWheelWalksA64By32SheetRowByRow)
{
    using qwv2::editor::TileChoice;
    std::vector<std::pair<double, double>> walk;
    TileChoice at{0, 0};
    for (int i = 0; i < 8; ++i) {
        at = qwv2::editor::wheel_tile(at, 64, 32, true);
        walk.emplace_back(at.x, at.y);
    }
    const std::vector<std::pair<double, double>> expected = {{16, 0},  {32, 0},  {48, 0},  {0, 16},
                                                             {16, 16}, {32, 16}, {48, 16}, {0, 0}};
    EXPECT_EQ(walk, expected);
    const TileChoice back = qwv2::editor::wheel_tile({0, 0}, 64, 32, false);
    EXPECT_EQ(back.x, 48);
    EXPECT_EQ(back.y, 16) << "wheel up from the first tile wraps to the last";
}

TEST(EditorScreen, ATileDragCoversTheCellsBetweenItsCorners)
{
    const struct {
        const char* name;
        double start, end;
        bool room;
        double low, high;
    } cases[] = {
        {"rightwards", 0, 64, false, 0, 64},          {"leftwards", 64, 16, false, 16, 80},
        {"one cell", 32, 32, false, 32, 48},          {"one cell, room tool", 32, 32, true, 32, 64},
        {"leftwards, room tool", 64, 0, true, 0, 96},
    };
    for (const auto& c : cases) {
        const auto span = qwv2::editor::tile_drag_span(c.start, c.end, c.room);
        EXPECT_EQ(span.low, c.low) << c.name;
        EXPECT_EQ(span.high, c.high) << c.name;
    }
}

TEST(EditorScreen, AWallRunCountsItsPieces)
{
    const struct {
        double start, end, count, step;
    } cases[] = {{0, 96, 3, 1}, {64, 32, 2, -1}, {32, 64, 1, 1}, {64, 64, 0, -1}};
    for (const auto& c : cases) {
        const auto run = qwv2::editor::wall_run(c.start, c.end);
        EXPECT_EQ(run.count, c.count) << c.start << " to " << c.end;
        EXPECT_EQ(run.step, c.step) << c.start << " to " << c.end;
    }
}

// The front end's names and the tools' names of one value are one slot, so
// what the editor's handlers write the level files and the test-play loader
// read.
static_assert(GlobalSlot::gEditorCharacter == GlobalSlot::level_character);
static_assert(GlobalSlot::gEditorLevelName == GlobalSlot::level_name);
static_assert(GlobalSlot::gEditorMusic == GlobalSlot::level_music);
static_assert(GlobalSlot::gEditorFactions == GlobalSlot::faction_enabled);
static_assert(VariableId::floorMax == VariableId::top_floor);
static_assert(VariableId::currentFloor == VariableId::current_floor);
static_assert(VariableId::headerExtra == VariableId::export_floor);
static_assert(VariableId::levelPath == VariableId::level_path);
static_assert(VariableId::tileList == VariableId::tile_list);
static_assert(VariableId::spawnObject == VariableId::spawn_object);
static_assert(VariableId::placeAngle == VariableId::place_angle);
static_assert(VariableId::showGrid == VariableId::show_grid);
static_assert(VariableId::commandMenu == VariableId::confirm_group);
static_assert(VariableId::characterSprites == VariableId::player);
static_assert(VariableId::vehicleSprites == VariableId::vehicle);

}  // namespace
