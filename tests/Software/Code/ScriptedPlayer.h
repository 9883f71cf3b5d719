// A scripted player for a level floor: it reads the world (the player, the
// enemies standing and knocked down, the weapons lying, the exits and the
// level's motion grid) and plays only through the desktop input layer, as a
// user at the keyboard and mouse does: W, A, S and D walk along a route the
// motion grid gives, the mouse aims, the left button shoots or strikes, the
// right button takes a weapon, Space finishes a knocked-down enemy. Each
// tick it chooses a goal (a weapon while unarmed, the enemy nearest by the
// way to it, then the exit), walks towards it and fights what it sees.
// Without rounds it keeps out of a gunner's sight: it waits at the edge
// for the gunner to turn or come within reach, and gives that target up
// for another after a long wait; a long while without a kill turns it
// bold for a spell. It keeps off the way out while enemies are left.
// It has a person's limits: an enemy (standing or knocked down) comes into
// view when it stands on the screen with no wall between them, and the
// player aims at it, shoots, strikes, finishes it or keeps out of its
// sight only once it has been in view for a person's reaction time and
// while it is on the screen (a glimpse lost for a moment behind a door's
// post is kept); the mouse points only at the screen. It knows where the
// floor's enemies stand, as a player who has tried the floor before does,
// only to choose where to walk.
#pragma once

#include <SDL2/SDL.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <deque>
#include <iterator>
#include <map>
#include <optional>
#include <set>
#include <vector>

#include "Software/Code/kit/handlers/WeaponPickups.h"
#include "Software/Code/kit/paths/SightLines.h"
#include "catalogue/InstanceVariables.h"
#include "catalogue/Objects.h"
#include "engine/input/TxPCInputManager.h"
#include "runekiln/lib/builtins/CollisionBuiltins.h"
#include "runekiln/lib/graphics/RunekilnGraphics.h"
#include "runekiln/lib/grids/MotionGrid.h"
#include "runekiln/lib/handles/HandleRegistry.h"
#include "runekiln/lib/input/InputManager.h"
#include "runekiln/lib/input/ScreenToRoom.h"
#include "runekiln/lib/instance/GMLInstance.h"
#include "runekiln/lib/resources/RoomManager.h"
#include "runekiln/lib/rooms/ResidentRoom.h"
#include "runekiln/lib/script/ScriptAccess.h"
#include "catalogue/Globals.h"

namespace scripted {

namespace script = gml::script;
using qwv2::catalogue::GlobalSlot;
using qwv2::catalogue::ObjectId;
using qwv2::catalogue::VariableId;
using script::Builtin;

struct Point {
    double x = 0.0;
    double y = 0.0;
};

inline double distance(Point a, Point b) { return std::hypot(a.x - b.x, a.y - b.y); }
inline Point where(gml::GMLInstance* i) { return {script::get(i, Builtin::x), script::get(i, Builtin::y)}; }

template <class Object>
std::vector<gml::GMLInstance*> live(Object object)
{
    std::vector<gml::GMLInstance*> found;
    script::with_object(object, [&found](gml::GMLInstance* i) { found.push_back(i); });
    return found;
}

class ScriptedPlayer {
public:
    static constexpr int32_t kShootButton = 0;
    static constexpr int32_t kTakeButton = 2;
    // How near the player must stand to strike, to finish a knocked-down
    // enemy and to take a weapon.
    static constexpr double kStrikeReach = 34.0;
    static constexpr double kTakeReach = 12.0;
    // How far the player shoots at an enemy in its sight: as far as a
    // gunner sees.
    static constexpr double kShotRange = 250.0;
    static constexpr double kThrowRange = 200.0;
    static constexpr double kBackAway = 110.0;
    static constexpr double kBulletSpeed = 16.0;
    // How far and how wide an enemy sees, as the player keeps out of it.
    static constexpr double kWatchRange = 420.0;
    static constexpr double kWatchHalfAngle = 75.0;
    static constexpr int32_t kCoverCells = 6;
    // Half the width of the player's body, which a straight walk keeps
    // clear of forbidden cells.
    static constexpr double kHalfBody = 6.0;
    // How far on a gunner's sight is looked for, how long the player waits
    // at its edge and how long it then gives the target up; how long
    // without a kill makes a standoff and how long boldness then lasts.
    static constexpr double kThreatStep = 20.0;
    static constexpr int kLongWait = 240;
    static constexpr int64_t kAvoidTicks = 900;
    static constexpr int kStandoff = 900;
    static constexpr int kBoldTicks = 300;
    // A person's reaction: 250 ms of game time from an enemy's coming into
    // view to the first act on it.
    static constexpr int64_t kReactionTicks = 15;
    // How long an enemy out of view is still kept in mind: seen again
    // within it, it has not come into view anew.
    static constexpr int64_t kKeptTicks = 30;
    // The step along a line of view at which walls are looked for (a wall
    // is 16 pixels across).
    static constexpr double kLookStep = 4.0;
    // How far along its way the player looks while it aims at nothing.
    static constexpr double kLookAlong = 40.0;

