/*
 * Finds body sprites in constant tables whose rows match a victim by its own object index or by
 * its parent's. The class lookups pass a table to chain or chain_or, which take the first matching
 * row and let row_sprite turn it into a sprite. That step can have a side effect: a row with a
 * fragment throws it, so asking twice for one victim throws two. The downed and faction lookups
 * share the row search but read just the sprite and throw nothing. Table sprites are constants and
 * go through bound_sprite_of before they are returned.
 */
#include "Software/Code/characters/player_behaviour/BodySprites.h"

#include <cstdint>
#include <span>

#include "Software/Code/characters/player_behaviour/BoundValues.h"
#include "Software/Code/kit/gore/VictimFragment.h"
#include "catalogue/InstanceVariables.h"
#include "catalogue/Objects.h"
#include "runekiln/lib/builtins/RandomBuiltins.h"
#include "runekiln/lib/script/ScriptAccess.h"

namespace {

using namespace gml::script;
using namespace qwv2::catalogue;
using qwv2::player::kUndefined;

// Parent compares the single parent that parent_of returns; ancestors further up are not tried.
enum class On : uint8_t { Object, Parent };

// A row: the test (the object, or its parent, equals the key), the body
// sprite it gives, the faction of the fragment it throws first (0: none),
// and for the four special kinds the victim's own variable that holds the
// sprite (the sprite is then the value while that variable is unset).
struct BodyRow {
    On on;
    int32_t key;
    int32_t sprite;
    int32_t fragment = 0;
    int32_t own = -1;
};

constexpr int32_t kOwnA = ToIndex(VariableId::special_corpse_sprite_a);
constexpr int32_t kOwnB = ToIndex(VariableId::special_corpse_sprite_b);
constexpr int32_t kOwnC = ToIndex(VariableId::special_corpse_sprite_c);
constexpr int32_t kOwnD = ToIndex(VariableId::special_corpse_sprite_d);

// One victim can satisfy both an Object row and a Parent row, and the earlier row wins, so moving
// a row can change the sprite.
constexpr BodyRow kClass0[] = {
    {On::Object, 40, 42},     {On::Object, 42, 47},         {On::Object, 2308, 47},         {On::Object, 41, 52},
    {On::Object, 126, 57},    {On::Object, 125, 37},        {On::Object, 233, 390},         {On::Parent, 171, 213},
    {On::Object, 2286, 3971}, {On::Object, 1886, 2306},     {On::Object, 2287, 3975},       {On::Parent, 1353, 2306},
    {On::Parent, 883, 1460},  {On::Parent, 935, 1561, 935}, {On::Parent, 1535, 2689, 1535}, {On::Parent, 2108, 3586},
    {On::Parent, 1066, 1769},
};

// Object 2308 has a row in class 0 but none here or in class 2, so in these it gets a sprite only
// through a row for its parent.
constexpr BodyRow kClass1[] = {
    {On::Object, 40, 42, 0, kOwnA},  {On::Object, 42, 47, 0, kOwnB}, {On::Object, 41, 52, 0, kOwnC},
    {On::Object, 126, 57, 0, kOwnD}, {On::Object, 125, 37},          {On::Object, 233, 390},
    {On::Parent, 171, 212},          {On::Parent, 1353, 2307},       {On::Object, 2286, 3971},
    {On::Object, 1886, 2307},        {On::Object, 2287, 3975},       {On::Parent, 673, 1122, 673},
    {On::Parent, 883, 1461},         {On::Parent, 935, 1561, 935},   {On::Parent, 1535, 2690, 1535},
    {On::Parent, 2108, 3587},        {On::Parent, 1066, 1770},
};

// Parent 2108 has no row here, unlike in classes 0 and 1, so its victims get kUndefined unless
// their own object is listed.
constexpr BodyRow kClass2[] = {
    {On::Object, 40, 42, 0, kOwnA},  {On::Object, 42, 47, 0, kOwnB}, {On::Object, 41, 52, 0, kOwnC},
    {On::Object, 126, 57, 0, kOwnD}, {On::Object, 125, 37},          {On::Object, 233, 390},
    {On::Parent, 171, 1753},         {On::Parent, 673, 1122, 673},   {On::Parent, 883, 2892},
    {On::Parent, 1353, 2310},        {On::Object, 2286, 3971},       {On::Object, 1886, 2310},
    {On::Object, 2287, 3975},        {On::Parent, 935, 1561, 935},   {On::Parent, 1535, 2690, 1535},
    {On::Parent, 1066, 1770},
};

constexpr BodyRow kCutPiece[] = {
    {On::Parent, 171, 1752},  {On::Parent, 883, 2893},  {On::Parent, 1353, 2311},
    {On::Object, 1886, 2311}, {On::Parent, 1066, 1995},
};

// A row here hides the fallback's row for the same parent, fragment included: parent 935 gives
// 1582 and throws nothing, while its class 0 row gives 1561 and throws fragment 935.
constexpr BodyRow kClass5[] = {{On::Parent, 935, 1582}, {On::Parent, 1066, 3996}};
constexpr BodyRow kClass7[] = {{On::Parent, 2108, 3630}};

constexpr BodyRow kDowned[] = {
    {On::Parent, 171, 296},   {On::Parent, 883, 1455},  {On::Parent, 935, 1555},
    {On::Parent, 1353, 2298}, {On::Parent, 1535, 2683}, {On::Parent, 2108, 3580},
};
// A Mafia body while the restart controller (object 1059) exists.
constexpr int32_t kDownedMafiaRestart = 3220;

constexpr BodyRow kFaction[] = {
    {On::Parent, 171, 3812}, {On::Parent, 673, 3815},  {On::Parent, 883, 3813},  {On::Parent, 1353, 3819},
    {On::Parent, 935, 3817}, {On::Parent, 2108, 3823}, {On::Parent, 1535, 3822},
};
constexpr int32_t kFactionDefault = 3812;

constexpr int32_t kSpecialKinds[] = {40, 42, 41, 126, 125, 233, 2308};

// The first row that holds, or null.
const BodyRow* first_row(std::span<const BodyRow> rows, double object)
{
    // Looked up once for the whole table. Without a parent this is -1, which no row uses as a key,
    // so the Parent rows all fail.
    const int32_t parent = qwv2::player::parent_of(object);
    for (const BodyRow& row : rows)
        if (row.on == On::Object ? object == row.key : parent == row.key) return &row;
    return nullptr;
}

// The row's sprite, its fragment thrown first; kUndefined without a row.
double row_sprite(const BodyRow* row, GMLInstance* self, GMLInstance* other)
{
    // kUndefined is a NaN and compares unequal even to itself, so callers have to test for it with
    // is_undefined.
    if (row == nullptr) return kUndefined;
    // A sprite set on the victim itself wins over the table and is returned as it stands, without
    // bound_sprite_of. An own of -1 means that the row names no such variable.
    if (row->own >= 0) {
        const GMLValue* own = own_slot(self, row->own);
        if (gml::value_tag(own) != gml::ValueTag::Undefined) return gml::value_number(own);
    }
    if (row->fragment != 0) spawn_victim_fragment(self, other, row->fragment);
    return qwv2::player::bound_sprite_of(row->sprite);
}

double chain(std::span<const BodyRow> rows, GMLInstance* self, GMLInstance* other, double object)
{
    return row_sprite(first_row(rows, object), self, other);
}

// A chain that falls back to another lookup when no row holds.
double chain_or(std::span<const BodyRow> rows, GMLInstance* self, GMLInstance* other, double object,
                double (*fallback)(GMLInstance*, GMLInstance*, double))
{
    // The fallback depends on the row, not on the sprite: a row whose sprite constant is not bound
    // gives kUndefined and does not reach the fallback.
    const BodyRow* row = first_row(rows, object);
    return row ? row_sprite(row, self, other) : fallback(self, other, object);
}

// choose over seven sprites, the first three times.
double choose_first_thrice(int32_t first, int32_t base)
{
    // Picks 0 to 2 give first, and picks 3 to 6 give base to base + 3. With 2107 and 2275, a pick
    // of 1 gives 2107 and a pick of 5 gives 2275 + 5 - 3 = 2277.
    const auto pick = static_cast<int32_t>(gml::random_real(7.0));
    return qwv2::player::bound_sprite_of(pick < 3 ? first : base + pick - 3);
}

}  // namespace

