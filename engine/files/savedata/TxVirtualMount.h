// An in-memory mount: its files are shared byte buffers in a map keyed by
// the file's name inside the mount (the path after the mount prefix,
// normalised), and the whole store turns into one byte sequence and back:
//
//   records { uint32 nameLength (1..256), name, uint32 dataLength, data },
//           in ascending name order
//   uint32 0xDEADBEEF
//
// Nothing reaches the disk from here; a flush request on any open file marks
// the mount dirty, and the save-data mount writes the serialised store.
//
// Every operation on the store and every read or write of its files holds
// the mount's lock.
#pragma once

#include "engine/core/TxPointer.h"
#include "engine/core/TxString.h"
#include "engine/files/TxMount.h"
#include "engine/files/savedata/TxBuffer.h"

#include <cstdint>
#include <map>
#include <string>
#include <vector>

class TxVirtualMount : public TxMount {
public:
    // The store's record names are 1 to this many bytes long.
    static constexpr uint32_t kMaxNameLength = 256;
    // The marker that ends a serialised store.
    static constexpr uint32_t kTerminator = 0xDEADBEEF;

    TxVirtualMount(const TxString& name, const TxPointer<TxUser>& owner);
    // Empties the store under the lock.
    ~TxVirtualMount() override;

    // Nothing to do: the store is usable once it exists.
    void Mount() override {}
    // Opens a file of the store (see OpenFile below). Reading a missing file
    // gives a file marked failed; opening with the write bit gives an empty,
    // ready file, created when missing. A file that would be created under a
    // name of 0 or more than 256 bytes is refused: the result is a failed
    // file and nothing is stored.
    void OpenFile(TxPointer<TxFile>& out, const TxString& path, int32_t mode) override;
    // Erases the file; true when it was there. Reaches the disk only with the
    // next save.
    bool DeleteFile(const TxString& path) override;
    bool FileExists(const TxString& path) override;
    // The store cannot be listed: always empty.
    void OpenDirectory(TxPointer<TxDirectory>& out, const TxString& path, TxStringView pattern, int32_t flags) override;
    // The store keeps no directories: creating and removing succeed without
    // effect, and no directory is ever reported.
    bool CreateDirectory(const TxString& path, bool recursive) override { return true; }
    bool RemoveDirectory(const TxString& path) override { return true; }
    bool DirectoryExists(const TxString& path) override { return false; }

    // Writes every file as a record, in name order, then the terminator, and
    // clears `dirty`.
    void Serialize(const TxPointer<TxStream>& destination);
    // What loading a store found besides the files it kept.
    struct LoadReport {
        // Every record read, the terminator last, with nothing after it.
        bool whole = false;
        // A record the end of the data cut short was dropped; its name when
        // the whole name was there.
        bool recordCut = false;
        std::string cutName;
    };
    // Replaces the store with the records read from source. Loading ends at
    // the terminator (which also clears `dirty`), at a name length of 0, and
    // when the data runs out; a record cut short by the end of the data, or
    // one whose name length is above 256, ends loading too and is dropped.
    // The files read completely before that point are kept. True only for a
    // whole store: every record read and the terminator last, with nothing
    // after it. The report, when given, says what else was found.
    bool Deserialize(const TxPointer<TxStream>& source, LoadReport* report = nullptr);
    // How many files the store holds.
    size_t FileCount();

    // The file's name inside the mount: the path after the first ":",
    // normalised.
    static TxString RelativeName(const TxString& path);

protected:
    // The map entry of the path's file, created when the mode has the write
    // bit; null when there is none (or the name cannot be stored). Called
    // with `lock` held.
    TxPointer<TxBuffer>* FindOrCreateEntry(const TxString& path, int32_t mode);

    std::map<TxString, TxPointer<TxBuffer>> files_;

private:
    // Deserialize's body: the records into `files_`, the rest into found.
    bool Load(const TxPointer<TxStream>& source, LoadReport& found);

    // The last serialised image's block, reused by the next Serialize.
    std::vector<uint8_t> image_;
};
