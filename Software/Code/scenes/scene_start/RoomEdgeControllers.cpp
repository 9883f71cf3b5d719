/*
 * Watches the player against the four room edges and carries out what each controller's table row
 * says. At room start the controller may load the neighbour globals for the current room and put
 * the player on an entry marker. The step then tests each edge, reads the neighbour from its
 * global and either moves the player to that room or requests a level exit. Behaviour that differs
 * between controllers sits in kRoomEdgeKinds and kRoomEdgeNeighbours, while the functions are
 * common to all three.
 */
#include "Software/Code/scenes/scene_start/RoomEdgeControllers.h"

#include <cstdint>
#include <string>

#include "Software/Code/base/RoomSet.h"
#include "Software/Code/base/InstanceEffects.h"
#include "Software/Code/kit/characters/PlayerObjectSupport.h"
#include "Software/Code/state/LevelExitRequest.h"
#include "Software/Code/kit/characters/PlayerExists.h"
#include "catalogue/Globals.h"
#include "catalogue/InstanceVariables.h"
#include "catalogue/Objects.h"
#include "catalogue/Resources.h"
#include "runekiln/lib/builtins/GameBuiltins.h"
#include "runekiln/lib/builtins/StringBuiltins.h"
#include "runekiln/lib/object/InstanceBuiltins.h"
#include "runekiln/lib/resources/RoomBuiltins.h"
#include "runekiln/lib/script/ScriptAccess.h"
#include "runekiln/lib/variables/RoomGlobals.h"

