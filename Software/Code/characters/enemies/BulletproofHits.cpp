/*
 * Answers hits on the bulletproof kinds by starting a block or prolonging one, with the block
 * sprite looked up by kind in a table.
 */
#include "Software/Code/characters/enemies/BulletproofHits.h"

#include "Software/Code/characters/enemies/KindRows.h"
#include "Software/Code/kit/characters/SpriteKindLookup.h"
#include "catalogue/Objects.h"
#include "runekiln/lib/script/ScriptAccess.h"

namespace {

using namespace gml::script;
using qwv2::catalogue::ObjectId;

constexpr double kBlockRenewFrame = 3.0;
constexpr double kBlockingWeaponSpeed = 4.0;

struct BlockRow {
    ObjectId object;
    double blockSprite;
};

constexpr BlockRow kBlockRows[] = {
    {ObjectId::objBulletproofMelee, 3286},
    {ObjectId::objBulletproofMeleeAlt, 3972},
    {ObjectId::objBulletproofStatic, 3976},
    {ObjectId::objBulletproofChaser, 3724},
};

}  // namespace

void bulletproof_hit_by_bullet(GMLInstance* self, GMLInstance*)
{
    // A block already showing keeps its sprite and is only wound back: frame 9.5 returns to 3,
    // frame 2 plays on.
    if (sprite_in_fixed_set(get(self, Builtin::sprite_index)) == 1.0) {
        if (get(self, Builtin::image_index) > kBlockRenewFrame) set(self, Builtin::image_index, kBlockRenewFrame);
        return;
    }
    const BlockRow* row = qwv2::enemies::kind_row(kBlockRows, self);
    // A kind without a row is left untouched, its movement and path included.
    if (row == nullptr) return;
    set(self, Builtin::sprite_index, row->blockSprite);
    set(self, Builtin::image_index, 0.0);
    set(self, Builtin::speed, 0.0);
    end_path(self);
}

void bulletproof_hit_by_weapon(GMLInstance* self, GMLInstance* other)
{
    // A weapon at exactly 4 still causes the block; a slower one has no effect.
    if (get(other, Builtin::speed) < kBlockingWeaponSpeed) return;
    bulletproof_hit_by_bullet(self, other);
}
