// The characters' level with what the scene doubles meet: the homes of the
// objects a test plays beside them (the dialogue controller, the still props
// they shove, turn, fire from or remove: given by its fixture), the frame
// counts of the sprites they step through and sounds 16 and 69;
// EndDialogue() closes the running dialogue as a click would.
#pragma once

#include <span>

#include "tests/support/worlds/CharacterWorld.h"
#include "Software/Code/kit/characters/PlayerObjectSupport.h"
#include "runekiln/lib/object/InstanceBuiltins.h"

namespace playerobjectstest {

// Sprites the doubles animate through, with their frame counts.
constexpr SpriteFrames kSceneDoubleSpriteFrames[] = {
    {3387, 4}, {3388, 5}, {3349, 28}, {1385, 4}, {1243, 4}, {2245, 2}, {2022, 8}, {3443, 7}, {3444, 7},
    {3445, 7}, {2609, 8}, {2613, 16}, {3567, 2}, {75, 2},   {1656, 8}, {533, 8},  {1455, 2},
};

class SceneDoubleWorld : public CharacterWorld {
protected:
    explicit SceneDoubleWorld(std::span<const qwv2::SubsystemTablesFunction> homes) : CharacterWorld(homes) {}
    gml::HeadlessOptions Options() override
    {
        gml::HeadlessOptions options = CharacterWorld::Options();
        options.tables = [base = options.tables](gml::ResourceDatabase& data) {
            base(data);
            for (const SpriteFrames& s : kSceneDoubleSpriteFrames)
                data.GetSpriteRecord(s.sprite)->frameCount = s.frames;
        };
        return options;
    }
    void SetUp() override
    {
        CharacterWorld::SetUp();
        if (HasFatalFailure()) return;
        sounds_.Unload();
        ASSERT_NO_FATAL_FAILURE(sounds_.Load({16, 17, 69}));
    }

    static bool Talking() { return gml::script::exists(ObjectId::objDialogueController); }
    static void EndDialogue()
    {
        gml::script::with_object(ObjectId::objDialogueController,
                                 [](gml::GMLInstance* dialogue) { gml::instance_destroy(dialogue); });
        gml::InstanceManager::Instance()->FlushDestroyQueue();
    }
    // Steps until a dialogue runs (at most `limit`); the count.
    int StepsUntilTalking(int limit = 2000)
    {
        return StepUntil([] { return Talking(); }, limit);
    }
    static int32_t Count(ObjectId object) { return static_cast<int32_t>(qwv2::player::instance_count(object)); }
    static double Angle(gml::GMLInstance* i) { return gml::script::get(i, Builtin::image_angle); }
    static double ImageSpeed(gml::GMLInstance* i) { return gml::script::get(i, Builtin::image_speed); }
    static double Slot(gml::GMLInstance* i, int32_t builtin) { return gml::value_number(i->Slot(builtin)); }
    static gml::GMLInstance* First(ObjectId object) { return gml::script::first_instance(object); }
};

}  // namespace playerobjectstest