namespace {

using namespace gml::script;
using namespace qwv2::catalogue;

constexpr double kRoomEdgeStartDir = 180.0;
// The player stays persistent this long after an edge change, so that it
// arrives in the next room.
constexpr double kRoomEdgeCarrySteps = 15.0;
constexpr double kRoomEdgeMarkerHoldSteps = 2.0;
// Equal to kRoomEdgeAnyRoom, but the two are read from different fields: this one marks a
// neighbour, ending or scene room that is not there, the other lifts a restriction on exitRoom or
// trackRoom.
constexpr int32_t kRoomEdgeClosed = -1;
constexpr int32_t kRoomEdgeAnyRoom = -1;

constexpr int32_t room_of(RoomId room) { return ToIndex(room); }

// The values index both kRoomEdgeGeometry and RoomEdgeKind::edges, so a change of order here has
// to be made in those tables too.
enum class RoomEdge { Left, Right, Top, Bottom };
constexpr RoomEdge kRoomEdgeOrder[] = {RoomEdge::Left, RoomEdge::Right, RoomEdge::Top, RoomEdge::Bottom};

// What a crossed open edge does in a room that holds a level-end marker.
enum class MarkerEffect { Nothing, LevelExit, RoomChange };

// Says how one edge of one controller behaves. An empty rule still allows plain room changes while
// no marker exists; with a marker present it makes the edge do nothing.
struct EdgeRule {
    MarkerEffect withMarker = MarkerEffect::Nothing;
    // The level exit is taken only in this room (kRoomEdgeAnyRoom: in any).
    int32_t exitRoom = kRoomEdgeAnyRoom;
    // The exit's track (none: change_track alone), set only in trackRoom.
    const char* track = nullptr;
    int32_t trackRoom = kRoomEdgeAnyRoom;
    // A neighbour of this room ends the level even without a marker, with
    // its own track and scene room; kRoomEdgeClosed: no such room.
    int32_t endingNeighbour = kRoomEdgeClosed;
    // Replaces track when the player leaves for endingNeighbour.
    const char* endingTrack = nullptr;
    // Written to the global scene_room just before the ending exit is requested.
    int32_t endingSceneRoom = kRoomEdgeClosed;
    // The exit makes the player non-persistent last.
    bool dropsPersistence = false;
};

// Which comes first at room start: the neighbour table or the entry marker.
enum class NeighbourOrder { BeforeMarker, AfterMarker };

// One controller's complete behaviour, found by its object index. Both events do nothing for an
// object without a row.
struct RoomEdgeKind {
    ObjectId object;
    // The step waits for a playable character (player_exists); otherwise
    // for any player instance.
    bool needsPlayableCharacter;
    qwv2::choice::RoomSet stillRooms;       // the step does nothing
    // Separate from stillRooms: room_119 is still but not quiet, so markers are handled there at
    // room start, while room_162 is quiet but its edges are watched.
    qwv2::choice::RoomSet quietStartRooms;  // the room start does nothing
    bool reportsPlayers;                    // the player-count warning and the "GOING TO" message
    NeighbourOrder neighbourOrder;
    EdgeRule edges[4];  // left, right, top, bottom
};

// The marker rules apply only while an objLevelEndMarker exists. For the warm controller a marker
// closes the left, right and bottom edges, and the top one gives a level exit in room_189 alone.
constexpr RoomEdgeKind kRoomEdgeKinds[] = {
    {ObjectId::objLevelMusicWarm,
     true,
     {RoomId::room_119, RoomId::room_121, RoomId::room_161, RoomId::room_120},
     {RoomId::room_121, RoomId::room_120, RoomId::room_162},
     false,
     NeighbourOrder::AfterMarker,
     {{},
      {},
      {.withMarker = MarkerEffect::LevelExit, .exitRoom = room_of(RoomId::room_189), .track = "\\RoadBack.mp3"},
      {}}},
    {ObjectId::objLevelMusicDark,
     true,
     {RoomId::room_119, RoomId::room_121, RoomId::room_161, RoomId::room_120, RoomId::room_355, RoomId::room_357,
      RoomId::room_356},
     {RoomId::room_121, RoomId::room_120, RoomId::room_162},
     false,
     NeighbourOrder::AfterMarker,
     {{},
      {.withMarker = MarkerEffect::LevelExit, .track = "\\QuillwaveTheme.mp3", .trackRoom = room_of(RoomId::room_157)},
      {.withMarker = MarkerEffect::RoomChange},
      {}}},
    {ObjectId::objLevelMusicPlayerCheck,
     false,
     {},
     {},
     true,
     NeighbourOrder::BeforeMarker,
     {{.withMarker = MarkerEffect::LevelExit, .track = "\\Lag.mp3", .trackRoom = room_of(RoomId::room_54)},
      {.withMarker = MarkerEffect::LevelExit, .track = "\\Lag.mp3", .trackRoom = room_of(RoomId::room_54)},
      {.withMarker = MarkerEffect::LevelExit,
       .track = "\\Lag.mp3",
       .trackRoom = room_of(RoomId::room_54),
       .endingNeighbour = room_of(RoomId::room_67),
       .endingTrack = "\\Ashfall.mp3",
       .endingSceneRoom = room_of(RoomId::room_60),
       .dropsPersistence = true},
      {.withMarker = MarkerEffect::LevelExit, .track = "\\Lag.mp3", .trackRoom = room_of(RoomId::room_54)}}},
};

// The rooms whose neighbours a controller sets itself at room start;
// kRoomEdgeClosed for a closed edge. Rooms 331 to 337 repeat rooms 19, 49,
// 51, 47, 52, 53 and 50.
struct NeighbourRow {
    ObjectId controller;
    RoomId room;
    int32_t left, right, up, down;
    bool clearsLevel = false;
    // The top neighbour follows view_turn_mode: up for mode 0, upTurned for
    // mode 1, unchanged for any other mode.
    bool upByTurnMode = false;
    int32_t upTurned = kRoomEdgeClosed;
};

constexpr int32_t kX = kRoomEdgeClosed;
constexpr ObjectId kCheck = ObjectId::objLevelMusicPlayerCheck;
constexpr ObjectId kDark = ObjectId::objLevelMusicDark;
using enum RoomId;
// Links are mostly mirrored: room_19 has room_49 on its right, and room_49 has room_19 on its
// left. The drop from room_53 to room_50 is one-way, because room_50 has only an upper neighbour,
// room_67, which is the ending neighbour in the top edge rule. The warm controller has no rows, so
// it uses whatever the globals already hold.
constexpr NeighbourRow kRoomEdgeNeighbours[] = {
    {kCheck, room_19, kX, room_of(room_49), kX, kX, true},
    {kCheck, room_49, room_of(room_19), kX, room_of(room_51), kX},
    {kCheck, room_51, kX, room_of(room_47), kX, room_of(room_49)},
    {kCheck, room_47, room_of(room_51), kX, room_of(room_52), kX},
    {kCheck, room_52, room_of(room_53), kX, kX, room_of(room_47)},
    {kCheck, room_53, kX, room_of(room_52), kX, room_of(room_50)},
    {kCheck, room_50, kX, kX, room_of(room_67), kX},
    {kCheck, room_331, kX, room_of(room_332), kX, kX, true},
    {kCheck, room_332, room_of(room_331), kX, room_of(room_333), kX},
    {kCheck, room_333, kX, room_of(room_334), kX, room_of(room_332)},
    {kCheck, room_334, room_of(room_333), kX, room_of(room_335), kX},
    {kCheck, room_335, room_of(room_336), kX, kX, room_of(room_334)},
    {kCheck, room_336, kX, room_of(room_335), kX, room_of(room_337)},
    {kCheck, room_337, kX, kX, room_of(room_67), kX},
    {kDark, room_158, kX, kX, kX, room_of(room_159)},
    {kDark, room_159, kX, room_of(room_160), room_of(room_158), kX},
    {kDark, room_160, room_of(room_159), kX, room_of(room_119), kX, false, true, room_of(room_355)},
};

const RoomEdgeKind* room_edge_kind(gml::GMLInstance* self)
{
    const auto object = static_cast<int32_t>(get(self, Builtin::object_index));
    for (const RoomEdgeKind& kind : kRoomEdgeKinds)
        if (ToIndex(kind.object) == object) return &kind;
    return nullptr;
}

bool room_edge_in(const qwv2::choice::RoomSet& rooms) { return rooms.Has(current_room()); }

double room_edge_room_width() { return gml::value_number(&gml::room_width_global()); }
double room_edge_room_height() { return gml::value_number(&gml::room_height_global()); }

// Ties an edge to the global that names its neighbour and to the player coordinate to compare, so
// one function serves all four sides.
struct EdgeGeometry {
    GlobalSlot neighbour;
    Builtin axis;
    bool low;  // crossed at 0 or below; otherwise at the room's size or above
};

// By RoomEdge: left, right, top, bottom.
constexpr EdgeGeometry kRoomEdgeGeometry[] = {
    {GlobalSlot::room_left, Builtin::x, true},
    {GlobalSlot::room_right, Builtin::x, false},
    {GlobalSlot::room_up, Builtin::y, true},
    {GlobalSlot::room_down, Builtin::y, false},
};

double room_edge_size(Builtin axis) { return axis == Builtin::x ? room_edge_room_width() : room_edge_room_height(); }

bool room_edge_crossed(gml::GMLInstance* player, const EdgeGeometry& edge)
{
    // Compares the player's origin, not its sprite bounds, with the edge; lying exactly on it
    // counts as crossed.
    const double at = get(player, edge.axis);
    return edge.low ? at <= 0.0 : at >= room_edge_size(edge.axis);
}

bool room_edge_enemies_left() { return exists(ObjectId::objEnemyParent) || exists(ObjectId::objEnemyDowned); }

void room_edge_show(const std::string& text)
{
    Value message(text), ignored;
    gml::show_message(ignored.out(), message.get());
}

std::string room_edge_room_name(double room)
{
    Value index(room), name;
    gml::room_get_name(name.out(), index.get());
    // A result that is not a string becomes an empty name, so the message just ends after GOING
    // TO.
    return name.Text() == "<not a string>" ? std::string() : name.Text();
}

// The player carried over the edge into the neighbour, persistent until its
// alarm 0 gives it control again.
void room_edge_change_room(const RoomEdgeKind& kind, gml::GMLInstance* player, const EdgeGeometry& edge,
                           double neighbour)
{
    // The size is that of the room being left. In a room 640 wide, a player at x 643 comes in at
    // 3, and one at -3 comes in at 637; the other coordinate is kept.
    const double size = room_edge_size(edge.axis);
    set(player, edge.axis, get(player, edge.axis) + (edge.low ? size : -size));
    // Has to precede the room change, since an instance that is not persistent does not survive
    // it.
    qwv2::player::set_persistent(player, 1.0);
    qwv2::props::set_alarm(player, 0, kRoomEdgeCarrySteps);
    if (kind.reportsPlayers) room_edge_show("GOING TO " + room_edge_room_name(neighbour));
    Value room(neighbour), ignored;
    gml::room_goto(ignored.out(), room.get());
}

// Picks the track, requests the exit and takes control from the player, whose position stays as it
// is, unlike in room_edge_change_room.
void room_edge_level_exit(const EdgeRule& rule, gml::GMLInstance* player, double neighbour)
{
    const char* track = nullptr;
    // In any other room than trackRoom the track stays null. The player-check rules, for example,
    // name a track for room_54 only.
    if (rule.track != nullptr && (rule.trackRoom == kRoomEdgeAnyRoom || current_room() == rule.trackRoom))
        track = rule.track;
    // Checked second so that the ending's track wins over one chosen by room.
    if (rule.endingNeighbour != kRoomEdgeClosed && neighbour == rule.endingNeighbour) {
        track = rule.endingTrack;
        set_global(GlobalSlot::scene_room, rule.endingSceneRoom);
    }
    qwv2::progress::request_level_exit(neighbour, true, track);
    set(player, VariableId::can_move, 0.0);
    // Holds for each exit through such a rule, whether a marker or the ending neighbour caused it.
    if (rule.dropsPersistence) qwv2::player::set_persistent(player, 0.0);
}

// Decides what one edge does this step. The cheap position test comes first; then a neighbour must
// exist and the enemies be gone. Only after that is the effect chosen, from the marker, the ending
// neighbour and the exit room in that order, each able to override the one before.
void room_edge_act(const RoomEdgeKind& kind, RoomEdge edge, gml::GMLInstance* player)
{
    const EdgeGeometry& geometry = kRoomEdgeGeometry[static_cast<int>(edge)];
    if (!room_edge_crossed(player, geometry)) return;
    const double neighbour = global_number(geometry.neighbour);
    // Closed edges hold -1, and 0 counts as no neighbour too. While enemies remain, a crossed edge
    // has no effect.
    if (neighbour <= 0.0 || room_edge_enemies_left()) return;
    const EdgeRule& rule = kind.edges[static_cast<int>(edge)];
    // Without a marker each edge is an ordinary passage, whatever its withMarker says.
    MarkerEffect effect = exists(ObjectId::objLevelEndMarker) ? rule.withMarker : MarkerEffect::RoomChange;
    // Going up from room_50 to room_67 therefore ends the level even though no marker stands in
    // the room.
    if (rule.endingNeighbour != kRoomEdgeClosed && neighbour == rule.endingNeighbour) effect = MarkerEffect::LevelExit;
    // Only level exits are limited by room; a plain room change from the line above is unaffected.
    if (effect == MarkerEffect::LevelExit && rule.exitRoom != kRoomEdgeAnyRoom && current_room() != rule.exitRoom)
        effect = MarkerEffect::Nothing;
    if (effect == MarkerEffect::RoomChange) room_edge_change_room(kind, player, geometry, neighbour);
    if (effect == MarkerEffect::LevelExit) room_edge_level_exit(rule, player, neighbour);
}

void room_edge_count_players(gml::GMLInstance* self)
{
    Value object(ToIndex(ObjectId::objPlayerParent)), count;
    gml::instance_number(count.out(), object.get());
    // The warned flag lets the message appear once for each controller instance instead of on each
    // step.
    if (count.Number() <= 1.0 || get(self, VariableId::warned) != 0.0) return;
    set(self, VariableId::warned, 1.0);
    Value text;
    gml::string(text.out(), count.get());
    room_edge_show("THERE ARE " + text.Text() + " PLAYER OBJECTS!");
}

// Copies the current room's row into the neighbour globals that room_edge_act reads. A room
// without a row for this controller leaves them as they were.
void room_edge_fill_neighbours(const RoomEdgeKind& kind)
{
    const int32_t here = current_room();
    for (const NeighbourRow& row : kRoomEdgeNeighbours) {
        if (row.controller != kind.object || ToIndex(row.room) != here) continue;
        set_global(GlobalSlot::room_left, row.left);
        set_global(GlobalSlot::room_right, row.right);
        // For room_160, mode 0 leads up to room_119 and mode 1 to room_355; any other mode keeps
        // the previous value of room_up.
        if (!row.upByTurnMode) set_global(GlobalSlot::room_up, row.up);
        else if (global_number(GlobalSlot::view_turn_mode) == 0.0) set_global(GlobalSlot::room_up, row.up);
        else if (global_number(GlobalSlot::view_turn_mode) == 1.0) set_global(GlobalSlot::room_up, row.upTurned);
        set_global(GlobalSlot::room_down, row.down);
        if (row.clearsLevel) set_global(GlobalSlot::level_cleared, 0.0);
        // The first matching row wins, so a second row for the same controller and room would have
        // no effect.
        return;
    }
}

// The arriving player put on the nearest entry marker, which then holds
// still for two steps. Without a player there is nobody to put.
void room_edge_enter_at_marker(gml::GMLInstance* self)
{
    // Coming back from a pause must not shift the player, so the placement is skipped then, as it
    // is in rooms without markers.
    if (global_number(GlobalSlot::pause_return) == 1.0 || !exists(ObjectId::objRoomExitArrow)) return;
    gml::GMLInstance* player = first_instance(ObjectId::objPlayerParent);
    if (player == nullptr) return;
    Value px(get(player, Builtin::x)), py(get(player, Builtin::y)), arrow(ToIndex(ObjectId::objRoomExitArrow)), nearest;
    // Distance is measured from where the player arrived, so this must run before the player is
    // moved; the edge it came in by thereby selects the marker.
    gml::instance_nearest(nearest.out(), px.get(), py.get(), arrow.get());
    set(self, VariableId::target, nearest.Number());
    gml::GMLInstance* marker = instance_of(nearest.Number());
    if (marker == nullptr) return;
    set(player, Builtin::x, get(marker, Builtin::x));
    set(player, Builtin::y, get(marker, Builtin::y));
    set(marker, VariableId::can_move, 0.0);
    qwv2::props::set_alarm(marker, 0, kRoomEdgeMarkerHoldSteps);
}

}  // namespace