    // The inputs of this tick, chosen from the world as it stands.
    void Step()
    {
        ++tick_;
        gml::GMLInstance* player = Player();
        if (player == nullptr || Dead()) {
            ReleaseAll();
            return;
        }
        if (Executing(player)) {
            // An execution stands in for the character: the blows that
            // wait for the attack button are struck, one click at a time.
            ReleaseAll();
            Button(kShootButton, (tick_ % 4) == 0);
            return;
        }
        if (player != player_) {
            player_ = player;
            held_ = Held::None;
        }
        const Point at = where(player);
        TrackStuck(at);
        TrackProgress();
        LookAround(at);
        // The weapon taken: the one it stood on went from the floor. The HUD
        // counts the rounds of a gun in hand (-1 for none).
        if (taking_ != nullptr && !Lies(taking_)) held_ = takingGun_ ? Held::Gun : Held::Melee;
        taking_ = nullptr;
        const double rounds = script::global_number(GlobalSlot::hud_ammo);
        if (rounds >= 0.0) held_ = Held::Gun;
        else if (held_ == Held::Gun) held_ = Held::None;
        const bool shots = rounds > 0.0;
        gml::GMLInstance* seen = NearestSeenEnemy(at);
        gml::GMLInstance* downed = NearestOf(Noticed(live(ObjectId::objEnemyDowned)), at);
        gml::GMLInstance* weapon = shots ? nullptr : NearestWeapon(at, held_ == Held::None);
        gml::GMLInstance* enemy = NearestTarget(at, shots);
        gml::GMLInstance* target = nullptr;
        Point goal = at;
        bool shoot = false;
        const double seenAt = seen != nullptr ? distance(at, where(seen)) : 1e9;
        const bool ready = script::get(player, VariableId::attack_cooldown) <= 0.0;
        // Bold after a standoff: no cover sought until the spell is over.
        const std::optional<Point> cover = bold_ > 0 ? std::nullopt : Cover(at);
        if (shots && seenAt < kShotRange && (ready || !cover)) {
            target = seen;
            shoot = true;
        } else if (shots && seenAt < kBackAway) {
            // Reloading with an enemy near: back away from it.
            target = seen;
            goal = Away(at, where(seen));
        } else if (seenAt < kStrikeReach * 1.5) {
            // Near enough to strike first.
            target = seen;
            goal = where(seen);
        } else if (cover) {
            // Out of the sight of an enemy that would see the player come,
            // the gun kept on it.
            goal = *cover;
            target = seen;
            shoot = shots;
        } else if (downed != nullptr && (weapon == nullptr || distance(at, where(downed)) < 96.0)) {
            target = downed;
            goal = where(downed);
        } else if (weapon != nullptr) {
            goal = where(weapon);
        } else if (enemy != nullptr) {
            target = enemy;
            goal = where(enemy);
        } else if (std::optional<Point> exit = Exit()) {
            goal = *exit;
        }
        // An empty gun is thrown: at the enemy in sight, or away to free
        // the hands.
        const bool toss = held_ == Held::Gun && !shots && (seen == nullptr || aimed_);

        // Without rounds, a step into a gunner's sight waits on the near
        // side for it to turn or come through; a long wait gives the
        // target up for a while.
        if (!shots && bold_ == 0 && goal.x != at.x && Threatened(at, goal)) {
            goal = at;
            if (++waited_ > kLongWait) {
                waited_ = 0;
                if (enemy != nullptr) avoided_[enemy] = tick_ + kAvoidTicks;
            }
        } else {
            waited_ = 0;
        }
        Walk(at, goal);
        // The walk's target only once it is noticed; else a look along the
        // way (not at the goal, which may be an enemy not yet seen).
        if (target != nullptr && !Noticed(target)) target = nullptr;
        AimAt(target != nullptr ? Lead(at, target) : LookAlong(at, Ahead(at, goal)));
        const bool near = target != nullptr && distance(at, where(target)) < kStrikeReach;
        const bool finish = near && target == downed;
        bool strike = shoot || (near && !finish);
        // Held against something that does not give way: strike it.
        if (stuck_ > 30 && held_ != Held::Gun) strike = true;
        bool take = false;
        if (weapon != nullptr && distance(at, where(weapon)) < kTakeReach) {
            take = true;
            taking_ = weapon;
            takingGun_ = Rounds(weapon) > 0;
        }
        if (toss && !take) {
            take = true;
            held_ = Held::None;
        }
        Button(kShootButton, strike);
        Button(kTakeButton, take && (tick_ % 2) == 0);
        Key(SDL_SCANCODE_SPACE, finish && (tick_ % 2) == 0);
    }

