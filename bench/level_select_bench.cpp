// The level select with its nine cards on a full save: its step (card row,
// title switch, text layer rendered into its surface) and its draw together
// with the nine cards' draws, as the game thread records them.
#include <benchmark/benchmark.h>

#include "Software/Code/menus/level_select/ChapterCard.h"
#include "Software/Code/menus/level_select/LevelSelect.h"
#include "bench/support/DrawRecording.h"
#include "tests/support/GameWorld.h"
#include "tests/support/worlds/LevelSelectWorld.h"

namespace {

using namespace levelselecttest;

class NineCards : public LevelSelectWorld {
public:
    NineCards()
    {
        world_.Start(Spec("level select bench"));
        FillRecords();
        Unlock(GlobalSlot::levels_unlocked, AllLevels());
        gml::script::set_global(GlobalSlot::hard_mode, 0);
        screen = Create(ObjectId::objLevelSelect);
        Create(ObjectId::objMenuFadeOverlay);
        for (ObjectId object : {ObjectId::objChapterCard, ObjectId::objSingleSceneCard})
            for (gml::GMLInstance* card : Instances(object)) cards.push_back(card);
    }
    ~NineCards() { world_.Stop(); }

    worldsupport::GameWorld world_;
    gml::GMLInstance* screen = nullptr;
    std::vector<gml::GMLInstance*> cards;
};

// A chapter open on row 4: the cards spread, the scene block is laid out.
void open_chapter(NineCards& world)
{
    gml::script::set(world.screen, VariableId::selected_chapter, 4);
    gml::script::set(world.screen, VariableId::select_state, 1);
}

void BM_LevelSelectStep(benchmark::State& state)
{
    NineCards world;
    open_chapter(world);
    benchsupport::time_draw_recording(state, [&world] { objLevelSelect_Step(world.screen, world.screen); });
}
BENCHMARK(BM_LevelSelectStep);

void BM_LevelSelectDrawRecording(benchmark::State& state)
{
    NineCards world;
    open_chapter(world);
    benchsupport::time_draw_recording(state, [&world] {
        objLevelSelect_Draw(world.screen, world.screen);
        for (gml::GMLInstance* card : world.cards) chapter_card_draw(card, card);
    });
}
BENCHMARK(BM_LevelSelectDrawRecording);

}  // namespace
