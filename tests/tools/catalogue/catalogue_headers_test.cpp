// The generated catalogue headers against the catalogue files they come
// from: every name (aliases included) gives the id its record holds, every
// record is listed once, records without a name get <kind>_<index>, and the
// object parents match; and every row of the table of numbered variable
// names (object, name, id) reaches its id through the names the code of that
// object uses. The JSON is read here with a reader of its own, so a fault in
// the generator cannot hide behind the same code on both sides.
#include "catalogue/CatalogueNames.h"
#include "catalogue/ObjectVariables.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <cstdlib>
#include <fstream>
#include <iterator>
#include <map>
#include <memory>
#include <set>
#include <sstream>
#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

namespace {

using namespace qwv2::catalogue;

// The ids are usable in constant expressions and aliases give the same id.
static_assert(ToIndex(ObjectId::objPlayerParent) == 36);
static_assert(ToIndex(ObjectId::objPlayerGunner) == ToIndex(ObjectId::objPlayableI));
static_assert(IsObjectCatalogued(ToIndex(ObjectId::objEnemyParent)));
// The count is the first index past the valid range, so the lookup has to answer false there. As a
// constant expression, a read outside an array would not even compile.
static_assert(!IsObjectCatalogued(kObjectIdCount));
static_assert(ToIndex(GlobalSlot::hard_mode) == 936);
static_assert(GlobalSlot::view_turn_mode == GlobalSlot::hard_mode);
static_assert(GlobalSlot::shake == GlobalSlot::screen_shake);
static_assert(ToIndex(VariableId::x) == 41);
// The level controller's flash_level is its screen flash, not the flash
// level of the backdrops that the name holds for everywhere else.
static_assert(object_variables::objGameController::flash_level == VariableId::screen_flash);
static_assert(object_variables::objGameController::flash_level != VariableId::flash_level);

// ---------------------------------------------------------------- JSON

struct JsonMember;

// One struct stands for every kind of value: `type` says which of the other fields holds the
// content, and the rest keep their defaults. A value owns its whole subtree, so copying it copies
// everything below it.
struct Json {
    enum class Type { Null, Bool, Number, String, Array, Object } type = Type::Null;
    bool boolean = false;
    long long number = 0;
    std::string text;
    std::vector<Json> items;
    // An object's members in file order (a struct of its own: a pair of a
    // type not yet complete does not compile with every standard library).
    std::vector<JsonMember> members;

    // Only declared here, because the body reads the fields of JsonMember, which is not complete
    // until after this struct.
    const Json* Find(const std::string& key) const;
};

struct JsonMember {
    std::string name;
    Json value;
};

// Returns the first member with that name, or null when there is none, which includes a value that
// is not an object. The pointer leads into this value, so the value must outlive it; `Find` on a
// temporary would leave it dangling.
const Json* Json::Find(const std::string& key) const
{
    for (const JsonMember& member : members)
        if (member.name == key) return &member.value;
    return nullptr;
}

// Reads the subset of JSON the catalogue uses: objects, arrays, strings with
// simple escapes, whole numbers, true, false and null.
class JsonReader {
public:
    explicit JsonReader(std::string text) : text_(std::move(text)) {}

    // Parses one value and insists that nothing but whitespace follows it. The result owns its
    // strings, so it stays valid after the reader is gone. Meant to be called once, since `pos_`
    // is not reset.
    Json Read()
    {
        Json value = Value();
        Space();
        if (pos_ != text_.size()) Fail("trailing text");
        return value;
    }

private:
    // Records the test failure with the offset, then throws to leave the recursion from whatever
    // depth it has reached. Because it never returns, callers can go on without a check or a
    // return value of their own.
    [[noreturn]] void Fail(const std::string& what)
    {
        ADD_FAILURE() << "JSON: " << what << " at offset " << pos_;
        throw std::runtime_error(what);
    }

    void Space()
    {
        while (pos_ < text_.size() && std::isspace(static_cast<unsigned char>(text_[pos_]))) ++pos_;
    }

    // Skips whitespace before looking, and leaves it skipped even when the character does not
    // match. That is what allows spaces and newlines around brackets, commas and colons.
    bool Take(char c)
    {
        Space();
        if (pos_ < text_.size() && text_[pos_] == c) {
            ++pos_;
            return true;
        }
        return false;
    }