    // The player walks unarmed at the nearest enemy and never strikes,
    // until it dies.
    void StepCarelessly()
    {
        gml::GMLInstance* player = Player();
        if (player == nullptr || Dead()) {
            ReleaseAll();
            return;
        }
        const Point at = where(player);
        gml::GMLInstance* enemy = NearestOf(live(ObjectId::objEnemyParent), at);
        Walk(at, enemy != nullptr ? where(enemy) : at);
        AimAt(enemy != nullptr ? where(enemy) : at);
    }

    // Whether an execution object stands in for the character (its object
    // is a child of the variant parent, or one of the three executions
    // straight under the player parent).
    static bool Executing(gml::GMLInstance* player)
    {
        const int32_t object = static_cast<int32_t>(script::get(player, Builtin::object_index));
        if (script::object_parent(object) == ToIndex(ObjectId::objPlayerVariantParent)) return true;
        for (ObjectId execution :
             {ObjectId::objExecutionBloodBurst, ObjectId::objExecutionSingleSpurt, ObjectId::objExecutionSceneHandover})
            if (object == ToIndex(execution)) return true;
        return false;
    }

    // Whether the player lies dead (the body stands in for it).
    static bool Dead()
    {
        gml::GMLInstance* player = Player();
        return player != nullptr && script::get(player, Builtin::object_index) == ToIndex(ObjectId::objDeadBody);
    }

    // Every key and button let go.
    void ReleaseAll()
    {
        for (SDL_Scancode key : {SDL_SCANCODE_W, SDL_SCANCODE_A, SDL_SCANCODE_S, SDL_SCANCODE_D, SDL_SCANCODE_SPACE})
            Key(key, false);
        Button(kShootButton, false);
        Button(kTakeButton, false);
    }

    static gml::GMLInstance* Player() { return script::first_instance(ObjectId::objPlayerParent); }

private:
    static TxPCInputManager* Input() { return dynamic_cast<TxPCInputManager*>(TxInputManager::Instance()); }

    void Key(SDL_Scancode key, bool down)
    {
        const bool held = keys_.count(key) != 0;
        if (down == held) return;
        if (down) {
            Input()->OnSdlKeyDown(key, 0);
            keys_.insert(key);
        } else {
            Input()->OnSdlKeyUp(key, 0);
            keys_.erase(key);
        }
    }
    void Button(int32_t button, bool down)
    {
        const bool held = buttons_.count(button) != 0;
        if (down == held) return;
        if (down) {
            Input()->SetMouseButton(button);
            buttons_.insert(button);
        } else {
            Input()->ClearMouseButton(button);
            buttons_.erase(button);
        }
    }

    // The mouse moved so that the room point lies under it (the runtime
    // moves its pointer by the mouse's moves: the difference is sent).
    void AimAt(Point room)
    {
        const uint32_t width = gml::graphics_base_width(), height = gml::graphics_base_height();
        if (width == 0 || height == 0) return;
        // Only a point of the screen: the pointer stays on it.
        const gml::ViewCommand view = gml::view_command_of(0);
        const gml::ScreenPoint shown =
            gml::view_keep_in_sight(view, static_cast<int32_t>(width), static_cast<int32_t>(height), {room.x, room.y});
        const gml::ScreenPoint want =
            gml::view_room_to_screen(view, static_cast<int32_t>(width), static_cast<int32_t>(height), shown);
        const gml::InputManager* runtime = gml::InputManager::Instance();
        if (runtime == nullptr) return;
        float x = 0.0f, y = 0.0f;
        Input()->GetMousePosition(x, y);
        x += static_cast<float>(want.x - runtime->ScreenMouseX());
        y += static_cast<float>(want.y - runtime->ScreenMouseY());
        Input()->SetMousePosition(x, y);
        aimed_ = std::hypot(want.x - runtime->ScreenMouseX(), want.y - runtime->ScreenMouseY()) < 4.0;
    }

