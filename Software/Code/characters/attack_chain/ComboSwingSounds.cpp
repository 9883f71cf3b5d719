#include "Software/Code/characters/attack_chain/ComboSwingSounds.h"

#include "catalogue/Resources.h"
#include "runekiln/lib/script/ScriptAccess.h"

namespace {

using namespace gml::script;
using namespace qwv2::catalogue;

constexpr double kComboSprite = ToIndex(SpriteId::sprite_3871);
// Frames of the combo animation on which a blow lands, ascending.
constexpr double kStrikeFrames[] = {4,  6,  8,  10, 12, 14, 20, 26, 32,  35,  39,  43,  48,  53,  60,
                                    65, 68, 73, 78, 85, 90, 93, 97, 101, 106, 111, 118, 123, 126, 131};

}  // namespace

void special_swing_sounds(gml::GMLInstance* self, gml::GMLInstance*)
{
    if (get(self, Builtin::sprite_index) != kComboSprite) return;
    const double frame = get(self, Builtin::image_index);
    const double advance = get(self, Builtin::image_speed);
    // The last advance ran over a strike when the animation now stands on
    // or past it and stood before it one advance ago; the strikes ascend, so
    // the ones past the frame are not looked at.
    for (const double strike : kStrikeFrames) {
        if (strike > frame) break;
        if (frame - advance < strike)
            play_sound(static_cast<int32_t>(choose(ToIndex(SoundId::sound_14), ToIndex(SoundId::sound_15))));
    }
}
