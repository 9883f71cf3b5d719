// The game's progress files (scores, times, unlocks, achievements, money:
// one number a line) in the save-data store of a Documents folder of its
// own. The first input byte chooses the file. The rest is read twice:
//   - as the file's bytes: whatever they hold loads; rewriting the values
//     loaded and loading again gives the same values, and the rewritten file
//     is whole (never taken for a damaged one);
//   - as doubles (8 bytes each, little-endian) set as the file's values:
//     writing them and loading again gives the same values (NaN, which no
//     line reads back as, comes back 0).
#include "SaveStoreWorld.h"
#include "Software/Code/state/files/ProgressFile.h"
#include "runekiln/lib/script/ScriptAccess.h"

#include <cmath>
#include <cstdint>
#include <string>
#include <vector>

namespace {

using qwv2::progress::ProgressFileSpec;
using Store = fuzzsupport::SaveStoreWorld;

TxString store_path(const char* name)
{
    std::string path = std::string("savedata:") + name;
    for (char& c : path)
        if (c == '\\') c = '/';
    return TxString(path.c_str());
}

void write_file(const ProgressFileSpec& file, const uint8_t* data, size_t size)
{
    TxPointer<TxFile> out = TxFile::Open(store_path(file.name), kTxFileWrite, true);
    FUZZ_CHECK(out && out->IsReady());
    if (size > 0) out->Write(data, static_cast<uint32_t>(size));
    out->Close();
}

std::string read_file(const ProgressFileSpec& file)
{
    TxPointer<TxFile> in = TxFile::Open(store_path(file.name), kTxFileRead, true);
    FUZZ_CHECK(in && in->IsReady());
    std::string bytes(static_cast<size_t>(in->GetSize()), '\0');
    if (!bytes.empty()) bytes.resize(in->Read(bytes.data(), static_cast<uint32_t>(bytes.size())));
    return bytes;
}

double value_of(const ProgressFileSpec& file, int32_t index)
{
    if (file.scalar) return gml::value_number(gml::script::global(file.global));
    return qwv2::progress::progress_number(file.global, index);
}

void set_value(const ProgressFileSpec& file, int32_t index, double value)
{
    gml::GMLValue* target =
        file.scalar ? gml::script::global(file.global) : qwv2::progress::progress_element(file.global, index);
    gml::value_set_real(target, value);
}

std::vector<double> values_of(const ProgressFileSpec& file)
{
    std::vector<double> values;
    for (int32_t i = 0; i < file.lines; ++i) values.push_back(value_of(file, i));
    return values;
}

// Rewrites the file from its values and loads it again.
std::vector<double> through_the_file(Store& store, const ProgressFileSpec& file)
{
    qwv2::progress::progress_file_rewrite(store.self.get(), file);
    FUZZ_CHECK(qwv2::progress::progress_file_is_whole(file, read_file(file)));
    for (int32_t i = 0; i < file.lines; ++i) set_value(file, i, -12345.0);
    qwv2::progress::progress_file_load(store.self.get(), file);
    return values_of(file);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    static Store store;
    if (size == 0) return 0;
    const auto files = qwv2::progress::progress_files();
    const ProgressFileSpec& file = files[data[0] % files.size()];
    const uint8_t* rest = data + 1;
    const size_t restSize = size - 1;

    write_file(file, rest, restSize);
    qwv2::progress::progress_file_load(store.self.get(), file);
    const std::vector<double> loaded = values_of(file);
    for (double value : loaded) FUZZ_CHECK(!std::isnan(value));
    FUZZ_CHECK(through_the_file(store, file) == loaded);

    fuzzsupport::Choices choices(rest, restSize);
    std::vector<double> expected;
    for (int32_t i = 0; i < file.lines; ++i) {
        // A fixed entry always loads as 1, whatever was written.
        const double value = choices.F64();
        set_value(file, i, value);
        expected.push_back(i < file.fixedEntries ? 1.0 : std::isnan(value) ? 0.0 : value);
    }
    FUZZ_CHECK(through_the_file(store, file) == expected);
    return 0;
}
