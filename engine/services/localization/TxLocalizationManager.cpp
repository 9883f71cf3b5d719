/*
 * Reads language tables from a stream and looks texts up in them. Load appends the tables to
 * tables_, maps each language code to a position there and indexes the texts of the first table as
 * keys. A lookup turns a key into a text index and reads that index in the chosen table, so the
 * tables must list their texts in the same order. A language number is a position in tables_, not
 * the table's own id. No lock is taken here.
 */
#include "engine/services/localization/TxLocalizationManager.h"

#include "engine/files/TxStreamByteSource.h"
#include "platform/ByteCursor.h"

#include <cstring>
#include <limits>

namespace {

// The bytes of the name up to its first NUL.
TxString NameUpToNul(const std::vector<char>& bytes)
{
    // The bytes e, n, 0, 0 give a length of 2; without a NUL the whole field is the name.
    const void* nul = bytes.empty() ? nullptr : std::memchr(bytes.data(), '\0', bytes.size());
    size_t length = nul != nullptr ? static_cast<size_t>(static_cast<const char*>(nul) - bytes.data()) : bytes.size();
    return TxString(bytes.data(), static_cast<int32_t>(length));
}

}  // namespace

TxLocalizationManager::TxLocalizationManager() = default;

TxLocalizationManager::~TxLocalizationManager()
{
    for (TxPointer<TxLanguageTable>& table : tables_) table.Release();
    tables_.clear();
    keys_.clear();
    languages_.clear();
}

bool TxLocalizationManager::Load(TxPointer<TxStream> stream)
{
    if (!stream) return false;
    if (!stream->WaitUntilReady()) return false;
    TxStreamByteSource source(*stream);
    platform::ByteReader reader(source);
    const int32_t languageCount = reader.ReadI32();
    bool ok = !reader.Failed();

    // The records are read into a list of their own first and only joined
    // to the manager once the whole file has proved sound.
    std::vector<TxPointer<TxLanguageTable>> loaded;
    // A count of zero or less skips the loop, and the load then succeeds without adding a table.
    for (int32_t i = 0; ok && i < languageCount; ++i) {
        const int32_t id = reader.ReadI32();
        const uint32_t nameLength = reader.ReadU32();
        // Engine strings carry int32 lengths.
        if (reader.Failed() || !reader.Has(nameLength) ||
            nameLength > static_cast<uint32_t>(std::numeric_limits<int32_t>::max())) {
            ok = false;
            break;
        }
        // The length was checked against the stream beforehand, so a corrupt one cannot cause a
        // huge allocation.
        std::vector<char> name(nameLength);
        reader.ReadBytes(name.data(), nameLength);
        const int32_t code = reader.ReadI32();
        if (reader.Failed()) {
            ok = false;
            break;
        }
        // The table reads on from the same reader and leaves it just past its own block, where the
        // next record begins.
        TxPointer<TxLanguageTable> table(new TxLanguageTable(id, NameUpToNul(name), code));
        if (!table || !table->Load(reader)) {
            ok = false;
            break;
        }
        loaded.push_back(table);
    }
    stream.Release();
    if (!ok) return false;

    // The size before the push is the position the table is about to get. A second Load adds
    // behind the tables already there, so existing language numbers stay valid.
    for (TxPointer<TxLanguageTable>& table : loaded) {
        // An earlier table serving the same code keeps it.
        languages_.emplace(table->GetCode(), static_cast<int32_t>(tables_.size()));
        tables_.push_back(table);
    }
    if (tables_.empty()) return true;
    // First-table texts Play, Quit, Play give Play 0 and Quit 1; looking up Quit in language 1
    // then reads text 1 of tables_[1].
    const TxLanguageTable& keyTable = *tables_[0];
    for (uint32_t i = 0; i < keyTable.GetCount(); ++i) {
        TxStringView key = keyTable.GetText(i);
        // A text that occurs twice keeps its first index.
        if (keys_.find(key) == keys_.end()) keys_.emplace(TxString(key), static_cast<int32_t>(i));
    }
    return true;
}

int32_t TxLocalizationManager::ResolveTable(int32_t language) const
{
    // Any negative number stands for the current language, which has to pass the same range test.
    if (language < 0) language = currentLanguage_;
    if (language < 0 || static_cast<size_t>(language) >= tables_.size()) return -1;
    return language;
}

TxPointer<TxLanguageTable> TxLocalizationManager::GetLanguageTable(int32_t language) const
{
    int32_t index = ResolveTable(language);
    return index >= 0 ? tables_[static_cast<size_t>(index)] : TxPointer<TxLanguageTable>();
}

int32_t TxLocalizationManager::FindLanguage(int32_t code) const
{
    // The answer can be passed on as a language number. Its -1 for an unknown code then selects
    // the current language in lookups and the default in SetLanguage.
    auto found = languages_.find(code);
    if (found == languages_.end()) return -1;
    if (found->second < 0 || static_cast<size_t>(found->second) >= tables_.size()) return -1;
    return found->second;
}

TxStringView TxLocalizationManager::GetText(TxStringView key, int32_t language) const
{
    auto found = keys_.find(key);
    // An unknown key falls back to index 0, so the caller gets the language's first text, not an
    // empty view.
    int32_t index = found != keys_.end() ? found->second : 0;
    return GetTextByIndex(index, language);
}

TxStringView TxLocalizationManager::GetTextByIndex(int32_t index, int32_t language) const
{
    int32_t table = ResolveTable(language);
    // A negative index is stopped before the unsigned cast; one past the end is answered with an
    // empty view by the table.
    if (table < 0 || index < 0) return TxStringView();
    return tables_[static_cast<size_t>(table)]->GetText(static_cast<uint32_t>(index));
}

int32_t TxLocalizationManager::SetLanguage(int32_t language)
{
    if (language < 0) language = defaultLanguage_;
    // Stored without a range test: ResolveTable checks it at each lookup, so a language can be
    // chosen before its table is loaded.
    currentLanguage_ = language;
    return currentLanguage_;
}