    // The motion grid of the level, null before the level makes one.
    static const gml::MotionGrid* Grid()
    {
        const double id = script::global_number(GlobalSlot::path_grid);
        gml::HandleRegistry* handles = gml::HandleRegistry::Instance();
        if (handles == nullptr || id < 0) return nullptr;
        return handles->MotionGrids().Get(static_cast<int32_t>(id));
    }
    static bool Blocked(const gml::MotionGrid& grid, int32_t column, int32_t row)
    {
        if (column < 0 || row < 0 || column >= grid.hcells || row >= grid.vcells) return true;
        const char cell = WallCells(grid)[static_cast<size_t>(row * grid.hcells + column)];
        return grid.Cell(column, row) == 1 || cell == kWallCell || (cell == kExitCell && EnemiesLeft());
    }
    // Whether an enemy stands or lies in the room: the way out that ends
    // the level is kept off till then.
    static bool EnemiesLeft()
    {
        return script::first_instance(ObjectId::objEnemyParent) != nullptr ||
               script::first_instance(ObjectId::objEnemyDowned) != nullptr;
    }
    static bool Meets(Point p, ObjectId object)
    {
        gml::GMLValue found, px, py, kind;
        gml::value_init_real(&px, p.x);
        gml::value_init_real(&py, p.y);
        gml::value_init_real(&kind, ToIndex(object));
        gml::instance_position(&found, &px, &py, &kind);
        return gml::value_number(&found) >= 0;
    }
    static constexpr char kWallCell = 1;
    static constexpr char kExitCell = 2;
    // A cell the body touches the level's way out from.
    static char ExitNear(const gml::MotionGrid& grid, int32_t c, int32_t r)
    {
        const double x = grid.left + (c + 0.5) * grid.cellWidth, y = grid.top + (r + 0.5) * grid.cellHeight;
        const double w = grid.cellWidth, h = grid.cellHeight;
        for (double dy : {-h, 0.0, h})
            for (double dx : {-w, 0.0, w})
                if (Meets({x + dx, y + dy}, ObjectId::objExitZone)) return kExitCell;
        return 0;
    }
    // The cells whose middle lies in a wall, which the grid may leave free
    // along the room's edge; found again for each grid and room.
    static const std::vector<char>& WallCells(const gml::MotionGrid& grid)
    {
        static std::vector<char> walls;
        static const gml::MotionGrid* forGrid = nullptr;
        static int32_t forRoom = -1;
        const gml::ResidentRoom* resident = gml::RoomManager::Instance()->CurrentRoom();
        const int32_t room = resident != nullptr ? resident->roomIndex : -1;
        const size_t cells = static_cast<size_t>(grid.hcells) * static_cast<size_t>(grid.vcells);
        if (forGrid == &grid && forRoom == room && walls.size() == cells) return walls;
        forGrid = &grid;
        forRoom = room;
        walls.assign(cells, 0);
        for (int32_t r = 0; r < grid.vcells; ++r)
            for (int32_t c = 0; c < grid.hcells; ++c)
                walls[static_cast<size_t>(r * grid.hcells + c)] =
                    Escapable(grid, c, r) ? ExitNear(grid, c, r) : kWallCell;
        return walls;
    }
    static int32_t Column(const gml::MotionGrid& grid, double x)
    {
        return static_cast<int32_t>(std::floor((x - grid.left) / grid.cellWidth));
    }
    static int32_t Row(const gml::MotionGrid& grid, double y)
    {
        return static_cast<int32_t>(std::floor((y - grid.top) / grid.cellHeight));
    }
    // Whether the straight line between the points crosses no forbidden cell.
    static bool Clear(const gml::MotionGrid& grid, Point a, Point b)
    {
        const double length = distance(a, b);
        const int steps = std::max(1, static_cast<int>(length / 4.0));
        for (int i = 0; i <= steps; ++i) {
            const double t = static_cast<double>(i) / steps;
            const double x = a.x + (b.x - a.x) * t, y = a.y + (b.y - a.y) * t;
            if (Blocked(grid, Column(grid, x), Row(grid, y))) return false;
        }
        return true;
    }

    // A forbidden cell next to the start that holds no wall: only the
    // grid's margin along a wall.
    static bool Escapable(const gml::MotionGrid& grid, int32_t column, int32_t row)
    {
        gml::GMLValue found, px, py, wall;
        gml::value_init_real(&px, grid.left + (column + 0.5) * grid.cellWidth);
        gml::value_init_real(&py, grid.top + (row + 0.5) * grid.cellHeight);
        gml::value_init_real(&wall, ToIndex(ObjectId::objWall));
        gml::instance_position(&found, &px, &py, &wall);
        return gml::value_number(&found) < 0;
    }

    // The same for a band as wide as the player's body about the line.
    static bool ClearBand(const gml::MotionGrid& grid, Point a, Point b)
    {
        const double length = distance(a, b);
        if (length < 1.0) return Clear(grid, a, b);
        const double nx = -(b.y - a.y) / length * kHalfBody, ny = (b.x - a.x) / length * kHalfBody;
        return Clear(grid, a, b) && Clear(grid, {a.x + nx, a.y + ny}, {b.x + nx, b.y + ny}) &&
               Clear(grid, {a.x - nx, a.y - ny}, {b.x - nx, b.y - ny});
    }

