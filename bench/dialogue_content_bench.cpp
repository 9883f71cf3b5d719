// dialogue_start on one core with all six content parts, in a 640 x 360
// level room (the level controller and the caller): every call makes the
// room tests of the six parts and, in the room's block, the number tests,
// and looks the matched entry's lines up in a localisation table of 3000
// texts. Room 84 has the most entries of any block (28); room 153's
// dialogue 7 has ten pages. The controller is removed after each call (its
// destroy is part of the time).
#include <cstdint>
#include <string>
#include <vector>

#include <benchmark/benchmark.h>

#include "Software/Code/scenes/dialogue/DialogueStart.h"
#include "bench/support/LevelBenchRoom.h"
#include "catalogue/InstanceVariables.h"
#include "catalogue/Objects.h"
#include "catalogue/Resources.h"
#include "engine/files/TxMemoryStream.h"
#include "engine/services/localization/TxLocalizationManager.h"
#include "runekiln/lib/instance/InstanceManager.h"
#include "runekiln/lib/script/ScriptAccess.h"
#include "tests/support/LocalisationFile.h"

namespace {

using namespace qwv2::catalogue;
namespace script = gml::script;

class DialogueBenchRoom : public benchsupport::LevelBenchRoom {
public:
    explicit DialogueBenchRoom(int32_t room) : LevelBenchRoom("dialogue content bench", room)
    {
        std::vector<std::string> texts;
        for (int n = 0; n < 3000; ++n) texts.push_back("LINE " + std::to_string(n));
        const std::string bytes = worldsupport::localisation_file(texts);
        table_.assign(bytes.begin(), bytes.end());
        TxLocalizationManager::Create();
        TxLocalizationManager::Instance()->Load(
            TxPointer<TxStream>(new TxMemoryStream(table_.data(), table_.size(), false)));
        TxLocalizationManager::Instance()->SetLanguage(0);
        Create(ObjectId::objGameController, 0, 0);
        caller = Create(ObjectId::objSceneUseSpot, 320, 180);
    }
    ~DialogueBenchRoom() { TxLocalizationManager::Destroy(); }

    // Starts the dialogue and removes its controller; the pages it held.
    double StartAndEnd(double number)
    {
        script::Value key(number), ignored;
        dialogue_start(ignored.out(), caller, caller, key.get());
        gml::GMLInstance* controller = script::first_instance(ObjectId::objDialogueController);
        const double last = controller ? script::get(controller, VariableId::last_page) : -1;
        if (controller) gml::instance_destroy(controller);
        gml::InstanceManager::Instance()->FlushDestroyQueue();
        return last;
    }

    gml::GMLInstance* caller = nullptr;

private:
    std::vector<uint8_t> table_;
};

// Arguments: the room, the dialogue number and the last page it fills.
void BM_DialogueStart(benchmark::State& state)
{
    DialogueBenchRoom level(static_cast<int32_t>(state.range(0)));
    double last = 0;
    for (auto _ : state) last = level.StartAndEnd(static_cast<double>(state.range(1)));
    if (last != static_cast<double>(state.range(2))) state.SkipWithError("the dialogue was not filled");
}
BENCHMARK(BM_DialogueStart)
    ->Args({ToIndex(RoomId::room_84), 19, 2})
    ->Args({ToIndex(RoomId::room_153), 7, 9})
    ->Unit(benchmark::kMicrosecond);

}  // namespace
