/*
 * Works out where a corpse bleeds and what it throws, from the sprite and frame it shows. A table
 * lookup turns these into a bleed point kind, a spurt flag and a set of marks. The kind is then
 * turned into positions and an angle stored on the corpse, and these feed the throwing step, so
 * the three stages must keep this order. Gore is thrown only when the caller asks for it, but the
 * bleed point is refreshed on every call with a corpse.
 */
#include "Software/Code/kit/gore/CorpseBleeding.h"

#include <cstdint>
#include <iterator>
#include <span>

#include "Software/Code/kit/choices/NamedResources.h"
#include "Software/Code/kit/gore/SpawnScripts.h"
#include "catalogue/InstanceVariables.h"
#include "catalogue/Objects.h"
#include "catalogue/Resources.h"
#include "runekiln/lib/builtins/BuiltinArgs.h"
#include "runekiln/lib/builtins/MathBuiltins.h"
#include "runekiln/lib/builtins/RandomBuiltins.h"
#include "runekiln/lib/object/InstanceResolve.h"
#include "runekiln/lib/script/ScriptAccess.h"

namespace {

using namespace gml::script;
using namespace qwv2::catalogue;
using enum qwv2::catalogue::SpriteId;

// What a frame throws and whether it sprays.
enum Mark : uint8_t {
    // Each mark is a single bit, so a frame can combine several: kChunk | kScrap is 5. A new mark
    // needs a free bit within the 8 available.
    kChunk = 1,
    kPiece = 2,
    kScrap = 4,
    kStrip = 8,
    // Throws nothing itself: it raises bleed_spurt on the corpse and is masked out before the gore
    // is thrown.
    kSpurt = 16,
};

struct FrameEffect {
    // Index into kBleedKinds, from 0 to 6.
    int8_t bleedPoint;
    uint8_t marks;
};

// One row of the frame table: a row whose frames are `any` has one effect
// for every frame; otherwise the effect of frame n is frames[n], and a frame
// that is not a whole number in range matches nothing.
struct FrameRow {
    // Spans do not own their data; the rows can hold them because the arrays they point to last
    // for the whole program.
    std::span<const SpriteId> sprites;
    std::span<const FrameEffect> frames;
    // When set, only the first effect is used, so frames must not be empty.
    bool anyFrame;
};

constexpr SpriteId kSprite42[] = {sprite_42};
constexpr SpriteId kSprite43[] = {sprite_43};
constexpr SpriteId kSprite47[] = {sprite_47};
constexpr SpriteId kSprite48[] = {sprite_48};
constexpr SpriteId kSprite52[] = {sprite_52};
constexpr SpriteId kSprite53[] = {sprite_53};
constexpr SpriteId kSprite390[] = {sprite_390};
constexpr SpriteId kStillBodies[] = {sprite_2892, sprite_2310, sprite_1753};
constexpr SpriteId kFirstDeaths[] = {sprite_1460, sprite_213, sprite_2306, sprite_3586, sprite_1561, sprite_2689};
constexpr SpriteId kSecondDeaths[] = {sprite_1461, sprite_2307, sprite_2690, sprite_1122, sprite_212, sprite_3587};
constexpr SpriteId kThirdDeaths[] = {sprite_1462, sprite_2308, sprite_1123, sprite_2691,
                                     sprite_214,  sprite_3588, sprite_1562};
constexpr SpriteId kFourthDeaths[] = {sprite_1463, sprite_1124, sprite_215, sprite_2692, sprite_1563, sprite_3589};
constexpr SpriteId kSprite3861[] = {sprite_3861};

constexpr FrameEffect kPoint0[] = {{0, 0}};
constexpr FrameEffect kPoint5SpurtScrap[] = {{5, kSpurt | kScrap}};
constexpr FrameEffect kPoint0Piece[] = {{0, kPiece}};
constexpr FrameEffect kPoint0ChunkSpurt[] = {{0, kChunk | kSpurt}};
constexpr FrameEffect kPoint3Piece[] = {{3, kPiece}};
constexpr FrameEffect kPoint3[] = {{3, 0}};

constexpr uint8_t kChunkSpurt = kChunk | kSpurt;
// From here on, an entry's position is the frame number, so inserting one shifts the frames after
// it. In this list frames 1, 6 and 9 throw chunks and spurt, while the others only place the bleed
// point.
constexpr FrameEffect kFirstDeathFrames[] = {
    {0, 0},           {0, kChunkSpurt}, {5, 0}, {0, 0},           {5, 0}, {0, 0},
    {0, kChunkSpurt}, {0, 0},           {0, 0}, {0, kChunkSpurt}, {0, 0}, {0, 0},
};
// No marks in this list: these deaths move the bleed point from frame to frame but throw nothing.
constexpr FrameEffect kSecondDeathFrames[] = {{1, 0}, {1, 0}, {2, 0}, {2, 0}, {4, 0}, {1, 0}, {2, 0}, {1, 0}};
constexpr FrameEffect kThirdDeathFrames[] = {
    {2, 0}, {2, 0}, {4, 0}, {0, 0}, {0, 0}, {2, 0}, {5, 0}, {2, 0}, {0, 0}, {2, 0}, {0, 0}, {0, 0},
};
// Every frame here throws something. Frame 6 throws strips from point 6, the kind with a second
// bleed point.
constexpr FrameEffect kFourthDeathFrames[] = {
    {2, kPiece | kStrip | kSpurt},
    {3, kPiece},
    {3, kPiece},
    {0, kChunk | kScrap | kSpurt},
    {0, kChunk | kScrap | kSpurt},
    {3, kPiece},
    {6, kStrip | kSpurt},
    {5, kStrip | kSpurt},
    {3, kPiece},
};
constexpr FrameEffect kSprite3861Frames[] = {{0, 0}, {2, 0}, {0, 0}, {0, 0}, {0, 0}};

// Applied row by row in this order.
constexpr FrameRow kFrameTable[] = {
    {kSprite42, kPoint0, true},
    {kSprite43, kPoint5SpurtScrap, true},
    {kSprite47, kPoint0, true},
    {kSprite48, kPoint0Piece, true},
    {kSprite52, kPoint0ChunkSpurt, true},
    {kSprite53, kPoint3Piece, true},
    {kSprite390, kPoint0ChunkSpurt, true},
    {kStillBodies, kPoint3, true},
    {kFirstDeaths, kFirstDeathFrames, false},
    {kSecondDeaths, kSecondDeathFrames, false},
    {kThirdDeaths, kThirdDeathFrames, false},
    {kFourthDeaths, kFourthDeathFrames, false},
    {kSprite3861, kSprite3861Frames, false},
};

// A kind of bleed point: `length` px along image_angle + offset + turn x
// image_yscale; the two-point kind adds a second point the same way.
struct BleedKind {
    double length;
    double offset;
    // Degrees, multiplied by image_yscale, so a body flipped with a scale of -1 bleeds on the
    // mirrored side. Kind 5 turns by -6 at a scale of 1 and by +6 at -1.
    double turn;
    // Added later to the direction of scraps and strips, but not to that of chunks or pieces.
    double bleedAngle;
    bool second;
    double secondLength;
    double secondTurn;
};

// Indexed by bleed_point.
constexpr BleedKind kBleedKinds[] = {
    {20, 0, 0, 0, false, 0, 0},     {16, 0, 0, 0, false, 0, 0},   {10, 0, 0, 0, false, 0, 0},
    {0, 0, 0, 0, false, 0, 0},      {4, -180, 0, 0, false, 0, 0}, {18, 0, -6, 90, false, 0, 0},
    {12, 0, 90, 180, true, 5, 170},
};

// Sprites whose scraps take the second pair of scrap sprites.
constexpr SpriteId kDarkScrapSprites[] = {sprite_1124, sprite_2309, sprite_2306, sprite_215, sprite_213};

bool listed(std::span<const SpriteId> sprites, double sprite)
{
    for (SpriteId listedSprite : sprites)
        if (sprite == qwv2::catalogue::ToIndex(listedSprite)) return true;
    return false;
}

// For a list of 12 frames, 0 to 11 match; 12, -1 and 2.5 return null, and the caller then skips
// the row.
const FrameEffect* effect_of(const FrameRow& row, double frame)
{
    if (row.anyFrame) return &row.frames.front();
    for (size_t n = 0; n < row.frames.size(); ++n)
        if (frame == static_cast<double>(n)) return &row.frames[n];
    return nullptr;
}

// instance_create, its id kept in the corpse's new_instance. The position's
// arguments are taken last first, as the runtime takes a call's arguments,
// so y draws before x.
gml::GMLInstance* throw_one(GMLInstance* self, double spread, int32_t object)
{
    // The roll is centred on the bleed point: a spread of 4 lands within 2 pixels either way on
    // each axis.
    const double y = get(self, VariableId::bleed_y) - spread / 2 + gml::random_real(spread);
    const double x = get(self, VariableId::bleed_x) - spread / 2 + gml::random_real(spread);
    // The result can be null, so code that uses it tests it first.
    return instance_of(qwv2::keep_new_instance(self, create(x, y, object)));
}

void set_sprite(GMLInstance* thrown, double sprite)
{
    if (thrown) set(thrown, Builtin::sprite_index, sprite);
}

void set_motion(GMLInstance* thrown, double direction, double speed)
{
    if (!thrown) return;
    set(thrown, Builtin::direction, direction);
    set(thrown, Builtin::speed, speed);
}

// image_angle - 20 + random(40).
double scatter(GMLInstance* self) { return get(self, Builtin::image_angle) - 20 + gml::random_real(40); }

// Makes the objects for each mark that is set, in a fixed order. It relies on bleed_x, bleed_y and
// bleed_angle already being placed for this frame.
void throw_gore(GMLInstance* self, uint8_t marks, double sprite)
{
    const int32_t chunk = qwv2::catalogue::ToIndex(ObjectId::objGoreChunk);
    const int32_t piece = qwv2::catalogue::ToIndex(ObjectId::objGorePiece);
    const int32_t scrap = qwv2::shared::named_resources().objGoreScrap;
    // Decided once from the corpse's sprite, and used by the scraps only; strips have one fixed
    // sprite.
    const bool darkScraps = listed(kDarkScrapSprites, sprite);

    if (marks & kChunk) {
        // The limit is rolled again at each test. Passes 0, 1 and 2 are certain, the fourth needs
        // a roll above 0 and the fifth a roll above 1, so there are nearly always 4 or 5 chunks.
        for (double i = 0; i < 3 + gml::random_real(2); ++i) {
            GMLInstance* thrown = throw_one(self, 4, chunk);
            // Kept in a variable so the direction is rolled before the speed; C++ does not fix the
            // order in which two arguments of one call are evaluated.
            const double direction = scatter(self);
            set_motion(thrown, direction, get(self, Builtin::speed) + gml::random_real(1.5));
        }
    }
    if (marks & kPiece) {
        // The same rolling limit as for chunks, one higher: usually 5 or 6 pieces.
        for (double i = 0; i < 4 + gml::random_real(2); ++i) {
            GMLInstance* thrown = throw_one(self, 8, piece);
            if (!thrown) continue;
            // Straight away from the bleed point.
            const double away = gml::point_direction(get(self, VariableId::bleed_x), get(self, VariableId::bleed_y),
                                                     get(thrown, Builtin::x), get(thrown, Builtin::y));
            // Pieces do not take on the corpse's speed, as chunks and scraps do; they leave at 2
            // to 3.5.
            set_motion(thrown, away, 2 + gml::random_real(1.5));
        }
    }
    if (marks & kScrap) {
        // The first two passes are certain and the third needs a roll above 0, so this nearly
        // always makes 3.
        for (double i = 0; i < 2 + gml::random_real(1); ++i) {
            GMLInstance* thrown = throw_one(self, 4, scrap);
            const SpriteId first = darkScraps ? sprite_3981 : sprite_2001;
            const SpriteId second = darkScraps ? sprite_3982 : sprite_2002;
            set_sprite(thrown, choose(qwv2::catalogue::ToIndex(first), qwv2::catalogue::ToIndex(second)));
            // At point 5 the bleed angle is 90, so with an image_angle of 0 the direction falls
            // between 70 and 110.
            const double direction = scatter(self) + get(self, VariableId::bleed_angle);
            set_motion(thrown, direction, get(self, Builtin::speed) + gml::random_real(1.5));
        }
    }
    if (marks & kStrip) {
        for (double i = 0; i < 2 + gml::random_real(1); ++i) {
            GMLInstance* thrown = throw_one(self, 4, scrap);
            const double direction = scatter(self) + get(self, VariableId::bleed_angle);
            // The direction is rolled even when nothing was made, whereas the speed below is
            // rolled only for an existing strip.
            if (thrown) set(thrown, Builtin::direction, direction);
            set_sprite(thrown, qwv2::catalogue::ToIndex(sprite_3980));
            if (thrown) set(thrown, Builtin::speed, 2 + gml::random_real(1.5));
        }
    }
}

// Turns the stored bleed_point into room positions around the corpse. A kind outside 0 to 6 leaves
// the old positions in place, with bleed_angle at 0.
void place_bleed_point(GMLInstance* self)
{
    set(self, VariableId::bleed_angle, 0.0);
    // Read back from the corpse, so when no table row matched, the kind from an earlier call is
    // placed again at the corpse's current position and angle.
    const double kind = get(self, VariableId::bleed_point);
    for (size_t k = 0; k < std::size(kBleedKinds); ++k) {
        if (kind != static_cast<double>(k)) continue;
        const BleedKind& place = kBleedKinds[k];
        const double x = get(self, Builtin::x);
        const double y = get(self, Builtin::y);
        const double angle = get(self, Builtin::image_angle);
        const double yscale = get(self, Builtin::image_yscale);
        // Kind 6 at angle 0 and scale 1 gives 90, which puts the point 12 pixels above the corpse;
        // a scale of -1 gives -90 and puts it 12 pixels below.
        const double out = angle + place.offset + place.turn * yscale;
        set(self, VariableId::bleed_x, x + gml::lengthdir_x(place.length, out));
        set(self, VariableId::bleed_y, y + gml::lengthdir_y(place.length, out));
        // The other kinds do not touch bleed_x2 and bleed_y2, which keep whatever a two-point
        // frame last stored.
        if (place.second) {
            const double second = angle + place.secondTurn * yscale;
            set(self, VariableId::bleed_x2, x + gml::lengthdir_x(place.secondLength, second));
            set(self, VariableId::bleed_y2, y + gml::lengthdir_y(place.secondLength, second));
        }
        set(self, VariableId::bleed_angle, place.bleedAngle);
    }
}

}  // namespace

