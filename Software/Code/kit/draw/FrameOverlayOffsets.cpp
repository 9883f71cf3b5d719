/*
 * Fills the instance's two offset arrays for its current sprite by clearing them and then copying
 * the table's runs of frames over the zeros. The script-callable forms wrap the plain ones and
 * return 0.
 */
#include "Software/Code/kit/draw/FrameOverlayOffsets.h"

#include "Software/Code/state/tables/WeaponTables.h"
#include "catalogue/InstanceVariables.h"
#include "runekiln/lib/script/ScriptAccess.h"

namespace {

void set_overlay_entry(gml::GMLInstance* self, int32_t frame, double dx, double dy)
{
    using namespace gml::script;
    using qwv2::catalogue::VariableId;
    gml::value_set_real(gml::value_element(slot(self, VariableId::overlay_dx), static_cast<uint32_t>(frame)), dx);
    gml::value_set_real(gml::value_element(slot(self, VariableId::overlay_dy), static_cast<uint32_t>(frame)), dy);
}

}  // namespace

void frame_overlay_offsets_reset(gml::GMLInstance* self)
{
    using namespace gml::script;
    set(self, qwv2::catalogue::VariableId::weapon_overlay_sprite, get(self, Builtin::sprite_index));
    // Clearing every entry keeps offsets of the previous sprite from surviving on frames that the
    // new one does not list.
    for (int32_t frame = 0; frame < qwv2::weapons::kOverlayEntries; ++frame) set_overlay_entry(self, frame, 0.0, 0.0);
}

void frame_overlay_offsets(gml::GMLInstance* self)
{
    frame_overlay_offsets_reset(self);
    const qwv2::weapons::OverlayGroup* group =
        qwv2::weapons::overlay_group(static_cast<int32_t>(gml::script::get(self, gml::script::Builtin::sprite_index)));
    // A sprite without a group keeps the zeros just written.
    if (group == nullptr) return;
    for (int32_t r = 0; r < group->runCount; ++r) {
        const qwv2::weapons::OverlayRun& run = group->runs[r];
        // Both ends are included: a run from 3 to 5 writes frames 3, 4 and 5. Where runs overlap,
        // the later one wins.
        for (int32_t frame = run.from; frame <= run.to; ++frame) set_overlay_entry(self, frame, run.dx, run.dy);
    }
}

gml::GMLValue* frame_overlay_offsets_reset(gml::GMLValue* result, gml::GMLInstance* self, gml::GMLInstance*)
{
    // Picks the one-argument overload, so this does not call itself.
    frame_overlay_offsets_reset(self);
    return gml::value_init_real(result, 0.0);
}

gml::GMLValue* frame_overlay_offsets(gml::GMLValue* result, gml::GMLInstance* self, gml::GMLInstance*)
{
    frame_overlay_offsets(self);
    return gml::value_init_real(result, 0.0);
}