    // The route over the grid's free cells (eight ways, no corner cut) from
    // the player's cell to the goal's, as cell centres; empty when none.
    static std::vector<Point> Route(const gml::MotionGrid& grid, Point from, Point to)
    {
        const auto cell = [&grid](int32_t c, int32_t r) { return r * grid.hcells + c; };
        const int32_t c0 = Column(grid, from.x), r0 = Row(grid, from.y);
        const int32_t c1 = Column(grid, to.x), r1 = Row(grid, to.y);
        if (c0 < 0 || r0 < 0 || c0 >= grid.hcells || r0 >= grid.vcells) return {};
        std::vector<int32_t> previous(static_cast<size_t>(grid.hcells) * static_cast<size_t>(grid.vcells), -2);
        std::deque<int32_t> open{cell(c0, r0)};
        previous[static_cast<size_t>(cell(c0, r0))] = -1;
        int32_t reached = -1, nearest = cell(c0, r0);
        double nearestDistance = std::hypot(c1 - c0, r1 - r0);
        while (!open.empty()) {
            const int32_t at = open.front();
            open.pop_front();
            const int32_t c = at % grid.hcells, r = at / grid.hcells;
            if (c == c1 && r == r1) {
                reached = at;
                break;
            }
            const double d = std::hypot(c1 - c, r1 - r);
            if (d < nearestDistance) {
                nearestDistance = d;
                nearest = at;
            }
            // A player pressed against a wall stands in a cell the grid
            // forbids (it keeps a cell clear of the walls): from such a cell
            // every way out is open.
            const bool escaping = at == cell(c0, r0) && Blocked(grid, c, r);
            for (const gml::MotionGrid::Direction& step : gml::MotionGrid::kDirections) {
                const int32_t nc = c + step.dx, nr = r + step.dy;
                if (nc < 0 || nr < 0 || nc >= grid.hcells || nr >= grid.vcells) continue;
                if (Blocked(grid, nc, nr) && !(escaping && Escapable(grid, nc, nr))) continue;
                if (!escaping && step.dx != 0 && step.dy != 0 &&
                    (Blocked(grid, c + step.dx, r) || Blocked(grid, c, r + step.dy)))
                    continue;
                const size_t next = static_cast<size_t>(cell(nc, nr));
                if (previous[next] != -2) continue;
                previous[next] = at;
                open.push_back(static_cast<int32_t>(next));
            }
        }
        // A goal inside a forbidden cell (an enemy by a wall): as near as
        // the free cells come.
        if (reached < 0) reached = nearest;
        std::vector<Point> route;
        for (int32_t at = reached; at >= 0; at = previous[static_cast<size_t>(at)]) {
            const int32_t c = at % grid.hcells, r = at / grid.hcells;
            route.push_back({grid.left + (c + 0.5) * grid.cellWidth, grid.top + (r + 0.5) * grid.cellHeight});
        }
        std::reverse(route.begin(), route.end());
        return route;
    }

    // The point to walk towards: along the route, the farthest of its next
    // points in a straight free line.
    static Point Ahead(Point at, Point goal)
    {
        const gml::MotionGrid* grid = Grid();
        if (grid == nullptr) return goal;
        const std::vector<Point> route = Route(*grid, at, goal);
        if (route.size() < 2) return goal;
        Point ahead = route[1];
        for (size_t i = 1; i < route.size() && i < 12; ++i)
            if (ClearBand(*grid, at, route[i])) ahead = route[i];
        if (ClearBand(*grid, at, goal) && distance(at, goal) < distance(at, ahead) + 24.0) ahead = goal;
        return ahead;
    }

    void Walk(Point at, Point goal)
    {
        Point ahead = Ahead(at, goal);
        // Held up a while (a door swung against something, a body in the
        // way): a few steps aside, one way and then the other.
        if (stuck_ > 30) {
            const double side = (stuck_ / 40) % 2 == 0 ? 1.0 : -1.0;
            const double dx = ahead.x - at.x, dy = ahead.y - at.y;
            ahead = {at.x - dy * side + dx * 0.2, at.y + dx * side + dy * 0.2};
        }
        const double dx = ahead.x - at.x, dy = ahead.y - at.y;
        const double length = std::hypot(dx, dy);
        const bool move = length > 2.0;
        // Both keys of a diagonal held only while its part is sizeable, and
        // near the point only for more than a few pixels.
        const double slack = std::max(2.0, std::min(length * 0.38, 6.0));
        Key(SDL_SCANCODE_D, move && dx > slack);
        Key(SDL_SCANCODE_A, move && dx < -slack);
        Key(SDL_SCANCODE_S, move && dy > slack);
        Key(SDL_SCANCODE_W, move && dy < -slack);
        moving_ = move;
    }

    void TrackStuck(Point at)
    {
        if (moving_ && distance(at, last_) < 0.25) ++stuck_;
        else if (stuck_ <= 30 || ++unstuck_ > 20) stuck_ = unstuck_ = 0;
        last_ = at;
    }

