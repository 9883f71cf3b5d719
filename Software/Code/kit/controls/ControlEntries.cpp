/*
 * Copies constant tables into arrays on the calling instance: part counts and prompts first, then
 * the row list that suits the attached pad. The pad is checked only during the call, so a pad
 * change shows after another call.
 */
#include "Software/Code/kit/controls/ControlEntries.h"

#include <cstdint>
#include <iterator>

#include "Software/Code/base/ControlPrompts.h"
#include "Software/Code/kit/controls/ControlTables.h"
#include "catalogue/InstanceVariables.h"
#include "runekiln/lib/script/ScriptAccess.h"

namespace {

using namespace gml::script;
using qwv2::catalogue::VariableId;

constexpr double kEntryParts[qwv2::controls::kEntryCount] = {4, 1, 1, 1, 1, 1};
constexpr double kRowsWithLook[] = {0, 1, 2, 3, 4, 5};
// Leaves out entry 4, so row 4 holds entry 5. Rows and entries are therefore different numbers,
// and row_entry must be used to get from one to the other.
constexpr double kRowsWithoutLook[] = {0, 1, 2, 3, 5};

struct EntryPrompt {
    uint32_t entry;
    uint32_t part;
    const char* text;
};
constexpr EntryPrompt kEntryPrompts[] = {
    {0, 0, "CHOOSE UP BUTTON"},     {0, 1, "CHOOSE LEFT BUTTON"},   {0, 2, "CHOOSE DOWN BUTTON"},
    {0, 3, "CHOOSE RIGHT BUTTON"},  {1, 0, "CHOOSE ATTACK BUTTON"}, {2, 0, "CHOOSE PICKUP BUTTON"},
    {3, 0, "CHOOSE FINISH BUTTON"}, {4, 0, "CHOOSE LOOK BUTTON"},   {5, 0, "CHOOSE LOCK ON BUTTON"},
};

// row_count marks the end of the list. Elements beyond it are not cleared: five rows set after six
// leave row_entry[5] as it was.
void entries_set_rows(GMLInstance* self, const double* rows, uint32_t count)
{
    for (uint32_t row = 0; row < count; ++row)
        gml::value_set_real(gml::value_element(slot(self, VariableId::row_entry), row), rows[row]);
    set(self, VariableId::row_count, count);
}

}  // namespace

void qwv2::controls::controls_entries_set(gml::GMLInstance* self)
{
    for (uint32_t entry = 0; entry < std::size(kEntryParts); ++entry)
        gml::value_set_real(gml::value_element(slot(self, VariableId::entry_part_count), entry), kEntryParts[entry]);
    for (const EntryPrompt& prompt : kEntryPrompts) {
        Value text(prompt.text);
        gml::value_set(gml::value_element_2d(slot(self, VariableId::prompt_text), prompt.entry, prompt.part),
                       text.get());
    }
    if (pad_is_xinput()) entries_set_rows(self, kRowsWithoutLook, std::size(kRowsWithoutLook));
    else entries_set_rows(self, kRowsWithLook, std::size(kRowsWithLook));
}
