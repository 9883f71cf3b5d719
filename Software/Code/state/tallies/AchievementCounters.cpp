// The counting achievements 15 to 17: the count lives only in its one-line
// file, which every call reads, deletes and writes again one higher.
#include <string_view>

#include "Software/Code/state/files/ProgressFile.h"
#include "Software/Code/state/tallies/AchievementChecks.h"
#include "Software/Code/state/tallies/AchievementHub.h"
#include "catalogue/Globals.h"
#include "engine/core/TxString.h"
#include "runekiln/lib/builtins/FileBuiltins.h"
#include "runekiln/lib/builtins/SaveBuiltins.h"
#include "runekiln/lib/script/ScriptAccess.h"

namespace {

using namespace gml::script;
using qwv2::catalogue::GlobalSlot;

struct AchievementCounter {
    qwv2::progress::ProgressFileSpec file;
    double threshold;
    double achievement;
};
// A counter file is one line without a line end, kept in no global (the
// slot is never read: the count lives only in the file).
constexpr qwv2::progress::ProgressFileSpec counter_file(const char* name)
{
    return {name, GlobalSlot::achievement_flags, 1, "0", 0.0, 0, 0, false, true, true};
}
constexpr AchievementCounter kDevicesBrokenCounter{counter_file("achievements\\achievement15"), 100, 15};
constexpr AchievementCounter kReactionsCounter{counter_file("achievements\\achievement16"), 1000, 16};
constexpr AchievementCounter kKillsCounter{counter_file("achievements\\achievement17"), 50000, 17};

// The count the open file holds; 0 when its line does not begin with a
// number, so that a damaged file starts again from 1 (a copy of it is kept
// beside it first).
double counter_read(const gml::GMLValue* handle)
{
    Value line, number;
    gml::file_text_read_string(line.out(), handle);
    const TxString* text = gml::value_text(line.get());
    if (text == nullptr ||
        !qwv2::progress::progress_line_is_number(std::string_view(text->CStr(), static_cast<size_t>(text->Length()))))
        return 0;
    gml::value_to_real(number.get(), line.get());
    return gml::value_number(number.get());
}

void counter_count(gml::GMLInstance* self, gml::GMLInstance* other, const AchievementCounter& counter)
{
    Value path(qwv2::progress::progress_path(counter.file.name)), exists, handle, ignored;
    gml::file_exists(exists.out(), path.get());
    double count = 1;
    if (gml::value_number(exists.get()) > 0) {
        qwv2::progress::progress_keep_damaged_copy(counter.file);
        gml::file_text_open_read(handle.out(), path.get());
        count = counter_read(handle.get()) + 1;
        gml::file_text_close(ignored.out(), handle.get());
        gml::file_delete(ignored.out(), path.get());
    }
    gml::file_text_open_write(handle.out(), path.get());
    Value text(qwv2::progress::progress_number_text(count));
    gml::file_text_write_string(ignored.out(), handle.get(), text.get());
    gml::file_text_close(ignored.out(), handle.get());
    if (count >= counter.threshold) {
        Value number(counter.achievement);
        achievement_unlock(ignored.out(), self, other, number.get());
    }
}

}  // namespace

void achievement15_count(gml::GMLInstance* self, gml::GMLInstance* other)
{
    if (qwv2::progress::progress_number(GlobalSlot::achievement_flags, 15) != 0.0) return;
    counter_count(self, other, kDevicesBrokenCounter);
}

void achievement16_count(gml::GMLInstance* self, gml::GMLInstance* other)
{
    counter_count(self, other, kReactionsCounter);
}

void achievement17_count(gml::GMLInstance* self) { counter_count(self, nullptr, kKillsCounter); }