    void Expect(char c)
    {
        if (!Take(c)) Fail(std::string("expected '") + c + "'");
    }

    // Matches at `pos_` exactly, without skipping whitespace, and moves on only after a match. It
    // checks a prefix, not a whole word: of `trueish` it takes `true`, and the rest is rejected by
    // whoever reads next.
    bool Word(const char* word)
    {
        std::string w(word);
        if (text_.compare(pos_, w.size(), w) != 0) return false;
        pos_ += w.size();
        return true;
    }

    // Reads a quoted string for keys and values alike and returns it with the escapes resolved.
    // The opening quote must still be unread when this is called.
    std::string String()
    {
        Expect('"');
        std::string out;
        while (pos_ < text_.size() && text_[pos_] != '"') {
            char c = text_[pos_++];
            if (c == '\\') {
                if (pos_ >= text_.size()) Fail("cut escape");
                char e = text_[pos_++];
                switch (e) {
                case 'n':
                    out += '\n';
                    break;
                case 't':
                    out += '\t';
                    break;
                case '"':
                case '\\':
                case '/':
                    out += e;
                    break;
                default:
                    Fail("unsupported escape");
                }
            } else {
                out += c;
            }
        }
        // The loop ends at the closing quote or at the end of the text; in the second case this
        // reports the unterminated string.
        Expect('"');
        return out;
    }

    // Picks the kind of value from its first character and calls itself for nested values.
    // Brackets are consumed here, while a quote is left in place because String() expects it.
    Json Value()
    {
        Space();
        Json v;
        if (pos_ >= text_.size()) Fail("cut value");
        char c = text_[pos_];
        if (c == '{') {
            v.type = Json::Type::Object;
            ++pos_;
            // An empty object has to be caught before the loop, which demands a key at once. For
            // the same reason a trailing comma, as in `{"a": 1,}`, is an error: after the comma a
            // quote is expected and `}` is found.
            if (Take('}')) return v;
            do {
                Space();
                std::string key = String();
                Expect(':');
                v.members.push_back({key, Value()});
            } while (Take(','));
            Expect('}');
        } else if (c == '[') {
            v.type = Json::Type::Array;
            ++pos_;
            if (Take(']')) return v;
            // As with objects, every comma must be followed by another value, so `[1,]` fails on
            // the `]`.
            do v.items.push_back(Value());
            while (Take(','));
            Expect(']');
        } else if (c == '"') {
            v.type = Json::Type::String;
            v.text = String();
        } else if (Word("true")) {
            v.type = Json::Type::Bool;
            v.boolean = true;
        } else if (Word("false")) {
            // `boolean` is already false by default, just as `type` is already Null for the `null`
            // branch below.
            v.type = Json::Type::Bool;
        } else if (Word("null")) {
        } else if (c == '-' || std::isdigit(static_cast<unsigned char>(c))) {
            const char* start = text_.c_str() + pos_;
            char* end = nullptr;
            // `end` shows how much was read: for `-2, true` the number is -2 and `pos_` moves on
            // by two, to the comma. A lone `-` leaves `end` at `start` and is rejected. Of `1.5`
            // only the 1 is taken, and the caller then fails on the point.
            v.number = std::strtoll(start, &end, 10);
            if (end == start) Fail("bad number");
            pos_ += static_cast<std::size_t>(end - start);
            v.type = Json::Type::Number;
        } else {
            Fail("unexpected character");
        }
        return v;
    }

