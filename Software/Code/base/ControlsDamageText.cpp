#include "Software/Code/base/ControlsDamageText.h"

#include <vector>

namespace {

enum class ListFate { kKept, kPartlyKept, kReset };

struct ListFates {
    std::vector<const char*> names[3];  // by fate: kept, kept in part, reset
};

ListFates fates_of(const QWV2ActionMap::BindingsKept& kept)
{
    struct List {
        const char* name;
        int32_t fromFile;
    };
    const List lists[] = {{"keys", kept.keys}, {"mouse buttons", kept.mouse}, {"pad controls", kept.pads}};
    ListFates fates;
    for (const List& list : lists) {
        ListFate fate = ListFate::kPartlyKept;
        if (list.fromFile >= QWV2ActionMap::kSlotCount) fate = ListFate::kKept;
        if (list.fromFile <= 0) fate = ListFate::kReset;
        fates.names[static_cast<int>(fate)].push_back(list.name);
    }
    return fates;
}

// "keys", "keys and mouse buttons", "keys, mouse buttons and pad controls".
std::string joined_names(const std::vector<const char*>& names)
{
    std::string text;
    for (size_t i = 0; i < names.size(); ++i) {
        if (i > 0) text += i + 1 == names.size() ? " and " : ", ";
        text += names[i];
    }
    return text;
}

// The clause of each fate that has lists, in the order kept, kept in part,
// reset: "its keys VERB kept", "its ... VERB kept in part", "its ... VERB
// reset to their defaults".
std::vector<std::string> fate_clauses(const ListFates& fates, const char* verb)
{
    static constexpr const char* kEnds[] = {" kept", " kept in part", " reset to their defaults"};
    std::vector<std::string> clauses;
    for (int fate = 0; fate < 3; ++fate)
        if (!fates.names[fate].empty())
            clauses.push_back("its " + joined_names(fates.names[fate]) + " " + verb + kEnds[fate]);
    return clauses;
}

bool nothing_kept(const QWV2ActionMap::BindingsKept& kept)
{
    return kept.keys <= 0 && kept.mouse <= 0 && kept.pads <= 0;
}

}  // namespace

std::string controls_damage_outcome(const QWV2ActionMap::BindingsKept& kept)
{
    if (nothing_kept(kept)) return "its defaults are used and it is written again";
    const std::vector<std::string> clauses = fate_clauses(fates_of(kept), "are");
    std::string text;
    for (const std::string& clause : clauses) text += clause + ", ";
    if (clauses.size() == 1) text.erase(text.size() - 2, 1);
    return text + "and it is written again";
}

std::string controls_damage_notice(const QWV2ActionMap::BindingsKept& kept)
{
    if (nothing_kept(kept)) return "The bindings were reset to their defaults.";
    std::string text;
    for (const std::string& clause : fate_clauses(fates_of(kept), "were")) {
        if (!text.empty()) text += "; ";
        text += clause;
    }
    text[0] = 'I';
    return text + ".";
}