// Only this controller has reportsPlayers set, and its count reads warned, so the flag is prepared
// here.
void objLevelMusicPlayerCheck_Create(gml::GMLInstance* self, gml::GMLInstance*)
{
    set(self, VariableId::dir, kRoomEdgeStartDir);
    set(self, VariableId::warned, 0.0);
}

void room_edge_step(gml::GMLInstance* self, gml::GMLInstance*)
{
    const RoomEdgeKind* kind = room_edge_kind(self);
    if (kind == nullptr) return;
    // An extra condition for the warm and dark controllers; the player-check one goes straight to
    // the instance test below.
    if (kind->needsPlayableCharacter && !player_exists()) return;
    // Every controller reads the player below; without one it has nothing
    // to watch this step.
    gml::GMLInstance* player = first_instance(ObjectId::objPlayerParent);
    if (player == nullptr) return;
    // While the player shows the weapon chooser in a room with a level-end marker, no edge is
    // tested and no players are counted.
    if (get(player, Builtin::sprite_index) == ToIndex(SpriteId::sprWeaponChooser) &&
        exists(ObjectId::objLevelEndMarker))
        return;
    if (room_edge_in(kind->stillRooms)) return;
    if (kind->reportsPlayers) room_edge_count_players(self);
    // Edges are tested left, right, top, bottom, each against the player's position at that
    // moment.
    for (RoomEdge edge : kRoomEdgeOrder) room_edge_act(*kind, edge, player);
}

void room_edge_room_start(gml::GMLInstance* self, gml::GMLInstance*)
{
    const RoomEdgeKind* kind = room_edge_kind(self);
    // A quiet room skips both the marker and the neighbour table, so its neighbour globals keep
    // their earlier values.
    if (kind == nullptr || room_edge_in(kind->quietStartRooms)) return;
    if (kind->neighbourOrder == NeighbourOrder::BeforeMarker) room_edge_fill_neighbours(*kind);
    room_edge_enter_at_marker(self);
    if (kind->neighbourOrder == NeighbourOrder::AfterMarker) room_edge_fill_neighbours(*kind);
}
