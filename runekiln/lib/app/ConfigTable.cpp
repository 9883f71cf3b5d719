#include "runekiln/lib/app/ConfigTable.h"


#include "engine/files/TxFile.h"
#include "platform/LittleEndian.h"

namespace gml {

namespace {

constexpr char kTablePrefix[] = "archive:GL/";

}  // namespace

bool ParseConfigTable(const uint8_t* bytes, size_t size, RuntimeConfig& config)
{
    if (!bytes || size < static_cast<size_t>(kConfigTableBytes)) return false;
    uint32_t values[kConfigValueCount];
    for (int32_t i = 0; i < kConfigValueCount; ++i) {
        values[i] = platform::LoadLe32(bytes + 4 * i);
        if (values[i] > kConfigCountLimit) return false;
    }
    for (int32_t i = 0; i < kConfigValueCount; ++i) config.values[i] = values[i];
    config.globalCount = static_cast<int32_t>(values[kConfigGlobalCount]) + kConfigCountExtra;
    config.variableCount = static_cast<int32_t>(values[kConfigVariableCount]) + kConfigCountExtra;
    return true;
}

bool ReadConfig(const TxString& fileName)
{
    TxString path = TxString::Concat(TxStringView(kTablePrefix), fileName);
    TxPointer<TxFile> file = TxFile::Open(path, kTxFileRead, true);
    if (!file || file->IsFailed() || !file->IsReady()) return false;
    uint64_t size = file->GetSize();
    if (size < static_cast<uint64_t>(kConfigTableBytes)) return false;
    uint8_t bytes[kConfigTableBytes];
    uint32_t got = file->Read(bytes, sizeof bytes);
    file->Close();
    if (got != sizeof bytes) return false;
    return ParseConfigTable(bytes, got, runtime_config());
}

}  // namespace gml
