// The resources the shared scripts name that the catalogue does not number:
// looked up by name in the loaded tables, -1 when the data lacks them.
#pragma once

#include <cstdint>

namespace qwv2::shared {

struct NamedResources {
    int32_t sprSightMask = -1;
    int32_t sprBulletMask = -1;
    int32_t sndEnemyAlert = -1;
    int32_t sndEnemyStrike1 = -1;
    int32_t sndEnemyStrike2 = -1;
    // Glass panes and what a corpse breaks off them, and its gore scraps.
    int32_t objGlassShard = -1;
    int32_t objGlassCrumb = -1;
    int32_t objGoreScrap = -1;
    int32_t sndGlassBreak1 = -1;
    int32_t sndGlassBreak2 = -1;
    // The credits roll controller: while one exists, automatic drawing
    // stays off after a floor capture.
    int32_t objCreditsRoll = -1;
};
const NamedResources& named_resources();
// Pins the resources (tests and tools without name tables); a later lookup
// goes back to the tables once it is cleared.
void named_resources_pin(const NamedResources& resources);
void named_resources_clear();

}  // namespace qwv2::shared