    // A point a little way along the line towards the point ahead.
    static Point LookAlong(Point at, Point ahead)
    {
        const double length = distance(at, ahead);
        if (length < 1.0) return ahead;
        return {at.x + (ahead.x - at.x) / length * kLookAlong, at.y + (ahead.y - at.y) / length * kLookAlong};
    }
    // Where to aim at a moving enemy: ahead of it by its motion while a
    // bullet flies to it.
    static Point Lead(Point at, gml::GMLInstance* enemy)
    {
        const Point e = where(enemy);
        const double flight = distance(at, e) / kBulletSpeed;
        const double speed = script::get(enemy, Builtin::speed);
        const double heading = script::get(enemy, Builtin::direction) * 3.14159265358979 / 180.0;
        return {e.x + std::cos(heading) * speed * flight, e.y - std::sin(heading) * speed * flight};
    }
    // The free cell a few steps off that lies farthest from the enemy.
    static Point Away(Point at, Point enemy)
    {
        const gml::MotionGrid* grid = Grid();
        if (grid == nullptr) return at;
        const int32_t c0 = Column(*grid, at.x), r0 = Row(*grid, at.y);
        Point best = at;
        double bestDistance = distance(at, enemy);
        for (int32_t dr = -3; dr <= 3; ++dr)
            for (int32_t dc = -3; dc <= 3; ++dc) {
                if (Blocked(*grid, c0 + dc, r0 + dr)) continue;
                const Point p{grid->left + (c0 + dc + 0.5) * grid->cellWidth,
                              grid->top + (r0 + dr + 0.5) * grid->cellHeight};
                if (distance(p, enemy) > bestDistance && ClearBand(*grid, at, p)) {
                    best = p;
                    bestDistance = distance(p, enemy);
                }
            }
        return best;
    }
    // Whether an enemy would see the player at the point: a straight free
    // line from it, and the enemy alert or facing that way.
    bool Watched(Point p, bool gunnersOnly = false) const
    {
        const gml::MotionGrid* grid = Grid();
        if (grid == nullptr) return false;
        for (gml::GMLInstance* enemy : Noticed(live(ObjectId::objEnemyParent))) {
            const Point e = where(enemy);
            if (gunnersOnly && !Gunner(enemy)) continue;
            if (!Sees(enemy, p)) continue;
            if (script::get(enemy, VariableId::alert_state) != 0.0) return true;
            // A gunner on its rounds turns about: any sight of it counts.
            if (gunnersOnly && script::get(enemy, Builtin::speed) != 0.0) return true;
            const double facing = script::get(enemy, Builtin::direction);
            const double towards = std::atan2(-(p.y - e.y), p.x - e.x) * 180.0 / 3.14159265358979;
            double off = std::fmod(std::abs(facing - towards), 360.0);
            if (off > 180.0) off = 360.0 - off;
            if (off < kWatchHalfAngle) return true;
        }
        return false;
    }
    // While watched: the nearest free cell within a few steps where no
    // enemy would see the player; none while unwatched or nowhere near.
    std::optional<Point> Cover(Point at) const
    {
        const gml::MotionGrid* grid = Grid();
        if (grid == nullptr || !Watched(at)) return std::nullopt;
        const int32_t c0 = Column(*grid, at.x), r0 = Row(*grid, at.y);
        std::optional<Point> best;
        double bestDistance = 1e9;
        for (int32_t dr = -kCoverCells; dr <= kCoverCells; ++dr)
            for (int32_t dc = -kCoverCells; dc <= kCoverCells; ++dc) {
                const int32_t c = c0 + dc, r = r0 + dr;
                if (Blocked(*grid, c, r)) continue;
                const Point p{grid->left + (c + 0.5) * grid->cellWidth, grid->top + (r + 0.5) * grid->cellHeight};
                const double d = std::hypot(dc, dr);
                if (d >= bestDistance || Watched(p)) continue;
                const std::vector<Point> route = Route(*grid, at, p);
                if (route.empty() || route.size() > static_cast<size_t>(kCoverCells * 2)) continue;
                best = p;
                bestDistance = d;
            }
        return best;
    }

