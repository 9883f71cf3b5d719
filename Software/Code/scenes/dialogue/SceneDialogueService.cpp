/*
 * Answers whether a room holds a dialogue number and starts a dialogue, and offers both as
 * function pointers in one constant service object. The query only reads the tables; the start
 * goes through dialogue_start and does not ask the query first, so a number the room lacks still
 * creates a controller.
 */
#include "Software/Code/scenes/dialogue/SceneDialogueService.h"

#include <span>

#include "Software/Code/scenes/dialogue/DialogueContent.h"
#include "Software/Code/scenes/dialogue/DialogueContentLate.h"
#include "Software/Code/scenes/dialogue/DialogueStart.h"
#include "runekiln/lib/script/ScriptAccess.h"

namespace qwv2::dialogue {

namespace {

using TableOf = std::span<const DialogueBlock> (*)();

constexpr TableOf kContentTables[] = {&first_part_table,  &second_part_table, &third_part_table,
                                      &fourth_part_table, &fifth_part_table,  &sixth_part_table};

// The room test has to agree with the one in run_dialogue_table, or the answer would differ from
// what a start really runs.
bool block_has(const DialogueBlock& block, int32_t room, double number)
{
    if (room != block.room && (block.orRoom == kNoRoom || room != block.orRoom)) return false;
    // The guard is called at the time of the question, so the answer can change when the state it
    // reads does.
    for (const DialogueEntry& entry : block.entries)
        if (entry.number == number && (entry.guard == nullptr || entry.guard())) return true;
    return false;
}

bool current_room_has(double number) { return room_has_dialogue(gml::script::current_room(), number); }

void start_scene_dialogue(gml::GMLInstance* self, double number)
{
    gml::script::Value key(number), ignored;
    dialogue_start(ignored.out(), self, self, key.get());
}

constexpr characters::DialogueService kSceneDialogue{&current_room_has, &start_scene_dialogue};

}  // namespace

bool room_has_dialogue(int32_t room, double number)
{
    for (TableOf table : kContentTables)
        for (const DialogueBlock& block : table())
            if (block_has(block, room, number)) return true;
    return false;
}

const characters::DialogueService& scene_dialogue_service() { return kSceneDialogue; }

}  // namespace qwv2::dialogue
