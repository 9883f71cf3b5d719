/*
 * Wraps one engine file stream and adds line reading and an end test. Open sets the stream, the
 * flag and the size together and Close resets them together, while the read and write methods do
 * nothing on a slot that is not open. ReadString builds on ReadLine, which builds on AtEnd.
 */
#include "runekiln/lib/storage/FileHandle.h"

#include <limits>

#include "runekiln/lib/storage/MountPath.h"

namespace gml {

namespace {
constexpr uint8_t kCarriageReturn = 13;
constexpr uint8_t kLineFeed = 10;
}  // namespace

void FileHandle::Open(TxStringView name, int32_t mode)
{
    Close();
    // Close leaves -1, but a failed open has to show 0, so this is set ahead of the early returns.
    size_ = 0;
    TxString path;
    if (!file_slot_path(name, path)) return;
    int32_t fileMode = (mode == 0 || mode == 2) ? kTxFileRead : kTxFileWrite;
    TxPointer<TxFile> file = TxFile::Open(path, fileMode, true);
    if (!file || file->IsFailed() || !file->IsReady()) return;
    uint64_t size = file->GetSize();
    // The size is kept as an int32: a file of 3000000000 bytes counts as 2147483647, and AtEnd
    // reports its end there.
    if (size > static_cast<uint64_t>(std::numeric_limits<int32_t>::max()))
        size = static_cast<uint64_t>(std::numeric_limits<int32_t>::max());
    stream_ = file;
    open_ = 1;
    size_ = static_cast<int32_t>(size);
}

void FileHandle::Close()
{
    if (stream_) stream_->Close();
    stream_ = TxPointer<TxFile>();
    size_ = -1;
    open_ = 0;
}

bool FileHandle::AtEnd()
{
    if (!open_ || !stream_) return true;
    // The comparison is unsigned, so a negative size is taken as 0 and not as a huge number.
    return stream_->Tell() >= static_cast<uint64_t>(size_ < 0 ? 0 : size_);
}

TxString FileHandle::ReadLine()
{
    TxString line;
    if (!open_ || !stream_) return line;
    char buffer[kMaxLineBytes];
    int32_t stored = 0;
    // A dropped CR does not count towards the limit. A line of 2000 bytes and its LF takes two
    // calls: 1023 bytes, then 977 and the LF.
    while (stored < kMaxLineBytes && !AtEnd()) {
        uint8_t byte = 0;
        if (stream_->Read(&byte, 1) != 1) break;  // the file gave less than its size
        if (byte == kCarriageReturn) continue;
        buffer[stored++] = static_cast<char>(byte);
        if (byte == kLineFeed) break;
    }
    line = TxString(buffer, stored);
    return line;
}

TxString FileHandle::ReadString()
{
    TxString line = ReadLine();
    int32_t length = line.Length();
    if (length > 0 && line.CStr()[length - 1] == static_cast<char>(kLineFeed)) {
        line.Resize(length - 1);
        // ReadLine stops right after an LF, so one byte back is the LF itself. A second ReadString
        // there gives an empty string until ReadLine takes the LF.
        stream_->Seek(stream_->Tell() - 1);
    }
    return line;
}

void FileHandle::WriteString(TxStringView text)
{
    if (!open_ || !stream_ || text.Length() <= 0) return;
    stream_->Write(text.Data(), static_cast<uint32_t>(text.Length()));
}

void FileHandle::WriteLine()
{
    if (!open_ || !stream_) return;
    const uint8_t lineFeed = kLineFeed;
    stream_->Write(&lineFeed, 1);
}

int32_t FileHandle::Read(void* destination, int32_t count)
{
    if (!open_ || !stream_ || count <= 0) return 0;
    return static_cast<int32_t>(stream_->Read(destination, static_cast<uint32_t>(count)));
}

int32_t FileHandle::Write(const void* source, int32_t count)
{
    if (!open_ || !stream_ || count <= 0) return 0;
    return static_cast<int32_t>(stream_->Write(source, static_cast<uint32_t>(count)));
}

}  // namespace gml