    // The kinds of the first act's enemies that carry guns.
    static bool Gunner(gml::GMLInstance* enemy)
    {
        static constexpr ObjectId kGunners[] = {
            ObjectId::objGangGunRandom,   ObjectId::objGangGunPatrol,   ObjectId::objGangGunStatic,
            ObjectId::objMafiaGunRandom,  ObjectId::objMafiaGunStatic,  ObjectId::objMafiaGunPatrol,
            ObjectId::objPoliceGunRandom, ObjectId::objPoliceGunPatrol, ObjectId::objPoliceGunStatic,
            ObjectId::objCartelGunRandom, ObjectId::objCartelGunStatic, ObjectId::objCartelGunPatrol,
            ObjectId::objGuardGunRandom,  ObjectId::objGuardGunStatic,  ObjectId::objGuardGunPatrol,
        };
        const double object = script::get(enemy, Builtin::object_index);
        for (ObjectId gunner : kGunners)
            if (object == ToIndex(gunner)) return true;
        return false;
    }
    // Whether a gunner would see the player a little way on towards the
    // goal, where it does not see it now.
    bool Threatened(Point at, Point goal) const
    {
        const Point ahead = Ahead(at, goal);
        const double length = distance(at, ahead);
        if (length < 1.0) return false;
        const double reach = std::min(length, kThreatStep) / length;
        const Point next{at.x + (ahead.x - at.x) * reach, at.y + (ahead.y - at.y) * reach};
        return Watched(next, true) && !Watched(at, true);
    }
    // The nearest enemy by the way to it, those given up passed over while
    // another is left; with no rounds, a gunner only when no other is left.
    gml::GMLInstance* NearestTarget(Point at, bool shots)
    {
        // Chosen again every few ticks, or when the one chosen is gone.
        const std::vector<gml::GMLInstance*> enemies = live(ObjectId::objEnemyParent);
        if (tick_ % 10 != 0 && shotsForTarget_ == shots &&
            std::find(enemies.begin(), enemies.end(), target_) != enemies.end())
            return target_;
        shotsForTarget_ = shots;
        const gml::MotionGrid* grid = Grid();
        gml::GMLInstance* best = nullptr;
        double bestCost = 0.0;
        for (gml::GMLInstance* enemy : enemies) {
            double cost =
                grid != nullptr ? Route(*grid, at, where(enemy)).size() * grid->cellWidth : distance(at, where(enemy));
            const auto avoided = avoided_.find(enemy);
            if (avoided != avoided_.end() && avoided->second > tick_) cost += 1e6;
            if (!shots && Gunner(enemy)) cost += 1e5;
            if (best == nullptr || cost < bestCost) {
                best = enemy;
                bestCost = cost;
            }
        }
        target_ = best;
        return best;
    }
    // A standoff: no enemy fell for a long while; the player turns bold
    // for a spell, and the enemies given up are taken up again.
    void TrackProgress()
    {
        const size_t left = live(ObjectId::objEnemyParent).size() + live(ObjectId::objEnemyDowned).size();
        if (bold_ > 0) --bold_;
        if (left != left_) {
            left_ = left;
            sinceProgress_ = 0;
            return;
        }
        if (++sinceProgress_ > kStandoff) {
            sinceProgress_ = 0;
            bold_ = kBoldTicks;
            avoided_.clear();
        }
    }

    // Whether the point is on the screen, as the view shows it now.
    static bool OnScreen(Point p)
    {
        const uint32_t width = gml::graphics_base_width(), height = gml::graphics_base_height();
        if (width == 0 || height == 0) return false;
        const gml::ScreenPoint shown = gml::view_room_to_screen(gml::view_command_of(0), static_cast<int32_t>(width),
                                                                static_cast<int32_t>(height), {p.x, p.y});
        return shown.x >= 0.0 && shown.y >= 0.0 && shown.x < width && shown.y < height;
    }
    // Whether no wall stands on the straight line between the points.
    static bool NoWallBetween(Point a, Point b)
    {
        const int steps = std::max(1, static_cast<int>(distance(a, b) / kLookStep));
        for (int i = 1; i < steps; ++i) {
            const double t = static_cast<double>(i) / steps;
            if (Meets({a.x + (b.x - a.x) * t, a.y + (b.y - a.y) * t}, ObjectId::objWall)) return false;
        }
        return true;
    }
    // The enemies standing and knocked down in view now: each keeps the
    // tick it came into view while it is seen again within the kept time,
    // and is forgotten after it.
    void LookAround(Point at)
    {
        for (ObjectId kind : {ObjectId::objEnemyParent, ObjectId::objEnemyDowned})
            for (gml::GMLInstance* enemy : live(kind)) {
                const Point e = where(enemy);
                if (!OnScreen(e) || !NoWallBetween(at, e)) continue;
                Sight& sight = inView_[script::get(enemy, Builtin::id)];
                if (sight.last < 0 || tick_ - sight.last > kKeptTicks) sight.since = tick_;
                sight.last = tick_;
            }
        for (auto it = inView_.begin(); it != inView_.end();)
            it = tick_ - it->second.last > kKeptTicks ? inView_.erase(it) : std::next(it);
    }
    // Whether the enemy, on the screen now, has been in view for the
    // reaction time, and those of a list that have.
    bool Noticed(gml::GMLInstance* enemy) const
    {
        const auto sight = inView_.find(script::get(enemy, Builtin::id));
        return sight != inView_.end() && tick_ - sight->second.since >= kReactionTicks && OnScreen(where(enemy));
    }
    std::vector<gml::GMLInstance*> Noticed(const std::vector<gml::GMLInstance*>& enemies) const
    {
        std::vector<gml::GMLInstance*> noticed;
        for (gml::GMLInstance* enemy : enemies)
            if (Noticed(enemy)) noticed.push_back(enemy);
        return noticed;
    }