namespace qwv2::player {

double is_special_enemy_kind(double object)
{
    for (int32_t kind : kSpecialKinds)
        if (object == kind) return 1.0;
    return 0.0;
}

double corpse_sprite_class0(GMLInstance* self, GMLInstance* other, double object)
{
    return chain(kClass0, self, other, object);
}

double corpse_sprite_class1(GMLInstance* self, GMLInstance* other, double object)
{
    return chain(kClass1, self, other, object);
}

double corpse_sprite_class2(GMLInstance* self, GMLInstance* other, double object)
{
    return chain(kClass2, self, other, object);
}

double cut_piece_sprite(GMLInstance* self, GMLInstance* other, double object)
{
    // Without a row here the class 1 lookup runs in full, so the victim's own sprite variables
    // still count and fragments are still thrown.
    return chain_or(kCutPiece, self, other, object, corpse_sprite_class1);
}

double corpse_sprite_class5(GMLInstance* self, GMLInstance* other, double object)
{
    return chain_or(kClass5, self, other, object, corpse_sprite_class0);
}

double corpse_sprite_class7(GMLInstance* self, GMLInstance* other, double object)
{
    return chain_or(kClass7, self, other, object, corpse_sprite_class1);
}

double corpse_sprite_class6(GMLInstance*, GMLInstance*, double object)
{
    // The sprite is drawn at random on each call, so a caller that needs it twice has to keep the
    // first result.
    const int32_t parent = parent_of(object);
    if (parent == ToIndex(ObjectId::objEnemyMafiaParent)) return choose_first_thrice(2107, 2275);
    if (parent == ToIndex(ObjectId::objEnemyGangParent)) return choose_first_thrice(2453, 2454);
    return kUndefined;
}

double downed_body_sprite(GMLInstance* self)
{
    const BodyRow* row = first_row(kDowned, get(self, Builtin::object_index));
    if (row == nullptr) return kUndefined;
    // The matched row's key stands for the victim's parent, which holds because kDowned has Parent
    // rows only. Bodies of the other parents keep their row's sprite while this object exists.
    if (row->key == ToIndex(ObjectId::objEnemyMafiaParent) && exists(ObjectId::objCreditsRoll))
        return bound_sprite_of(kDownedMafiaRestart);
    return bound_sprite_of(row->sprite);
}

double faction_body_sprite(GMLInstance* self)
{
    const BodyRow* row = first_row(kFaction, get(self, Builtin::object_index));
    // An unlisted parent gets the default, which is the same sprite as the row for parent 171, so
    // a missing row does not lead to kUndefined here.
    return bound_sprite_of(row ? row->sprite : kFactionDefault);
}

}  // namespace qwv2::player
