// The dialogue overlay's frame as the game thread records it: a level
// with the game controller and a dialogue shown, the bars and the band in,
// so that the band, the bars, the portrait, both lines with their glow and
// the hold-to-skip prompt are drawn. The graphics command thread runs the
// commands beside it without a back-end.
#include <benchmark/benchmark.h>

#include "Software/Code/menus/hud/DialogueOverlay.h"
#include "bench/support/DrawRecording.h"
#include "catalogue/Globals.h"
#include "runekiln/lib/variables/RoomGlobals.h"
#include "tests/support/worlds/ShootWorld.h"

namespace {

using namespace shared_test;

class DialogueLevel : public ShootRuntime {
public:
    DialogueLevel()
    {
        Start();
        SetRoomSize(1600, 1200);
        worldsupport::enter_room(161);
        gml::room_array_set(gml::kViewWView, 0, 640);
        gml::room_array_set(gml::kViewHView, 0, 360);
        controller = Put(ObjectId::objGameController, 0, 0);
        dialogue = Put(ObjectId::objDialogueController, 0, 0);
        for (GMLInstance* i : {controller, dialogue}) SetVar(i, VariableId::portrait, 1915);
        SetVar(controller, VariableId::portrait_shown, 1915);
        SetVar(dialogue, VariableId::page, 1);
        SetVar(dialogue, VariableId::advance_delay, 4);
        for (int page = 0; page < 3; ++page) {
            Line(VariableId::line_top, page, "THE UPPER LINE OF A PAGE OF DIALOGUE");
            Line(VariableId::line_bottom, page, "and the lower line, a little longer than it");
        }
    }
    ~DialogueLevel() { Stop(); }

    void Line(VariableId lines, int page, const char* text)
    {
        gml::value_set_string(gml::value_element(script::slot(dialogue, lines), static_cast<uint32_t>(page)),
                              TxString(text));
    }

    GMLInstance* controller = nullptr;
    GMLInstance* dialogue = nullptr;
};

void BM_DialogueOverlayRecording(benchmark::State& state)
{
    DialogueLevel level;
    benchsupport::time_draw_recording(state, [&level] {
        script::set(level.controller, VariableId::hud_bar_height, 45);
        script::set(level.controller, VariableId::band_width, 180);
        skip_prompt(script::Value().out(), level.controller, nullptr);
    });
}
BENCHMARK(BM_DialogueOverlayRecording);

}  // namespace
