/*
 * Works out an enemy's sprite layers for the current frame from a table keyed by object kind, then
 * draws them. enemy_draw_layers finds the row, layers_of branches on its routine, and the Layers
 * collector gathers the results from bottom to top; enemy_draw hands that list to the sprite
 * drawing. Computing the layers is not read-only, since some routines first update the instance's
 * `facing`, which the body's angle may then use. A kind without a row, or a culled enemy off
 * camera, gives an empty list.
 */
#include "Software/Code/characters/enemies/EnemyDrawing.h"
#include "Software/Code/characters/enemies/KindRowLookup.h"

#include <algorithm>
#include <iterator>

#include <cstdint>

#include "Software/Code/characters/enemies/KindRows.h"
#include "catalogue/Globals.h"
#include "catalogue/InstanceVariables.h"
#include "runekiln/lib/builtins/PathBuiltins.h"
#include "runekiln/lib/script/ScriptAccess.h"
#include "runekiln/lib/variables/BuiltinVariable.h"
#include "runekiln/lib/variables/RoomGlobals.h"

namespace {

using namespace gml::script;
using namespace qwv2::enemies;
using qwv2::catalogue::GlobalSlot;
using qwv2::catalogue::ObjectId;
using qwv2::catalogue::VariableId;
using qwv2::props::SpriteDraw;

// Selects the branch in layers_of. Routines that differ in just an argument or a condition share a
// branch, so a change there has to be checked against each of them.
enum class Routine {
    Standard,         // legs, shadow, body; no culling
    ConstantScale,    // standard, body scale 1
    LegsAtFrame,      // standard, legs at image_index (not doubled)
    LegsWhileMoving,  // standard, legs only while speed > 0, body scale image_yscale
    NoLegs,           // standard without legs, body scale image_yscale, body angle facing
    LegShadow,        // four layers: legs shadow, legs at legs_frame, shadow, body
    Culled,
    TrooperFat,  // its own facing step, then culled
    // Culled; the legs vanish while the enemy blocks, and the body is angled by `direction`, not
    // `facing`.
    Bulletproof,
    // Culled; `facing` follows the direction whenever speed is above 0, whatever the alert state.
    FatOnPath,
};

struct DrawRow {
    ObjectId object;
    Routine routine;
    // The legs sprite; -1 in the NoLegs rows, whose branch doesn't read it.
    double legs;
    double block;  // the block sprite of the bulletproof kinds
};

using enum qwv2::catalogue::ObjectId;
using enum Routine;

// In the row for objBulletproofMelee, 2296 is the legs sprite while walking, and a body sprite of
// 3286 hides those legs.
constexpr DrawRow kDrawRows[] = {
    {objGangFat, Standard, 2193, -1},
    {objGangMeleeRandom, Standard, 299, -1},
    {objGangMeleePatrol, Standard, 299, -1},
    {objMafiaFat, Standard, 2601, -1},
    {objMafiaMeleeRandom, Standard, 76, -1},
    {objMafiaMeleePatrol, Standard, 76, -1},
    {objPoliceMeleeRandom, Standard, 1554, -1},
    {objPoliceMeleePatrol, Standard, 1554, -1},
    {objCartelMeleeRandom, Standard, 2296, -1},
    {objCartelMeleePatrol, Standard, 2296, -1},
    {objGuardMeleePatrol, Standard, 2296, -1},
    {objGuardMeleeRandom, Standard, 2685, -1},
    {objFatAlt, Standard, 3682, -1},
    {objUnlistedMeleeRandom, Standard, 3600, -1},
    {objUnlistedMeleePatrol, Standard, 3600, -1},
    {objUnlistedMeleeRandomTwin, Standard, 3600, -1},
    {objTrooperMeleeRandom, Standard, 1119, -1},
    {objTrooperFatAlt, Standard, 1119, -1},
    {objSoloMeleeRandom, Standard, 234, -1},
    {objCartelGunRandom, Culled, 2296, -1},
    {objCartelGunStatic, Culled, 2296, -1},
    {objCartelGunPatrol, Culled, 2296, -1},
    {objGuardGunRandom, Culled, 2296, -1},
    {objGuardGunStatic, Culled, 2296, -1},
    {objGuardGunPatrol, Culled, 2296, -1},
    {objGangGunRandom, Culled, 299, -1},
    {objGangGunPatrol, Culled, 299, -1},
    {objGangGunStatic, Culled, 299, -1},
    {objMafiaGunRandom, Culled, 76, -1},
    {objMafiaGunStatic, Culled, 76, -1},
    {objMafiaGunPatrol, Culled, 76, -1},
    {objPoliceGunRandom, Culled, 1554, -1},
    {objPoliceGunPatrol, Culled, 1554, -1},
    {objPoliceGunStatic, Culled, 1554, -1},
    {objUnlistedGunRandom, Culled, 3600, -1},
    {objUnlistedGunStatic, Culled, 3600, -1},
    {objUnlistedGunPatrol, Culled, 3600, -1},
    {objTrooperGunRandom, Culled, 1119, -1},
    {objTrooperGunPatrol, Culled, 1119, -1},
    {objTrooperGunStatic, Culled, 1119, -1},
    {objTrooperFat, TrooperFat, 1119, -1},
    {objBulletproofMelee, Bulletproof, 2296, 3286},
    {objBulletproofMeleeAlt, Bulletproof, 299, 3972},
    {objBulletproofStatic, Bulletproof, 1119, 3976},
    {objPoliceFat, ConstantScale, 1119, -1},
    {objUnarmedBrawler, LegsAtFrame, 234, -1},
    {objStunAttacker, LegsAtFrame, 236, -1},
    {objDoorRunner, LegsWhileMoving, 233, -1},
    {objPosedEnemy, LegsWhileMoving, 233, -1},
    {objFatOnPath, FatOnPath, 2601, -1},
    {objStationaryGunner, NoLegs, -1, -1},
    {objStationaryGunnerTrooper, NoLegs, -1, -1},
    {objBulletproofChaser, LegShadow, 3600, -1},
};

constexpr double kCullMargin = 10.0;
// A sprite that counts as blocking for all Bulletproof rows, besides each row's own block sprite.
constexpr double kOpeningPose = 3288.0;
constexpr double kShadowAlpha = 0.5;
constexpr double kBlack = 0.0;

double builtin_of(const GMLInstance* self, int32_t builtin) { return gml::value_number(self->Slot(builtin)); }
// The camera rectangle is the game view's: view 0's rectangle in room
// coordinates, as the runtime moves it.
double camera(gml::RoomArrayGlobal which) { return gml::room_array_number(which, 0); }

// Whether the enemy lies inside the camera rectangle grown by its sprite's
// size and the margin (edges excluded).
bool on_camera(const GMLInstance* self)
{
    // With the view's left edge at 100, a view width of 480 and a sprite width of 32, x must lie
    // strictly between 100 - 32 - 10 = 58 and 100 + 480 + 32 + 10 = 622.
    const double x = get(self, Builtin::x), y = get(self, Builtin::y);
    const double w = builtin_of(self, gml::kVarSpriteWidth), h = builtin_of(self, gml::kVarSpriteHeight);
    const double left = camera(gml::kViewXView), top = camera(gml::kViewYView);
    return x > left - w - kCullMargin && x < left + camera(gml::kViewWView) + w + kCullMargin &&
           y > top - h - kCullMargin && y < top + camera(gml::kViewHView) + h + kCullMargin;
}

// Collects layers in drawing order for one instance, which it reads but neither owns nor changes.
class Layers {
public:
    explicit Layers(GMLInstance* self) : self_(self) {}

