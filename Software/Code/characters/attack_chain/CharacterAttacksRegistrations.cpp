// The character attack scripts' tables: the scripts are called by the
// attack chain and the characters' step events; they register no handlers
// of their own.
#include "Software/Code/base/Registration.h"

namespace qwv2 {

SubsystemTables attack_chain_characters_registrations() { return {.name = "attack_chain_characters"}; }

}  // namespace qwv2
