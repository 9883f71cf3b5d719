// The six dialogue content parts' tables for the tests that walk them: each
// part's table, and every entry with its first text id and the rooms it is
// tested in, in the order dialogue_start runs them.
#pragma once

#include <span>
#include <vector>

#include "Software/Code/scenes/dialogue/DialogueContentLate.h"
#include "Software/Code/scenes/dialogue/DialogueContent.h"

namespace dialoguetables {

using qwv2::dialogue::DialogueBlock;
using qwv2::dialogue::DialogueEntry;

inline std::span<const DialogueBlock> part_table(int part)
{
    using namespace qwv2::dialogue;
    constexpr std::span<const DialogueBlock> (*kParts[])() = {&first_part_table, &second_part_table,
                                                              &third_part_table, &fourth_part_table,
                                                              &fifth_part_table, &sixth_part_table};
    return kParts[part - 1]();
}

// The rooms a block tests.
inline std::vector<int32_t> block_rooms(const DialogueBlock& block)
{
    if (block.orRoom == qwv2::dialogue::kNoRoom) return {block.room};
    return {block.room, block.orRoom};
}

// The last page the entry leaves (0 when it stores none: a room-level 0 or
// the unset value).
inline int entry_last_page(const DialogueEntry& entry)
{
    if (entry.lastPage == qwv2::dialogue::kPagesLessOne) return entry.pages - 1;
    if (entry.lastPage == qwv2::dialogue::kNoLastPageStore) return 0;
    return entry.lastPage;
}

// Calls visit(part, entry, start) for every entry of the six parts.
template <class Visit>
void for_each_entry(Visit visit)
{
    for (int part = 1; part <= 6; ++part) {
        for (const DialogueBlock& block : part_table(part)) {
            std::vector<int32_t> starts(block.entries.size());
            qwv2::dialogue::dialogue_entry_starts(block, starts.data());
            for (size_t e = 0; e < block.entries.size(); ++e) visit(part, block, block.entries[e], starts[e]);
        }
    }
}

}  // namespace dialoguetables
