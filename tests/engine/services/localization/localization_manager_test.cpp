/*
 * Builds language files in memory, loads them through a stream and checks which texts the
 * localization manager then finds. Small helpers put a file together from the inside out: texts
 * make a table, a table goes into a record, and records make a file. A key is looked up in table
 * 0, and the index found there selects the text in the wanted language, where -1 stands for the
 * current one. Loading is all or nothing, so the damaged files must leave no language behind. The
 * last test loads a file written by the content tool.
 */
#include "engine/files/TxMemoryStream.h"
#include "engine/services/localization/TxLocalizationManager.h"

#include <gtest/gtest.h>

#include <cctype>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <unistd.h>
#include <vector>

namespace {

// Little-endian pieces of a "_localization.bin" file.
std::string U32(uint32_t value)
{
    // Writes the low byte first, whatever the byte order of the machine: 3 becomes 03 00 00 00.
    std::string out(4, '\0');
    for (int i = 0; i < 4; ++i) out[i] = static_cast<char>((value >> (8 * i)) & 0xFF);
    return out;
}

// Negative values keep their two's complement bits, so -4 is written as FC FF FF FF.
std::string I32(int32_t value) { return U32(static_cast<uint32_t>(value)); }

// A text table with the given raw offsets and block.
std::string RawTable(const std::vector<uint32_t>& offsets, const std::string& block)
{
    // The layout is the text count, one offset per text, the block size and the block. Nothing is
    // checked here, so tests can also build tables whose offsets do not fit the block.
    std::string out = U32(static_cast<uint32_t>(offsets.size()));
    for (uint32_t offset : offsets) out += U32(offset);
    return out + U32(static_cast<uint32_t>(block.size())) + block;
}

// A well-formed text table: each text followed by a zero byte.
std::string Table(const std::vector<std::string>& texts)
{
    std::vector<uint32_t> offsets;
    std::string block;
    for (const std::string& text : texts) {
        // The offset is taken before the text is added, so it marks where the text starts. For
        // "ab" and "c" the offsets are 0 and 3 and the block has 5 bytes.
        offsets.push_back(static_cast<uint32_t>(block.size()));
        block += text;
        block += '\0';
    }
    return RawTable(offsets, block);
}

std::string Record(int32_t id, const std::string& name, int32_t code, const std::string& table)
{
    // The name is stored with its length and no zero byte after it.
    return I32(id) + U32(static_cast<uint32_t>(name.size())) + name + I32(code) + table;
}

std::string File(const std::vector<std::string>& records)
{
    std::string out = I32(static_cast<int32_t>(records.size()));
    for (const std::string& record : records) out += record;
    return out;
}

// A stream over exactly these bytes (not copied, not owned), so a read past
// their end is caught by the address sanitizer.
TxPointer<TxStream> StreamOver(std::vector<uint8_t>& bytes)
{
    // The stream reads straight from the vector, which must therefore stay alive and unchanged
    // while the stream is in use.
    return TxPointer<TxStream>(new TxMemoryStream(bytes.data(), bytes.size(), false));
}

// Copies by the length of the view rather than up to a zero byte, so a wrong length shows in the
// comparison.
std::string Text(TxStringView view) { return std::string(view.Data(), static_cast<size_t>(view.Length())); }

class LocalizationTest : public ::testing::Test {
protected:
    bool Load(const std::string& file)
    {
        // Replaces the bytes of an earlier load. They stay in the fixture, so they outlive the
        // stream made over them.
        bytes_.assign(file.begin(), file.end());
        return manager_.Load(StreamOver(bytes_));
    }