    std::string text_;
    // Offset of the next unread character; it only moves forward and never passes the size of the
    // text.
    std::size_t pos_ = 0;
};

Json ReadSourceFile(const std::string& path)
{
    // The path is relative to the source tree named by RK_SOURCE_DIR, so the tree must be present
    // when the tests run. If the file cannot be opened, the check below names it, and the empty
    // text then makes Read() fail with "cut value" and throw.
    std::ifstream in(std::string(RK_SOURCE_DIR) + "/" + path);
    EXPECT_TRUE(in) << path;
    std::stringstream buffer;
    buffer << in.rdbuf();
    return JsonReader(buffer.str()).Read();
}

Json ReadCatalogueFile(const std::string& file) { return ReadSourceFile("tools/content/catalogue/" + file); }

TEST(CatalogueJsonReader, ReadsWhatTheCatalogueUses)
{
    Json v = JsonReader(R"({"a": [1, -2, true, false, null], "b": "x\"y"})").Read();
    ASSERT_EQ(v.type, Json::Type::Object);
    ASSERT_EQ(v.Find("a")->items.size(), 5u);
    EXPECT_EQ(v.Find("a")->items[1].number, -2);
    EXPECT_TRUE(v.Find("a")->items[2].boolean);
    EXPECT_EQ(v.Find("b")->text, "x\"y");
}

// ---------------------------------------------------------------- checks

// What one kind's file says: every name (aliases included) with its index,
// and the sorted indexes of its records.
struct KindFacts {
    std::map<std::string, long long> names;
    // A vector keeps repeated indexes, so two records sharing one show up when the lists are
    // compared.
    std::vector<int> indexes;
};

// Builds the expected side of the comparison from the parsed file alone. Each record must have an
// `index`; without a `records` member the failure is recorded and the facts stay empty.
KindFacts Facts(const Json& file, const std::string& unnamedPrefix)
{
    KindFacts facts;
    const Json* records = file.Find("records");
    EXPECT_NE(records, nullptr);
    if (!records) return facts;
    // C++ keywords are spelled with a trailing underscore in the headers.
    static const std::set<std::string> keywords = {
        "alignas",     "alignof",   "and",        "and_eq",    "asm",      "auto",         "bitand",
        "bitor",       "bool",      "break",      "case",      "catch",    "char",         "char8_t",
        "char16_t",    "char32_t",  "class",      "compl",     "concept",  "const",        "consteval",
        "constexpr",   "constinit", "const_cast", "continue",  "co_await", "co_return",    "co_yield",
        "decltype",    "default",   "delete",     "do",        "double",   "dynamic_cast", "else",
        "enum",        "explicit",  "export",     "extern",    "false",    "float",        "for",
        "friend",      "goto",      "if",         "inline",    "int",      "long",         "mutable",
        "namespace",   "new",       "noexcept",   "not",       "not_eq",   "nullptr",      "operator",
        "or",          "or_eq",     "private",    "protected", "public",   "register",     "reinterpret_cast",
        "requires",    "return",    "short",      "signed",    "sizeof",   "static",       "static_assert",
        "static_cast", "struct",    "switch",     "template",  "this",     "thread_local", "throw",
        "true",        "try",       "typedef",    "typeid",    "typename", "union",        "unsigned",
        "using",       "virtual",   "void",       "volatile",  "wchar_t",  "while",        "xor",
        "xor_eq",      "final",     "override",   "import",    "module"};
    // Applied to names and aliases alike: a record named `delete` is expected as `delete_`.
    auto spelled = [&](const std::string& n) { return keywords.count(n) ? n + "_" : n; };
    for (const Json& r : records->items) {
        long long index = r.Find("index")->number;
        facts.indexes.push_back(static_cast<int>(index));
        const Json* name = r.Find("name");
        // A missing name and a null name both lead to the fallback, where index 12 with the prefix
        // `sprite` becomes `sprite_12`. Aliases are read only for records that have a name.
        if (name && name->type == Json::Type::String) {
            facts.names[spelled(name->text)] = index;
            if (const Json* aliases = r.Find("aliases"))
                for (const Json& a : aliases->items) facts.names[spelled(a.text)] = index;
        } else {
            facts.names[unnamedPrefix + "_" + std::to_string(index)] = index;
        }
    }
    // The records may stand in the file in any order, while the generated list is compared as it
    // is, so that list has to be ascending.
    std::sort(facts.indexes.begin(), facts.indexes.end());
    return facts;
}

