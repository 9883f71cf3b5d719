// One slot of the file-handle table: a file of the save folder (or of an
// engine path under "system:") opened for reading or writing through the
// engine file system, with the line-reading the text-file built-ins use.
#pragma once

#include <cstdint>

#include "engine/core/TxPointer.h"
#include "engine/core/TxString.h"
#include "engine/core/TxStringView.h"
#include "engine/files/TxFile.h"

namespace gml {

class FileHandle {
public:
    // Longest line ReadLine gives (the line buffer is 1024 bytes with its NUL).
    static constexpr int32_t kMaxLineBytes = 1023;

    FileHandle() = default;
    ~FileHandle() { Close(); }
    FileHandle(const FileHandle&) = delete;
    FileHandle& operator=(const FileHandle&) = delete;

    // Closes whatever the slot held, then opens the file of the name (see
    // file_slot_path) for reading (mode 0 or 2) or writing (any other mode).
    // When the file did not open the slot stays closed with size 0. A name
    // that would leave its mount is not opened.
    void Open(TxStringView name, int32_t mode);
    // Drops the stream; size -1, not open.
    void Close();

    // Position at or past the size taken at open time. A slot that is not
    // open is at its end.
    bool AtEnd();
    // Reads bytes up to and including an LF, dropping CRs, at most 1023
    // bytes stored; the LF is part of the result when one was read.
    TxString ReadLine();
    // ReadLine without its LF; the LF is left unread.
    TxString ReadString();
    void WriteString(TxStringView text);
    // A single LF.
    void WriteLine();

    // Raw access for whole-file reads and writes; 0 when not open.
    int32_t Read(void* destination, int32_t count);
    int32_t Write(const void* source, int32_t count);

    bool IsOpen() const { return open_ != 0; }
    int32_t Size() const { return size_; }
    int32_t Index() const { return index_; }
    void SetIndex(int32_t index) { index_ = index; }

private:
    int32_t index_ = -1;
    int32_t size_ = -1;
    uint8_t open_ = 0;
    TxPointer<TxFile> stream_;
};

}  // namespace gml
