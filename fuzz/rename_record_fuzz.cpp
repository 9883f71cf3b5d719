// The record of the renames still to do when several files are replaced as
// one (platform/DurableFileSet.h): a refused record gives no names; an
// accepted one gives 1 to the most names, each a file name of the record's
// folder listed once, and written out again it is the same text.
#include "FuzzSupport.h"
#include "platform/DurableFileSet.h"

#include <cstdint>
#include <set>
#include <string>
#include <string_view>
#include <vector>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    std::vector<std::string> names = {"left over"};
    if (!platform::ParseRenameRecord(text, names)) {
        FUZZ_CHECK(names.empty());
        return 0;
    }
    FUZZ_CHECK(!names.empty() && names.size() <= platform::kRenameRecordMostNames);
    std::set<std::string> seen;
    for (const std::string& name : names) {
        FUZZ_CHECK(!name.empty() && name.size() <= 255 && name != "." && name != "..");
        FUZZ_CHECK(name.find_first_of(std::string_view("/\0\r\n", 4)) == std::string::npos);
        FUZZ_CHECK(seen.insert(name).second);
    }
    FUZZ_CHECK(platform::RenameRecordText(names) == text);
    return 0;
}
