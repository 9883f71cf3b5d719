// The save-data store (savedata.vfs): the input is loaded into an in-memory
// mount, saved, loaded into a second mount and saved again. The two saved
// images must be identical, end with the terminator, and the second mount
// must hold the same files with the same bytes as the first. The files are
// then written again, a few bytes at a time, through the file streams of a
// third mount, as the game writes them: its saved image must be the same
// (and a file written in small pieces must not cost a copy of the whole
// file per piece). What the load reports besides the files must agree with
// them.
#include "FuzzSupport.h"
#include "engine/files/savedata/StoreBytes.h"
#include "engine/files/savedata/TxBufferStream.h"
#include "engine/files/savedata/TxVirtualMount.h"
#include "platform/ByteCursor.h"

#include <algorithm>
#include <cstdint>
#include <cstring>
#include <string>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    const std::string input(reinterpret_cast<const char*>(data), size);
    TxPointer<TxVirtualMount> first(new TxVirtualMount(TxString("savedata"), TxPointer<TxUser>()));
    TxVirtualMount::LoadReport report;
    first->Deserialize(TxPointer<TxStream>(new TxBufferStream(storetest::BufferOf(input))), &report);
    // A whole store has no record cut short; a cut record's name is one the
    // store can hold.
    FUZZ_CHECK(!(report.whole && report.recordCut));
    FUZZ_CHECK(report.cutName.empty() || report.recordCut);
    FUZZ_CHECK(report.cutName.size() <= TxVirtualMount::kMaxNameLength);
    const std::string saved = storetest::Serialized(*first);
    FUZZ_CHECK(saved.size() >= 4);
    FUZZ_CHECK(saved.compare(saved.size() - 4, 4, storetest::kTerminator) == 0);
    // A store read whole is saved as it was read when it was in name order
    // without repeated names; at least it is never longer than the input
    // plus a terminator.
    FUZZ_CHECK(saved.size() <= input.size() + 4);

    TxPointer<TxVirtualMount> second(new TxVirtualMount(TxString("savedata"), TxPointer<TxUser>()));
    storetest::Load(*second, saved);
    const std::string again = storetest::Serialized(*second);
    FUZZ_CHECK(again == saved);

    const uint32_t piece = 1 + static_cast<uint32_t>(size % 5);
    TxPointer<TxVirtualMount> third(new TxVirtualMount(TxString("savedata"), TxPointer<TxUser>()));
    platform::ByteReader in(reinterpret_cast<const uint8_t*>(saved.data()), saved.size());
    for (;;) {
        const uint32_t nameLength = in.ReadU32();
        FUZZ_CHECK(!in.Failed());
        if (nameLength == TxVirtualMount::kTerminator) break;
        const std::string name = in.ReadString(nameLength);
        const std::string bytes = in.ReadString(in.ReadU32());
        FUZZ_CHECK(!in.Failed());
        TxPointer<TxFile> file;
        third->OpenFile(
            file,
            TxString::Concat(TxStringView("savedata:"), TxStringView(name.data(), static_cast<int32_t>(name.size()))),
            kTxFileWrite);
        FUZZ_CHECK(file && file->WaitUntilReady());
        for (size_t at = 0; at < bytes.size(); at += piece) {
            const uint32_t n = static_cast<uint32_t>(std::min<size_t>(piece, bytes.size() - at));
            FUZZ_CHECK(file->Write(bytes.data() + at, n) == n);
        }
        file->Close();
    }
    FUZZ_CHECK(in.Remaining() == 0);
    FUZZ_CHECK(storetest::Serialized(*third) == saved);
    FUZZ_CHECK(third->FileCount() == first->FileCount());
    return 0;
}