    // Declared before the manager and so destroyed after it.
    std::vector<uint8_t> bytes_;
    TxLocalizationManager manager_;
};

// Two languages; the English table is the key table.
const std::string kTwoLanguages = File({
    Record(10, "English", 2, Table({"HELLO", "BYE", "HELLO", "BRASSWING_CROSS_SAVE"})),
    Record(11, "Deutsch", 5, Table({"Hallo", "Tschuess", "Hallo2", "Speichern"})),
});

TEST_F(LocalizationTest, TextsAreFoundByKeyAndIndexInTheCurrentOrAGivenLanguage)
{
    ASSERT_TRUE(Load(kTwoLanguages));
    ASSERT_EQ(manager_.GetLanguageCount(), 2u);
    // Before any SetLanguage call the current language is table 0, whose texts are the keys
    // themselves.
    EXPECT_EQ(Text(manager_.GetText("BYE", -1)), "BYE");
    // "BYE" is text 1 of the key table, so the answer is text 1 of table 1.
    EXPECT_EQ(Text(manager_.GetText("BYE", 1)), "Tschuess");
    EXPECT_EQ(Text(manager_.GetText("BRASSWING_CROSS_SAVE", 1)), "Speichern");
    // A key that occurs twice maps to its first index.
    EXPECT_EQ(Text(manager_.GetText("HELLO", 1)), "Hallo");
    // An unknown key gives text 0 of the language.
    EXPECT_EQ(Text(manager_.GetText("NOPE", 1)), "Hallo");
    EXPECT_EQ(manager_.SetLanguage(1), 1);
    // The second "HELLO" sits at index 2. Its translation can be reached by index but not by key,
    // as the key leads to index 0.
    EXPECT_EQ(Text(manager_.GetTextByIndex(2, -1)), "Hallo2");
    EXPECT_EQ(manager_.GetLanguageTable(-1).Get(), manager_.GetLanguageTable(1).Get());
    // A negative language selects the default language, table 0.
    EXPECT_EQ(manager_.SetLanguage(-1), 0);
    EXPECT_EQ(Text(manager_.GetTextByIndex(1, -1)), "BYE");

    TxPointer<TxLanguageTable> german = manager_.GetLanguageTable(1);
    ASSERT_TRUE(german);
    EXPECT_EQ(german->GetId(), 11);
    EXPECT_EQ(german->GetName(), "Deutsch");
    EXPECT_EQ(german->GetCode(), 5);
    EXPECT_EQ(german->GetCount(), 4u);
}

TEST_F(LocalizationTest, IndexesAndLanguagesOutsideTheTablesGiveEmptyResults)
{
    ASSERT_TRUE(Load(kTwoLanguages));
    // Each table has four texts and there are two languages, so index 4 and language 2 are the
    // first ones outside.
    EXPECT_TRUE(manager_.GetTextByIndex(4, 0).IsEmpty());
    EXPECT_TRUE(manager_.GetTextByIndex(-3, 0).IsEmpty());
    EXPECT_TRUE(manager_.GetTextByIndex(0, 2).IsEmpty());
    EXPECT_FALSE(manager_.GetLanguageTable(2));
    // Setting a language past the tables is kept, and looks up nothing.
    EXPECT_EQ(manager_.SetLanguage(7), 7);
    EXPECT_TRUE(manager_.GetText("BYE", -1).IsEmpty());
    EXPECT_FALSE(manager_.GetLanguageTable(-1));
}

TEST_F(LocalizationTest, ACodeOnTwoRecordsMapsToTheFirstTable)
{
    ASSERT_TRUE(Load(
        File({Record(0, "A", 2, Table({"k"})), Record(1, "B", 3, Table({"x"})), Record(2, "C", 2, Table({"y"}))})));
    // Tables 0 and 2 both carry code 2, and the lower index wins. The result is a table index, not
    // the record's id, and -1 means that no table has the code.
    EXPECT_EQ(manager_.FindLanguage(2), 0);
    EXPECT_EQ(manager_.FindLanguage(3), 1);
    EXPECT_EQ(manager_.FindLanguage(9), -1);
}

TEST_F(LocalizationTest, TheNameEndsAtItsFirstZeroByte)
{
    // The length 7 is given because the string constructor would otherwise stop at the zero byte.
    // All seven bytes are stored, and the reader must step over them to find the code that
    // follows.
    ASSERT_TRUE(Load(File({Record(0, std::string("Fr\0junk", 7), 3, Table({"k"}))})));
    EXPECT_EQ(manager_.GetLanguageTable(0)->GetName(), "Fr");
    EXPECT_EQ(manager_.FindLanguage(3), 0);
}

TEST_F(LocalizationTest, ABlockWithoutAFinalTerminatorLosesTheLastCharacter)
{
    // A text runs to the start of the next one, or to the block's end, less one byte for the
    // terminator. The first has 3 - 0 - 1 = 2 characters; the second has 5 - 3 - 1 = 1, so its "d"
    // is taken for the terminator.
    ASSERT_TRUE(Load(File({Record(0, "A", 2, RawTable({0, 3}, std::string("ab\0cd", 5)))})));
    EXPECT_EQ(Text(manager_.GetTextByIndex(0, 0)), "ab");
    EXPECT_EQ(Text(manager_.GetTextByIndex(1, 0)), "c");
}

TEST(LocalizationEmptyTest, AFileWithoutLanguagesLoadsNothingAndAnswersEmptyTexts)
{
    // A negative count is treated like zero. Load still succeeds, as a file without languages is
    // valid, unlike a file too short to hold the count.
    for (int32_t count : {0, -4}) {
        std::string file = I32(count);
        std::vector<uint8_t> bytes(file.begin(), file.end());
        TxLocalizationManager manager;
        EXPECT_TRUE(manager.Load(StreamOver(bytes)));
        EXPECT_EQ(manager.GetLanguageCount(), 0u);
        EXPECT_TRUE(manager.GetText("HELLO", -1).IsEmpty());
        EXPECT_FALSE(manager.GetLanguageTable(-1));
        EXPECT_EQ(manager.FindLanguage(0), -1);
    }
}

// Every shortened copy of a sound file is rejected as a whole.
TEST_F(LocalizationTest, EveryTruncationOfAFileLoadsNoTable)
{
    // Starts at an empty file and stops one byte short of the whole. Many of these lengths contain
    // a complete first record, yet the language count must still be 0.
    for (size_t length = 0; length < kTwoLanguages.size(); ++length) {
        TxLocalizationManager manager;
        std::vector<uint8_t> bytes(kTwoLanguages.begin(), kTwoLanguages.begin() + static_cast<std::ptrdiff_t>(length));
        EXPECT_FALSE(manager.Load(StreamOver(bytes))) << "length " << length;
        EXPECT_EQ(manager.GetLanguageCount(), 0u) << "length " << length;
        EXPECT_TRUE(manager.GetText("BYE", -1).IsEmpty());
    }
}

struct CorruptCase {
    const char* what;
    std::string file;
};

class CorruptFile : public ::testing::TestWithParam<CorruptCase> {};

TEST_P(CorruptFile, IsRejectedWithoutReadingOutsideIt)
{
    // The vector is exactly as long as the file, so the address sanitizer can notice a read beyond
    // it.
    std::vector<uint8_t> bytes(GetParam().file.begin(), GetParam().file.end());
    TxLocalizationManager manager;
    EXPECT_FALSE(manager.Load(StreamOver(bytes)));
    EXPECT_EQ(manager.GetLanguageCount(), 0u);
    // Code 2 belongs to the first record of these files, so finding it would mean that part of a
    // refused file was kept.
    EXPECT_EQ(manager.FindLanguage(2), -1);
    EXPECT_TRUE(manager.GetTextByIndex(0, 0).IsEmpty());
}

const std::string kGood = Record(0, "A", 2, Table({"k"}));

// Several values sit where careless arithmetic would go wrong. 0x40000000 offsets of 4 bytes make
// 0x100000000, which is 0 in 32 bits, and 0x80000000 is negative as an int32. Two texts at one
// offset would give the first a length of 0 - 0 - 1 = -1. An offset equal to the block size leaves
// no room even for a terminator.
INSTANTIATE_TEST_SUITE_P(
    Localization, CorruptFile,
    ::testing::Values(
        CorruptCase{"more records than present", File({kGood}).replace(0, 4, I32(3))},
        CorruptCase{"name longer than the file", I32(1) + I32(0) + U32(0xFFFFFFF0u) + "A"},
        CorruptCase{"text count beyond the file", File({Record(0, "A", 2, U32(0x40000000u) + U32(0))})},
        CorruptCase{"block size beyond the file", File({Record(0, "A", 2, U32(1) + U32(0) + U32(0x7FFFFFF0u) + "k")})},
        CorruptCase{"block size beyond int32", File({Record(0, "A", 2, U32(0) + U32(0x80000000u))})},
        CorruptCase{"offset past the block", File({Record(0, "A", 2, RawTable({0, 9}, std::string("a\0b\0", 4)))})},
        CorruptCase{"offset at the block's end", File({Record(0, "A", 2, RawTable({0, 2}, std::string("a\0", 2)))})},
        CorruptCase{"offsets going back", File({Record(0, "A", 2, RawTable({2, 0}, std::string("a\0b\0", 4)))})},
        CorruptCase{"two texts at one offset", File({Record(0, "A", 2, RawTable({0, 0}, std::string("a\0", 2)))})},
        CorruptCase{"a sound record before a broken one",
                    File({kGood, Record(1, "B", 3, RawTable({5}, std::string("b\0", 2)))})}),
    [](const ::testing::TestParamInfo<CorruptCase>& info) {
        // GoogleTest allows only letters, digits and underscores in these names, so "block size
        // beyond int32" becomes "block_size_beyond_int32".
        std::string name;
        for (const char* c = info.param.what; *c != '\0'; ++c)
            name += std::isalnum(static_cast<unsigned char>(*c)) ? *c : '_';
        return name;
    });

// A file written by the content tool loads text for text.
TEST(LocalizationToolTest, TablesWrittenByTheContentToolLoad)
{
    // A writable array, because mkdtemp puts the real folder name in place of the X characters.
    char folderPattern[] = "/tmp/rklocal.XXXXXX";
    ASSERT_NE(mkdtemp(folderPattern), nullptr);
    const std::filesystem::path folder(folderPattern);
    const std::string source = (folder / "languages.json").string();
    const std::string out = (folder / "_localization.bin").string();
    {
        std::ofstream json(source);
        json << R"([{"id": 0, "name": "English", "code": 2, "texts": ["PLAY", "QUIT", "PLAY", ""]},)"
             << R"( {"id": 4, "name": "Fran\u00e7ais", "code": 3, "texts": ["Jouer", "Quitter", "Rejouer", "vide"]}])";
    }
    std::string command = std::string(RK_PYTHON) + " " + RK_SOURCE_DIR + "/tools/content/localization.py --out '" +
                          out + "' '" + source + "'";
    ASSERT_EQ(std::system(command.c_str()), 0);
    std::ifstream in(out, std::ios::binary);
    std::vector<uint8_t> bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    // The bytes are in memory by now, and removing the folder here comes before the next ASSERT
    // lines, which could leave the test early.
    std::filesystem::remove_all(folder);

    TxLocalizationManager manager;
    ASSERT_TRUE(manager.Load(StreamOver(bytes)));
    ASSERT_EQ(manager.GetLanguageCount(), 2u);
    // The two bytes C3 A7 are the UTF-8 form of the escaped letter. The literal is split because
    // the "a" after \xA7 would otherwise be read as another hex digit.
    EXPECT_EQ(manager.GetLanguageTable(1)->GetName(),
              "Fran\xC3\xA7"
              "ais");
    EXPECT_EQ(manager.GetLanguageTable(1)->GetId(), 4);
    EXPECT_EQ(manager.FindLanguage(3), 1);
    EXPECT_EQ(Text(manager.GetText("QUIT", 1)), "Quitter");
    // "PLAY" occurs at 0 and 2, so the key gives "Jouer" and not "Rejouer".
    EXPECT_EQ(Text(manager.GetText("PLAY", 1)), "Jouer");
    // An empty text takes one zero byte in the block and keeps its index, so the other language
    // still has "vide" at 3.
    EXPECT_EQ(Text(manager.GetTextByIndex(3, 0)), "");
    EXPECT_EQ(Text(manager.GetTextByIndex(3, 1)), "vide");
}

}  // namespace