// Only `Id` is given by the caller; the types of the two tables are deduced. Comparing whole maps
// finds missing names, extra names and wrong ids in a single check.
template <typename Id, typename Names, typename List>
void ExpectKindAgrees(const std::string& file, const std::string& prefix, const Names& names, const List& list)
{
    SCOPED_TRACE(file);
    KindFacts facts = Facts(ReadCatalogueFile(file), prefix);
    std::map<std::string, long long> generated;
    for (const auto& entry : names) {
        // `emplace` refuses a key that is already there, which exposes a name generated twice;
        // plain assignment would hide it.
        EXPECT_TRUE(generated.emplace(entry.name, static_cast<int>(entry.id)).second) << entry.name << " twice";
    }
    EXPECT_EQ(generated, facts.names);
    std::vector<int> listed;
    for (Id id : list) listed.push_back(static_cast<int>(id));
    EXPECT_EQ(listed, facts.indexes);
}

TEST(CatalogueHeaders, EveryKindAgreesWithItsFile)
{
    ExpectKindAgrees<ObjectId>("objects.json", "object", kObjectIdNames, kObjectIdList);
    ExpectKindAgrees<SpriteId>("sprites.json", "sprite", kSpriteIdNames, kSpriteIdList);
    ExpectKindAgrees<BackgroundId>("backgrounds.json", "background", kBackgroundIdNames, kBackgroundIdList);
    ExpectKindAgrees<SoundId>("sounds.json", "sound", kSoundIdNames, kSoundIdList);
    ExpectKindAgrees<FontId>("fonts.json", "font", kFontIdNames, kFontIdList);
    ExpectKindAgrees<RoomId>("rooms.json", "room", kRoomIdNames, kRoomIdList);
    ExpectKindAgrees<PathId>("paths.json", "path", kPathIdNames, kPathIdList);
    ExpectKindAgrees<GlobalSlot>("globals.json", "global", kGlobalSlotNames, kGlobalSlotList);
    ExpectKindAgrees<VariableId>("instance_variables.json", "variable", kVariableIdNames, kVariableIdList);
}

TEST(CatalogueHeaders, ObjectParentsAndCountsAgree)
{
    Json objects = ReadCatalogueFile("objects.json");
    EXPECT_EQ(objects.Find("count")->number, kObjectIdCount);
    // Records without a `parent` member are left out, so a generated entry for such an object
    // makes the maps differ.
    std::map<int, int> expected;
    for (const Json& r : objects.Find("records")->items)
        if (const Json* parent = r.Find("parent"))
            expected[static_cast<int>(r.Find("index")->number)] = static_cast<int>(parent->number);
    std::map<int, int> generated;
    for (const ObjectParent& p : kObjectParents) generated[ToIndex(p.object)] = ToIndex(p.parent);
    EXPECT_EQ(generated, expected);
    for (const ObjectParent& p : kObjectParents) {
        EXPECT_TRUE(IsObjectCatalogued(ToIndex(p.object)));
        // A parent of -1 is accepted as the end of a chain; any other parent must itself be a
        // catalogued object.
        EXPECT_TRUE(ToIndex(p.parent) == -1 || IsObjectCatalogued(ToIndex(p.parent))) << ToIndex(p.object);
    }
}

TEST(CatalogueHeaders, ConstantRangesLieWithinTheCounts)
{
    // The range tables differ in length, so each is held as a begin and end pointer to fit one
    // array of cases.
    struct Case {
        const char* file;
        int count;
        const IndexRange* begin;
        const IndexRange* end;
    };
    const Case cases[] = {
        {"objects.json", kObjectIdCount, std::begin(kObjectIdConstants), std::end(kObjectIdConstants)},
        {"sprites.json", kSpriteIdCount, std::begin(kSpriteIdConstants), std::end(kSpriteIdConstants)},
        {"backgrounds.json", kBackgroundIdCount, std::begin(kBackgroundIdConstants), std::end(kBackgroundIdConstants)},
        {"sounds.json", kSoundIdCount, std::begin(kSoundIdConstants), std::end(kSoundIdConstants)},
        {"fonts.json", kFontIdCount, std::begin(kFontIdConstants), std::end(kFontIdConstants)},
        {"rooms.json", kRoomIdCount, std::begin(kRoomIdConstants), std::end(kRoomIdConstants)},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.file);
        Json file = ReadCatalogueFile(c.file);
        EXPECT_EQ(file.Find("count")->number, c.count);
        // Starting at -1 lets the first range begin at 0. Ranges include both ends and must ascend
        // without overlap: after 0 to 4, a range from 5 passes, but one from 4 fails because 4 is
        // not greater than `last`.
        int last = -1;
        for (const IndexRange* r = c.begin; r != c.end; ++r) {
            EXPECT_GT(r->first, last);
            EXPECT_LE(r->first, r->last);
            EXPECT_LT(r->last, c.count);
            last = r->last;
        }
    }
}