// Script entry for one shown frame. For sprite_1463 at frame 3 with gore 1, it stores point 0,
// raises bleed_spurt, places the point 20 pixels along image_angle, then throws chunks followed by
// scraps from the first sprite pair.
gml::GMLValue* corpse_bleed_point(gml::GMLValue* result, gml::GMLInstance* self, gml::GMLInstance*,
                                  const gml::GMLValue* sprite, const gml::GMLValue* frame, const gml::GMLValue* gore)
{
    // Without a corpse there is nothing to write to, so the call only stores 0 in result.
    if (self == nullptr) return gml::value_init_real(result, 0.0);
    const double shown = gml::arg_real(sprite);
    const double at = gml::arg_real(frame);
    set(self, VariableId::bleed_spurt, 0.0);
    uint8_t marks = 0;
    // The loop runs through the whole table: if a sprite were listed in two matching rows, the
    // later point would win while the marks of both added up.
    for (const FrameRow& row : kFrameTable) {
        if (!listed(row.sprites, shown)) continue;
        const FrameEffect* effect = effect_of(row, at);
        if (effect == nullptr) continue;
        set(self, VariableId::bleed_point, effect->bleedPoint);
        if (effect->marks & kSpurt) set(self, VariableId::bleed_spurt, 1.0);
        // The spurt bit is dropped here because the flag on the corpse already carries it.
        marks |= static_cast<uint8_t>(effect->marks & ~kSpurt);
    }
    // Has to come before the throw, which starts its objects from these positions.
    place_bleed_point(self);
    // Only a value of exactly 1 throws gore; with any other, the bleed point and the spurt flag
    // are still updated.
    if (gml::arg_real(gore) == 1.0) throw_gore(self, marks, shown);
    return gml::value_init_real(result, 0.0);
}