    // Returns the layer without adding it, so a caller can put its shadow underneath first. Legs
    // take image_yscale and `direction`, even where the body uses swing_side or `facing`. With the
    // default alpha they stay opaque when image_alpha fades the body.
    SpriteDraw LegsLayer(double sprite, double frame, double alpha = 1.0) const
    {
        return {sprite,
                frame,
                X(),
                Y(),
                XScale(),
                builtin_of(self_, gml::kVarImageYScale),
                get(self_, Builtin::direction),
                builtin_of(self_, gml::kVarImageBlend),
                alpha};
    }
    void Legs(double sprite, double frame) { Add(LegsLayer(sprite, frame)); }
    // A black copy of the last layer one pixel down and right.
    void ShadowOf(const SpriteDraw& layer)
    {
        SpriteDraw shadow = layer;
        shadow.x += 1.0;
        shadow.y += 1.0;
        shadow.colour = kBlack;
        // Replaces the layer's alpha instead of scaling it, so a body at image_alpha 0.2 still
        // casts a shadow at 0.5.
        shadow.alpha = kShadowAlpha;
        Add(shadow);
    }
    // `scale` is the vertical scale, and a negative one mirrors the body. The shadow goes in first
    // so that the body covers it.
    void ShadowAndBody(double scale, double angle)
    {
        const SpriteDraw body{get(self_, Builtin::sprite_index),
                              get(self_, Builtin::image_index),
                              X(),
                              Y(),
                              XScale(),
                              scale,
                              angle,
                              builtin_of(self_, gml::kVarImageBlend),
                              builtin_of(self_, gml::kVarImageAlpha)};
        ShadowOf(body);
        Add(body);
    }
    // There is no bounds check: the array holds four layers, and LegShadow, the longest routine,
    // adds exactly four. A routine with more needs a larger array in DrawLayers.
    void Add(const SpriteDraw& layer) { out_.layer[out_.count++] = layer; }
    DrawLayers Done() const { return out_; }

private:
    double X() const { return get(self_, Builtin::x); }
    double Y() const { return get(self_, Builtin::y); }
    double XScale() const { return builtin_of(self_, gml::kVarImageXScale); }