TEST(CatalogueHeaders, BuiltInVariablesKeepTheirIds)
{
    // Written out by hand on purpose of comparison: if file and headers were renumbered together
    // they would still agree with each other, but not with these numbers.
    const std::pair<VariableId, int> cases[] = {
        {VariableId::alarm, 0}, {VariableId::depth, 5}, {VariableId::sprite_index, 35},
        {VariableId::x, 41},    {VariableId::y, 44},    {VariableId::ystart, 46},
    };
    for (const auto& [id, index] : cases) EXPECT_EQ(ToIndex(id), index);
}

// ---------------------------------------------------------------- census

// The id that `name` reaches in the code of `object`: a name scoped to the
// object or to its nearest ancestor with one, else the catalogue's name.
int VariableReached(int object, const std::string& name)
{
    std::map<int, int> parents;
    for (const ObjectParent& p : kObjectParents) parents[ToIndex(p.object)] = ToIndex(p.parent);
    std::set<int> seen;
    // The walk ends at -1 or at an object already visited, so a cycle among the parents cannot
    // loop forever. All scoped names of a node are searched before moving up, which lets an
    // object's own name win over its ancestor's. For objGameController, `flash_level` gives the id
    // of `screen_flash` at the first node.
    for (int node = object; node >= 0 && seen.insert(node).second;) {
        for (const ObjectVariableName& scoped : kObjectVariableNames)
            if (ToIndex(scoped.object) == node && name == scoped.name) return ToIndex(scoped.id);
        auto up = parents.find(node);
        node = up == parents.end() ? -1 : up->second;
    }
    for (const auto& entry : kVariableIdNames)
        if (name == entry.name) return ToIndex(entry.id);
    // No catalogued variable has this id, so an unknown name shows up as a mismatch in the caller.
    return -1;
}

TEST(CatalogueHeaders, NumberedVariableNamesReachTheirIdsInTheirObjects)
{
    Json table = ReadSourceFile("tests/tools/catalogue/numbered_variables.json");
    const Json* rows = table.Find("rows");
    ASSERT_NE(rows, nullptr);
    // With no rows the loop below would check nothing and the test would pass.
    ASSERT_FALSE(rows->items.empty());
    for (const Json& row : rows->items) {
        // The fields are read by position as object, name and id, so the size is checked before
        // indexing. A malformed row ends the whole test, whereas a wrong id lets the remaining
        // rows run.
        ASSERT_EQ(row.items.size(), 3u);
        const int object = static_cast<int>(row.items[0].number);
        const std::string& name = row.items[1].text;
        const int id = static_cast<int>(row.items[2].number);
        SCOPED_TRACE("object " + std::to_string(object) + ", " + name + ", " + std::to_string(id));
        EXPECT_TRUE(IsObjectCatalogued(object));
        EXPECT_EQ(VariableReached(object, name), id);
    }
}

// The order is by object index first, then by name within an object. The comparison is strict, so
// the same name listed twice for one object fails as well.
TEST(CatalogueHeaders, ObjectScopedNamesAreSortedAndOfCataloguedIds)
{
    const ObjectVariableName* last = nullptr;
    for (const ObjectVariableName& scoped : kObjectVariableNames) {
        EXPECT_TRUE(IsObjectCatalogued(ToIndex(scoped.object))) << scoped.name;
        EXPECT_TRUE(IsVariableCatalogued(ToIndex(scoped.id))) << scoped.name;
        if (last != nullptr) {
            const bool ascending = ToIndex(last->object) < ToIndex(scoped.object) ||
                                   (last->object == scoped.object && std::string(last->name) < scoped.name);
            EXPECT_TRUE(ascending) << last->name << " before " << scoped.name;
        }
        // Points at the table's own element, not a copy, so it is still valid in the next round.
        last = &scoped;
    }
}

}  // namespace
