/*
 * Decides where a corpse bleeds in the current animation frame and throws the gore that goes with
 * it. corpse_bleed_point looks up sprite and frame in kFrameTable and stores the bleed point's
 * number on the corpse; place_bleed_point turns that number into a position and an angle;
 * throw_gore then creates the pieces. The steps talk to each other through the corpse's own
 * variables, so the position must be written before anything is thrown. Only the marks travel as a
 * plain argument.
 */
#include "Software/Code/shared_scripts/CorpseBleeding.h"

#include <cstdint>
#include <iterator>
#include <span>

#include "catalogue/Resources.h"
#include "runekiln/lib/builtins/BuiltinArgs.h"
#include "runekiln/lib/builtins/MathBuiltins.h"
#include "runekiln/lib/builtins/RandomBuiltins.h"
#include "runekiln/lib/object/InstanceResolve.h"
#include "Software/Code/shared_scripts/ChoiceAccess.h"
#include "Software/Code/shared_scripts/ScriptAccess.h"

namespace qwv2::corpse {
namespace {

using catalogue::ObjectId;
using catalogue::SpriteId;
using catalogue::VariableId;
using choice::Held;
using gml::GMLInstance;
using enum catalogue::SpriteId;

// What a frame throws and whether it sprays.
enum Mark : uint8_t {
    // One bit per mark, so a frame can combine several of them.
    kChunk = 1,
    kPiece = 2,
    kScrap = 4,
    kStrip = 8,
    // Unlike the others this throws nothing: it only sets bleed_spurt on the corpse.
    kSpurt = 16,
};

struct FrameEffect {
    // An index into kBleedKinds, so 0 to 6.
    int8_t bleedPoint;
    uint8_t marks;
};

// One row of the frame table: a row whose frames are `any` has one effect
// for every frame; otherwise the effect of frame n is frames[n], and a frame
// that is not a whole number in range matches nothing.
struct FrameRow {
    std::span<const SpriteId> sprites;
    // Must not be empty when anyFrame is set, because effect_of then takes the first entry
    // unchecked.
    std::span<const FrameEffect> frames;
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

// The one-entry arrays from here on belong to rows whose effect is the same in every frame.
constexpr FrameEffect kPoint0[] = {{0, 0}};
constexpr FrameEffect kPoint5SpurtScrap[] = {{5, kSpurt | kScrap}};
constexpr FrameEffect kPoint0Piece[] = {{0, kPiece}};
constexpr FrameEffect kPoint0ChunkSpurt[] = {{0, kChunk | kSpurt}};
constexpr FrameEffect kPoint3Piece[] = {{3, kPiece}};
constexpr FrameEffect kPoint3[] = {{3, 0}};

constexpr uint8_t kChunkSpurt = kChunk | kSpurt;
// The position is the frame number. Chunks and a spurt come on frames 1, 6 and 9; the other frames
// only move the bleed point.
constexpr FrameEffect kFirstDeathFrames[] = {
    {0, 0}, {0, kChunkSpurt}, {5, 0}, {0, 0}, {5, 0}, {0, 0}, {0, kChunkSpurt}, {0, 0}, {0, 0}, {0, kChunkSpurt},
    {0, 0}, {0, 0},
};
// No marks here or in the third table: these frames place the bleed point but throw nothing.
constexpr FrameEffect kSecondDeathFrames[] = {{1, 0}, {1, 0}, {2, 0}, {2, 0}, {4, 0}, {1, 0}, {2, 0}, {1, 0}};
constexpr FrameEffect kThirdDeathFrames[] = {
    {2, 0}, {2, 0}, {4, 0}, {0, 0}, {0, 0}, {2, 0}, {5, 0}, {2, 0}, {0, 0}, {2, 0}, {0, 0}, {0, 0},
};
// Every one of these nine frames throws something. Frame 6 is the only entry in any table that
// uses bleed point 6, the kind with a second point.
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
    // Added as it is, whereas turn is multiplied by image_yscale and so changes side when the
    // corpse is mirrored.
    double offset;
    double turn;
    // Stored as bleed_angle, which turns the direction of scraps and strips but not of chunks and
    // pieces.
    double bleedAngle;
    bool second;
    double secondLength;
    // Relative to image_angle alone; offset plays no part in the second point.
    double secondTurn;
};

// Indexed by bleed_point.
constexpr BleedKind kBleedKinds[] = {
    {20, 0, 0, 0, false, 0, 0},   {16, 0, 0, 0, false, 0, 0}, {10, 0, 0, 0, false, 0, 0},
    {0, 0, 0, 0, false, 0, 0},    {4, -180, 0, 0, false, 0, 0}, {18, 0, -6, 90, false, 0, 0},
    {12, 0, 90, 180, true, 5, 170},
};

// Sprites whose scraps take the second pair of scrap sprites.
constexpr SpriteId kDarkScrapSprites[] = {sprite_1124, sprite_2309, sprite_2306, sprite_215, sprite_213};

// The script's number is compared unrounded, so a fractional sprite value matches nothing.
bool listed(std::span<const SpriteId> sprites, double sprite)
{
    for (SpriteId listedSprite : sprites)
        if (sprite == catalogue::ToIndex(listedSprite)) return true;
    return false;
}

const FrameEffect* effect_of(const FrameRow& row, double frame)
{
    if (row.anyFrame) return &row.frames.front();
    // Comparing avoids a cast that would truncate: frame 2.0 finds frames[2], while 2.5, -1 or a
    // frame past the end finds nothing.
    for (size_t n = 0; n < row.frames.size(); ++n)
        if (frame == static_cast<double>(n)) return &row.frames[n];
    return nullptr;
}

double number(GMLInstance* self, VariableId variable) { return shared::get(self, variable); }

// instance_create, its id kept in the corpse's new_instance. The position's
// arguments are taken last first, as the runtime takes a call's arguments,
// so y draws before x.
gml::GMLInstance* throw_one(GMLInstance* self, double spread, int32_t object)
{
    // Centred on the bleed point: a spread of 4 gives an offset between -2 and 2.
    const double y = number(self, VariableId::bleed_y) - spread / 2 + gml::random_real(spread);
    const double x = number(self, VariableId::bleed_x) - spread / 2 + gml::random_real(spread);
    const double id = choice::create(x, y, object);
    // Stored before the id is resolved, so new_instance is overwritten even when nothing was
    // created.
    shared::set(self, VariableId::new_instance, id);
    Held held(id);
    // Null when the id names no instance, which is why the code that uses the result tests it.
    return gml::value_to_instance(held.get());
}

void set_sprite(GMLInstance* thrown, double sprite)
{
    if (thrown) shared::set(thrown, shared::Builtin::sprite_index, sprite);
}

void set_motion(GMLInstance* thrown, double direction, double speed)
{
    // The caller has worked out direction and speed by now, so their random draws are spent even
    // when there is no instance.
    if (!thrown) return;
    shared::set(thrown, shared::Builtin::direction, direction);
    shared::set(thrown, shared::Builtin::speed, speed);
}

// image_angle - 20 + random(40).
double scatter(GMLInstance* self)
{
    return shared::get(self, shared::Builtin::image_angle) - 20 + gml::random_real(40);
}

double choose_of(double first, double second)
{
    Held a(first), b(second), chosen;
    gml::choose_2(chosen.get(), a.get(), b.get());
    return chosen.Number();
}

void throw_gore(GMLInstance* self, uint8_t marks, double sprite)
{
    // The marks are handled in a fixed order and each draws from the same random sequence, so
    // reordering the blocks or the draws inside them changes the results.
    const int32_t chunk = catalogue::ToIndex(ObjectId::objGoreChunk);
    const int32_t piece = catalogue::ToIndex(ObjectId::objGorePiece);
    const int32_t scrap = shared::named_resources().objGoreScrap;
    const bool darkScraps = listed(kDarkScrapSprites, sprite);

    if (marks & kChunk) {
        // The bound is drawn again at every test. The first three passes always succeed, i = 3
        // needs a draw above 0 and i = 4 a draw above 1, so there are three to five chunks and
        // usually four or five. Drawing the bound once would change both the odds and the random
        // sequence.
        for (double i = 0; i < 3 + gml::random_real(2); ++i) {
            GMLInstance* thrown = throw_one(self, 4, chunk);
            // Kept as its own statement so that the direction is drawn before the speed; C++ does
            // not fix the order of a call's arguments.
            const double direction = scatter(self);
            set_motion(thrown, direction, shared::get(self, shared::Builtin::speed) + gml::random_real(1.5));
        }
    }
    if (marks & kPiece) {
        // Also redrawn at each test: four to six pieces, the sixth needing a draw above 1.
        for (double i = 0; i < 4 + gml::random_real(2); ++i) {
            GMLInstance* thrown = throw_one(self, 8, piece);
            // The direction below needs the piece's real position, so without an instance there is
            // nothing to compute and no speed is drawn.
            if (!thrown) continue;
            // Straight away from the bleed point.
            const double away =
                gml::point_direction(number(self, VariableId::bleed_x), number(self, VariableId::bleed_y),
                                     shared::get(thrown, shared::Builtin::x), shared::get(thrown, shared::Builtin::y));
            // Pieces ignore the corpse's speed, while chunks and scraps add to it.
            set_motion(thrown, away, 2 + gml::random_real(1.5));
        }
    }
    if (marks & kScrap) {
        // Two scraps are certain, and a third follows whenever the draw is above 0.
        for (double i = 0; i < 2 + gml::random_real(1); ++i) {
            GMLInstance* thrown = throw_one(self, 4, scrap);
            const SpriteId first = darkScraps ? sprite_3981 : sprite_2001;
            const SpriteId second = darkScraps ? sprite_3982 : sprite_2002;
            // The sprite is chosen before the direction is drawn; swapping the two would shift the
            // random sequence.
            set_sprite(thrown, choose_of(catalogue::ToIndex(first), catalogue::ToIndex(second)));
            const double direction = scatter(self) + number(self, VariableId::bleed_angle);
            set_motion(thrown, direction, shared::get(self, shared::Builtin::speed) + gml::random_real(1.5));
        }
    }
    // Strips are the scrap object with a fixed sprite and their own speed.
    if (marks & kStrip) {
        for (double i = 0; i < 2 + gml::random_real(1); ++i) {
            GMLInstance* thrown = throw_one(self, 4, scrap);
            const double direction = scatter(self) + number(self, VariableId::bleed_angle);
            if (thrown) shared::set(thrown, shared::Builtin::direction, direction);
            set_sprite(thrown, catalogue::ToIndex(sprite_3980));
            // Written out instead of calling set_motion, so the speed is drawn only when the strip
            // exists and is set after the sprite.
            if (thrown) shared::set(thrown, shared::Builtin::speed, 2 + gml::random_real(1.5));
        }
    }
}

void place_bleed_point(GMLInstance* self)
{
    // Cleared first, so a bleed point outside the table leaves the angle at 0 and the old position
    // untouched.
    shared::set(self, VariableId::bleed_angle, 0.0);
    // Read back from the corpse, so when no table row matched, the point from an earlier call is
    // placed again at the corpse's present position and angle.
    const double kind = number(self, VariableId::bleed_point);
    for (size_t k = 0; k < std::size(kBleedKinds); ++k) {
        if (kind != static_cast<double>(k)) continue;
        const BleedKind& place = kBleedKinds[k];
        const double x = shared::get(self, shared::Builtin::x);
        const double y = shared::get(self, shared::Builtin::y);
        const double angle = shared::get(self, shared::Builtin::image_angle);
        const double yscale = shared::get(self, shared::Builtin::image_yscale);
        // For kind 5 at image_angle 30 the direction is 30 - 6 = 24 degrees, or 36 when
        // image_yscale is -1, so the point stays on the same side of the mirrored body.
        const double out = angle + place.offset + place.turn * yscale;
        shared::set(self, VariableId::bleed_x, x + gml::lengthdir_x(place.length, out));
        shared::set(self, VariableId::bleed_y, y + gml::lengthdir_y(place.length, out));
        // Other kinds leave bleed_x2 and bleed_y2 at their earlier values.
        if (place.second) {
            const double second = angle + place.secondTurn * yscale;
            shared::set(self, VariableId::bleed_x2, x + gml::lengthdir_x(place.secondLength, second));
            shared::set(self, VariableId::bleed_y2, y + gml::lengthdir_y(place.secondLength, second));
        }
        shared::set(self, VariableId::bleed_angle, place.bleedAngle);
    }
}

}  // namespace
}  // namespace qwv2::corpse

