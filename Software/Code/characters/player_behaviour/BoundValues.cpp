/*
 * Carries lookup results between C++ doubles and script values. A missing result travels as a NaN,
 * which store and result_of turn into the undefined value and store_sprite into 0.
 */
#include "Software/Code/characters/player_behaviour/BoundValues.h"

#include "Software/Code/state/tables/SpriteTables.h"
#include "catalogue/Objects.h"
#include "runekiln/lib/builtins/Truncate.h"
#include "runekiln/lib/script/ScriptAccess.h"

namespace qwv2::player {

double bound_sprite_of(int32_t constant)
{
    int32_t sprite = 0;
    return bound_sprite(constant, sprite) ? static_cast<double>(sprite) : kUndefined;
}

// If the constant is not bound, the right side is a NaN and the answer is false for every sprite,
// kUndefined included.
bool is_bound_sprite(double sprite, int32_t constant) { return sprite == bound_sprite_of(constant); }

void store(gml::GMLValue* slot, double value)
{
    if (is_undefined(value)) {
        // The slot may already hold a value, which is released before the slot is cleared.
        // result_of skips the release, so it needs a slot with nothing in it to release.
        gml::value_destroy(slot);
        gml::value_clear(slot);
    } else {
        gml::value_set_real(slot, value);
    }
}

void store_sprite(gml::GMLInstance* instance, double value)
{
    gml::script::set(instance, gml::script::Builtin::sprite_index, as_number(value));
}

gml::GMLValue* result_of(gml::GMLValue* result, double value)
{
    if (is_undefined(value)) {
        gml::value_clear(result);
        return result;
    }
    return gml::value_init_real(result, value);
}

gml::GMLInstance* first_player() { return gml::script::first_instance(catalogue::ObjectId::objPlayerParent); }

int32_t parent_of(double object)
{
    // The negated range test also catches a NaN, which fails both comparisons, and keeps the
    // conversion below within int32.
    if (!(object >= 0.0 && object < 2147483648.0)) return -1;
    return gml::script::object_parent(gml::truncate_to_int32(object));
}

}  // namespace qwv2::player
