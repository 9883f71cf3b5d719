#include "Software/Code/scene_dialogue/DialogueContent.h"

#include "catalogue/InstanceVariables.h"
#include "catalogue/Objects.h"
#include "catalogue/Resources.h"
#include "runekiln/lib/resources/RoomBuiltins.h"
#include "runekiln/lib/script/ScriptAccess.h"

// The passages are filled in with the scene dialogue scripts; until then
// the only room with lines here is room 161, whose approach talker holds
// the conversation of dialogues 0 to 5.

namespace {

using namespace gml::script;
using namespace qwv2::catalogue;

struct ContentEntry {
    double number;
    double portrait;
    int pages;
    double firstText;
};

// Room 161: portrait 1915 for even numbers, 1278 for odd; the texts
// follow on from 1556.
constexpr double kRoom161Even = ToIndex(SpriteId::sprite_1915);
constexpr double kRoom161Odd = ToIndex(SpriteId::sprite_1278);
constexpr ContentEntry kRoom161[] = {
    {0, kRoom161Even, 1, 1556}, {1, kRoom161Odd, 1, 1558},  {2, kRoom161Even, 4, 1560},
    {3, kRoom161Odd, 1, 1568},  {4, kRoom161Even, 2, 1570}, {5, kRoom161Odd, 1, 1574},
};

void content_line(gml::GMLInstance* dialogue, VariableId lines, int page, double text)
{
    Value id(text);
    gml::get_localized_string(gml::value_element(slot(dialogue, lines), static_cast<uint32_t>(page)), id.get());
}

// A standard entry: both portraits, the pages' two lines from consecutive
// texts, and the last page.
void content_entry(gml::GMLInstance* self, const ContentEntry& entry)
{
    if (gml::GMLInstance* game = first_instance(ObjectId::objGameController))
        set(game, VariableId::portrait, entry.portrait);
    gml::GMLInstance* dialogue = instance_of(get(self, VariableId::last_spawn));
    if (dialogue == nullptr) return;
    set(dialogue, VariableId::portrait, entry.portrait);
    for (int page = 0; page < entry.pages; ++page) {
        content_line(dialogue, VariableId::line_top, page, entry.firstText + 2 * page);
        content_line(dialogue, VariableId::line_bottom, page, entry.firstText + 2 * page + 1);
    }
    set(dialogue, VariableId::last_page, entry.pages - 1);
}

}  // namespace

gml::GMLValue* dialogue_content_part_1(gml::GMLValue* result, gml::GMLInstance*, gml::GMLInstance*,
                                       const gml::GMLValue*)
{
    return gml::value_init_real(result, 0.0);
}

gml::GMLValue* dialogue_content_part_2(gml::GMLValue* result, gml::GMLInstance* self, gml::GMLInstance*,
                                       const gml::GMLValue* number)
{
    if (current_room() == ToIndex(RoomId::room_161)) {
        const double key = gml::value_number(gml::value_element_get(const_cast<gml::GMLValue*>(number), 0));
        for (const ContentEntry& entry : kRoom161)
            if (key == entry.number) content_entry(self, entry);
    }
    return gml::value_init_real(result, 0.0);
}

gml::GMLValue* dialogue_content_part_3(gml::GMLValue* result, gml::GMLInstance*, gml::GMLInstance*,
                                       const gml::GMLValue*)
{
    return gml::value_init_real(result, 0.0);
}
