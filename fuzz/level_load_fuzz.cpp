// The editor's whole level load: the header and the three files of the
// current floor read together through the text-file built-ins. The input
// is the four files' texts, header, markers, tiles and walls, each ended
// by a NUL byte (a missing part is an empty file). Whatever they hold:
//   - a refused level changes nothing: every instance, tile and setting of
//     the level shown is as it was before;
//   - a loaded level holds only finite numbers; saved under another name
//     and loaded from there it comes back the same, and saved again it
//     writes the same files.
// An input with a carriage return is only held to the first rule. Each
// input is checked on a runtime of its own, started for it and stopped
// after it, so that no input sees what an earlier one left.
#include "FuzzSupport.h"
#include "Software/Code/editor/tools/LevelFileStore.h"
#include "Software/Code/editor/tools/LevelRecords.h"
#include "catalogue/Globals.h"
#include "runekiln/lib/resources/TileBuiltins.h"
#include "tests/support/EditorRuntime.h"

#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <sstream>
#include <string>
#include <string_view>
#include <vector>

namespace {

using namespace leveltest;
using qwv2::catalogue::GlobalSlot;

std::string number(double value) { return qwv2::editor::level_number_text(value); }

// The level as the editor shows it: its settings, every instance but the
// editor's own and every tile of its list that exists.
std::vector<std::string> shown(EditorRuntime& runtime)
{
    gml::GMLInstance* editor = runtime.Editor();
    std::vector<std::string> lines;
    const TxString* name = gml::value_text(global(GlobalSlot::level_name));
    lines.push_back(name ? std::string(name->Data(), static_cast<size_t>(name->Length())) : "<no name>");
    for (GlobalSlot slot : {GlobalSlot::level_character, GlobalSlot::level_music})
        lines.push_back(number(global_number(slot)));
    for (VariableId variable : {VariableId::top_floor, VariableId::export_floor, VariableId::current_floor})
        lines.push_back(number(get(editor, variable)));
    EditorRuntime::with_all([&](gml::GMLInstance* instance) {
        if (instance == editor) return;
        std::string line;
        for (Builtin b : {Builtin::object_index, Builtin::x, Builtin::y, Builtin::sprite_index, Builtin::image_angle,
                          Builtin::image_index})
            line += number(get(instance, b)) + " ";
        lines.push_back(line + number(get(instance, VariableId::spawn_object)));
    });
    lines.push_back(qwv2::editor::level_tiles_text(editor));
    return lines;
}

// The file of the "system:" mount that a level file's name opens.
std::string disk_file(EditorRuntime& runtime, const std::string& name)
{
    constexpr std::string_view mount = "system:";
    return runtime.System(name.substr(name.starts_with(mount) ? mount.size() : 0));
}

// Every number shown is finite: each word of every line but the first,
// which is the level's name (a name such as "info" is no number).
bool finite_numbers(const std::vector<std::string>& lines)
{
    for (size_t i = 1; i < lines.size(); ++i) {
        std::istringstream words(lines[i]);
        for (std::string word; words >> word;) {
            char* end = nullptr;
            const double value = std::strtod(word.c_str(), &end);
            if (end != word.c_str() + word.size() || !std::isfinite(value)) return false;
        }
    }
    return true;
}

std::vector<std::string> files_of(EditorRuntime& runtime, const std::string& name)
{
    std::vector<std::string> files;
    const std::string base = qwv2::editor::level_floor_base(name, get(runtime.Editor(), VariableId::current_floor));
    for (const std::string& file : {qwv2::editor::level_header_file(name), base + ".obj", base + ".tls", base + ".wll"})
        files.push_back(EditorRuntime::Read(disk_file(runtime, file)));
    return files;
}

void check_level(EditorRuntime& runtime, std::string_view input)
{
    std::string_view rest = input;
    std::string parts[4];
    for (std::string& part : parts) {
        const size_t end = rest.find('\0');
        part = std::string(rest.substr(0, end));
        rest = end == std::string_view::npos ? std::string_view() : rest.substr(end + 1);
    }
    const std::string base = qwv2::editor::level_floor_base("FUZZ", get(runtime.Editor(), VariableId::current_floor));
    const std::string names[4] = {qwv2::editor::level_header_file("FUZZ"), base + ".obj", base + ".tls", base + ".wll"};
    for (int i = 0; i < 4; ++i) EditorRuntime::Write(disk_file(runtime, names[i]), parts[i]);

    const std::vector<std::string> before = shown(runtime);
    const std::string refused = qwv2::editor::level_load_checked(runtime.Editor(), "FUZZ");
    const std::vector<std::string> loaded = shown(runtime);
    if (!refused.empty()) {
        FUZZ_CHECK(loaded == before);
        return;
    }
    if (input.find('\r') != std::string_view::npos) return;
    FUZZ_CHECK(finite_numbers(loaded));

    level_save(runtime.Editor(), "AGAIN");
    const std::vector<std::string> saved = files_of(runtime, "AGAIN");
    FUZZ_CHECK(qwv2::editor::level_load_checked(runtime.Editor(), "AGAIN").empty());
    FUZZ_CHECK(shown(runtime) == loaded);
    level_save(runtime.Editor(), "AGAIN");
    FUZZ_CHECK(files_of(runtime, "AGAIN") == saved);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    EditorRuntime runtime;
    FUZZ_CHECK(runtime.Start());
    check_level(runtime, std::string_view(reinterpret_cast<const char*>(data), size));
    runtime.Stop();
    return 0;
}