    GMLInstance* self_;
    DrawLayers out_;
};

// Legs run through their frames at twice the body's rate: image_index 3 gives leg frame 6.
double frame2(GMLInstance* self) { return get(self, Builtin::image_index) * 2.0; }
bool moving(GMLInstance* self) { return get(self, Builtin::speed) > 0.0; }
// A negative path_index means that no path is being followed.
bool has_path(GMLInstance* self) { return get(self, Builtin::path_index) >= 0.0; }
double swing(GMLInstance* self) { return get(self, VariableId::swing_side); }
double yscale(GMLInstance* self) { return builtin_of(self, gml::kVarImageYScale); }
double direction(GMLInstance* self) { return get(self, Builtin::direction); }
double facing(GMLInstance* self) { return get(self, VariableId::facing); }

// The camera test comes before the writes, so an enemy off camera keeps its old `facing` here.
void culled(GMLInstance* self, double legs, Layers& out)
{
    if (!on_camera(self)) return;
    const double state = get(self, VariableId::alert_state);
    const bool calm = state == 0.0;
    // On a path, `facing` follows the direction in state 0 and from 3 upwards; in state 1 or 2 it
    // stays as it was. Without a path, the next line turns a moving enemy in state 0 only.
    if (has_path(self) && (calm || state >= 3.0)) set(self, VariableId::facing, direction(self));
    if (moving(self) && calm) set(self, VariableId::facing, direction(self));
    if (moving(self) || has_path(self)) out.Legs(legs, frame2(self));
    // Reads `facing` after the writes above, so a turn shows in the same frame.
    out.ShadowAndBody(swing(self), facing(self));
}

// Asks the runtime whether the path resource exists, a stricter test than has_path, which looks
// only at the sign of the index.
bool live_path(GMLInstance* self)
{
    Value path(get(self, Builtin::path_index)), live;
    gml::path_exists(live.out(), path.get());
    return live.Number() > 0.0;
}

void layers_of(GMLInstance* self, const DrawRow& row, Layers& out)
{
    switch (row.routine) {
    case Standard:
    case ConstantScale:
    case LegsAtFrame:
        // An enemy carried along a path can have speed 0, so path_speed is tested as well.
        if (moving(self) || get(self, Builtin::path_speed) > 0.0)
            out.Legs(row.legs, row.routine == LegsAtFrame ? get(self, Builtin::image_index) : frame2(self));
        // ConstantScale passes 1, so swing_side never mirrors that body.
        out.ShadowAndBody(row.routine == ConstantScale ? 1.0 : swing(self), direction(self));
        return;
    case LegsWhileMoving:
        if (moving(self)) out.Legs(row.legs, frame2(self));
        out.ShadowAndBody(yscale(self), direction(self));
        return;
    case NoLegs:
        out.ShadowAndBody(yscale(self), facing(self));
        return;
    // Legs are added whether or not the enemy moves, and they fade with image_alpha. The order is
    // legs shadow, legs, body shadow, body, so the body's shadow falls on the legs.
    case LegShadow: {
        const SpriteDraw legs =
            out.LegsLayer(row.legs, get(self, VariableId::legs_frame), builtin_of(self, gml::kVarImageAlpha));
        out.ShadowOf(legs);
        out.Add(legs);
        out.ShadowAndBody(yscale(self), direction(self));
        return;
    }
    case TrooperFat:
        // Covers the case culled leaves out: state 3 with no existing path. It runs ahead of the
        // camera test, so `facing` is updated off camera too.
        if (!live_path(self) && get(self, VariableId::alert_state) == 3.0)
            set(self, VariableId::facing, direction(self));
        culled(self, row.legs, out);
        return;
    case Culled:
        culled(self, row.legs, out);
        return;
    case Bulletproof:
    case FatOnPath: {
        if (!on_camera(self)) return;
        const bool walking = moving(self) || has_path(self);
        if (row.routine == FatOnPath && moving(self)) set(self, VariableId::facing, direction(self));
        const double sprite = get(self, Builtin::sprite_index);
        // For objBulletproofMelee, sprites 3288 and 3286 count as blocking. That drops just the
        // legs; shadow and body are still added.
        const bool blocking = row.routine == Bulletproof && (sprite == kOpeningPose || sprite == row.block);
        if (walking && !blocking) out.Legs(row.legs, frame2(self));
        out.ShadowAndBody(swing(self), row.routine == FatOnPath ? facing(self) : direction(self));
        return;
    }
    }
}

// Draws in index order, so later layers cover earlier ones.
void record(const DrawLayers& layers)
{
    for (size_t i = 0; i < layers.count; ++i) qwv2::props::draw_sprite_with(layers.layer[i]);
}

}  // namespace

namespace qwv2::enemies {

// Without a matching row the collector stays empty and its count is 0.
DrawLayers enemy_draw_layers(GMLInstance* self)
{
    Layers out(self);
    if (const DrawRow* row = kind_row(kDrawRows, self)) layers_of(self, *row, out);
    return out.Done();
}

}  // namespace qwv2::enemies

void enemy_draw(GMLInstance* self, GMLInstance*) { record(enemy_draw_layers(self)); }

// Looks up by kind alone, so it needs no instance and leaves `facing` alone.
bool qwv2::enemies::has_draw_row(catalogue::ObjectId kind)
{
    return std::any_of(std::begin(kDrawRows), std::end(kDrawRows),
                       [&](const DrawRow& row) { return row.object == kind; });
}