gml::GMLValue* corpse_bleed_point(gml::GMLValue* result, gml::GMLInstance* self, gml::GMLInstance*,
                                  const gml::GMLValue* sprite, const gml::GMLValue* frame,
                                  const gml::GMLValue* gore)
{
    using namespace qwv2::corpse;
    using qwv2::catalogue::VariableId;
    // Everything below writes to the corpse, so without one the script just returns 0.
    if (self == nullptr) return gml::value_init_real(result, 0.0);
    const double shown = gml::arg_real(sprite);
    const double at = gml::arg_real(frame);
    // The spurt is cleared on each call, but bleed_point is not: it keeps its value when nothing
    // matches.
    qwv2::shared::set(self, VariableId::bleed_spurt, 0.0);
    uint8_t marks = 0;
    for (const FrameRow& row : kFrameTable) {
        if (!listed(row.sprites, shown)) continue;
        const FrameEffect* effect = effect_of(row, at);
        // A listed sprite on a frame outside its table counts as no match.
        if (effect == nullptr) continue;
        // The loop runs on after a match, so if a sprite were listed in two rows the later bleed
        // point would win and the marks would add up. As listed, no sprite is in two rows.
        qwv2::shared::set(self, VariableId::bleed_point, effect->bleedPoint);
        if (effect->marks & kSpurt) qwv2::shared::set(self, VariableId::bleed_spurt, 1.0);
        // The spurt bit is dropped because it is already stored on the corpse; what remains is
        // only what throw_gore creates.
        marks |= static_cast<uint8_t>(effect->marks & ~kSpurt);
    }
    // Has to come before throw_gore, which reads bleed_x, bleed_y and bleed_angle.
    place_bleed_point(self);
    // Only exactly 1 throws gore; with any other value the bleed point and spurt are still
    // updated.
    if (gml::arg_real(gore) == 1.0) throw_gore(self, marks, shown);
    return gml::value_init_real(result, 0.0);
}
