#include "Software/Code/editor/level_editor/TestPlayLoader.h"

#include <string>

#include "Software/Code/base/InstanceEffects.h"
#include "Software/Code/editor/tools/TestPlayReaders.h"
#include "Software/Code/state/files/TempSave.h"
#include "catalogue/Globals.h"
#include "engine/core/TxString.h"
#include "runekiln/lib/script/ScriptAccess.h"
#include "runekiln/lib/value/GMLValue.h"

namespace {

using namespace gml::script;
using qwv2::catalogue::GlobalSlot;

constexpr double kTestPlaySaveDelay = 5;
// The characters whose levels start on a choice screen: no checkpoint.
constexpr double kTestPlayNoCheckpoint[] = {0, 4, 6};

std::string testplay_loader_tiles_name()
{
    const TxString* text = gml::value_text(global(GlobalSlot::testplay_tiles_file));
    return text ? std::string(text->Data(), static_cast<size_t>(text->Length())) : std::string();
}

}  // namespace

void testplay_loader_create(GMLInstance* self, GMLInstance* other)
{
    testplay_read_instances(self, other);
    testplay_read_tiles(self, other, testplay_loader_tiles_name());
    const double character = global_number(GlobalSlot::level_character);
    for (double none : kTestPlayNoCheckpoint)
        if (character == none) return;
    qwv2::props::set_alarm(self, 0, kTestPlaySaveDelay);
}

void testplay_loader_alarm(GMLInstance* self, GMLInstance* other)
{
    Value saved;
    tempsave_write(saved.out(), self, other);
}