    static gml::GMLInstance* NearestOf(const std::vector<gml::GMLInstance*>& list, Point at)
    {
        gml::GMLInstance* best = nullptr;
        double bestDistance = 0.0;
        for (gml::GMLInstance* i : list) {
            const double d = distance(at, where(i));
            if (best == nullptr || d < bestDistance) {
                best = i;
                bestDistance = d;
            }
        }
        return best;
    }
    // The enemies' own sight test (walls and sight blockers, 260 pixels),
    // the walls let go again as the enemies' steps leave them.
    static bool Sees(gml::GMLInstance* enemy, Point p)
    {
        const bool clear = sight_line_blocked(enemy, p.x, p.y) == kSightClear;
        walls_make_passable();
        return clear;
    }
    gml::GMLInstance* NearestSeenEnemy(Point at) const
    {
        std::vector<gml::GMLInstance*> seen;
        for (gml::GMLInstance* enemy : Noticed(live(ObjectId::objEnemyParent)))
            if (Sees(enemy, at)) seen.push_back(enemy);
        return NearestOf(seen, at);
    }
    // The rounds left in a weapon lying (-1 for no weapon kind): an empty
    // gun thrown down is not taken up again.
    static int Rounds(gml::GMLInstance* weapon)
    {
        const int kind =
            qwv2::weapons::weapon_kind(static_cast<int32_t>(script::get(weapon, Builtin::object_index))).rounds;
        if (kind <= 0) return kind;
        return static_cast<int>(script::get(weapon, VariableId::ammo));
    }
    // The nearest weapon at rest on the floor: a gun with rounds, or, while
    // the hands are empty, any weapon (the corpses share the weapons'
    // parent).
    static gml::GMLInstance* NearestWeapon(Point at, bool anyKind)
    {
        std::vector<gml::GMLInstance*> weapons;
        for (gml::GMLInstance* w : live(ObjectId::objWeaponParent)) {
            const int rounds = Rounds(w);
            if (rounds < 0 || script::get(w, Builtin::speed) != 0.0) continue;
            if (rounds > 0 || anyKind) weapons.push_back(w);
        }
        return NearestOf(weapons, at);
    }
    static std::optional<Point> Exit()
    {
        if (gml::GMLInstance* exit = script::first_instance(ObjectId::objExitZone)) return where(exit);
        // A floor that leads on: the stair whose arrow shows (an armed exit
        // trigger), the middle of its strip (a 16-pixel mask from its corner).
        for (gml::GMLInstance* exit : live(ObjectId::objLevelExitTrigger))
            if (script::get(exit, VariableId::in_control) == 1.0)
                return Point{script::get(exit, Builtin::x) + 8 * script::get(exit, Builtin::image_xscale),
                             script::get(exit, Builtin::y) + 8 * script::get(exit, Builtin::image_yscale)};
        return std::nullopt;
    }

    static bool Lies(gml::GMLInstance* weapon)
    {
        for (gml::GMLInstance* w : live(ObjectId::objWeaponParent))
            if (w == weapon) return true;
        return false;
    }

    gml::GMLInstance* player_ = nullptr;
    enum class Held { None, Melee, Gun };
    gml::GMLInstance* taking_ = nullptr;
    bool takingGun_ = false;
    Held held_ = Held::None;
    std::set<SDL_Scancode> keys_;
    std::set<int32_t> buttons_;
    int64_t tick_ = 0;
    Point last_;
    int stuck_ = 0;
    int unstuck_ = 0;
    bool aimed_ = false;
    bool moving_ = false;
    // The enemies given up until a tick, the count left and the ticks since
    // it last fell, the ticks of boldness left, the ticks waited.
    std::map<gml::GMLInstance*, int64_t> avoided_;
    size_t left_ = 0;
    int sinceProgress_ = 0;
    int bold_ = 0;
    int waited_ = 0;
    gml::GMLInstance* target_ = nullptr;
    bool shotsForTarget_ = false;
    // The enemies in view or kept in mind (by id): the tick each came into
    // view and the last tick it was in view.
    struct Sight {
        int64_t since = 0;
        int64_t last = -1;
    };
    std::map<double, Sight> inView_;
};

}  // namespace scripted
