/*
 * Turns a stored table of counts into the runtime configuration: ReadConfig opens the archive
 * file, ReadConfigFrom reads one fixed-size block from it, and ParseConfigTable checks the counts
 * and stores them.
 */
#include "runekiln/lib/app/ConfigTable.h"

#include "platform/ByteCursor.h"
#include "runekiln/lib/resources/BinaryFileReader.h"

namespace gml {

namespace {

constexpr char kTablePrefix[] = "archive:GL/";

}  // namespace

bool ParseConfigTable(const uint8_t* bytes, size_t size, RuntimeConfig& config)
{
    platform::ByteReader in(bytes, size);
    uint32_t values[kConfigValueCount];
    for (uint32_t& value : values) value = in.ReadU32();
    if (in.Failed()) return false;
    for (int32_t i = 0; i < kConfigValueCount; ++i)
        if (values[i] > ConfigStoredLimit(i)) return false;
    // Copies only after every count has passed, so a table refused at a late field leaves no mix
    // of old and new counts.
    for (int32_t i = 0; i < kConfigValueCount; ++i) config.values[i] = values[i];
    // values keeps the stored numbers; only these two fields carry the extra. The largest
    // accepted, 65485, becomes 65535.
    config.globalCount = static_cast<int32_t>(values[kConfigGlobalCount]) + kConfigCountExtra;
    config.variableCount = static_cast<int32_t>(values[kConfigVariableCount]) + kConfigCountExtra;
    return true;
}

bool ReadConfigFrom(BinaryFileReader& file, RuntimeConfig& config)
{
    if (!file.IsOpen()) return false;
    platform::ByteReader in(file);
    uint8_t bytes[kConfigTableBytes];
    const bool whole = in.ReadBytes(bytes, sizeof bytes);
    // Closed before the result is looked at, so a short read does not leave the reader open.
    file.Close();
    return whole && ParseConfigTable(bytes, sizeof bytes, config);
}

bool ReadConfig(const TxString& fileName)
{
    // Read through the binary file reader like every table of the archive.
    BinaryFileReader file;
    file.Open(TxString::Concat(TxStringView(kTablePrefix), fileName));
    return ReadConfigFrom(file, runtime_config());
}

}  // namespace gml
