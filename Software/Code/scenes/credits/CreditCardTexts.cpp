/*
 * Keeps the text of the closing cards in constant arrays, one per card, and hands each out as a
 * span. The number of pages in an array sets how many pages its card goes through, so a page is
 * added or removed here alone.
 */
#include "Software/Code/scenes/credits/CreditCardTexts.h"

namespace qwv2::cards {

namespace {

// Adjacent literals join into one string, so the "#" at the end of the first one is what keeps the
// last name there apart from the next.
constexpr CreditPage kEnginePages[] = {
    {"powered by #Runekiln 2.0 and the Brasswing engine#by TALLOW LANTERN WORKS",
     "MIRA OSTERGAARD#PAVEL DRUMM#LISETTE ARKWRIGHT#TOMAS VELLACOURT#JUNE HALLORAN#"
     "ODIN PRESCOTT#CELIA MARDSEN#RUBEN OKAFOR#NELL STRAND"},
};

constexpr CreditPage kAuthorsPages[] = {
    {"a game by#HALF PAST HOLLOW", "sound effects by#GRETA VANTHORNE"},
    {"artwork by#SILAS EVERDENE", "tools by#BRAM KITTRIDGE"},
};

// The first two pages repeat their heading because this card leaves the heading lit between them
// and changes only the names.
constexpr CreditPage kPublisherPages[] = {
    {"published by#Larkspur Interactive",
     "ANNIKA ROSSBERG#DEVIN MALLORY#FELIX HARTGROVE#IMOGEN TALBERT#CASPER WENDT#HOLLIS VRAY"},
    {"published by#Larkspur Interactive", "ROWAN ABERNATHY#SAOIRSE KELLAND#TOBIAS FENN#and#MARGIT SOLBERG"},
    {"BRIGHTWATER LOCALISATION", "ELOISE PARMENTER#HUGO DELACRE"},
    {"NORTHGATE TESTING", "AMARA QUILLON#BENNETT SHAW#CORA LINDQVIST"},
    {"KESTREL PORTING", "DARIUS MOLLENKAMP"},
};

// The heading stays lit from page to page on this card, so the same text on each page makes it
// appear to stand still.
constexpr CreditPage kMusicPages[] = {
    {"music by", "SIGNAL HARBOUR#VELVET STATIC#NIGHT PARADE#CORAL ENGINE#GLASS ARCADE#LOW TIDE CLUB"},
    {"music by", "PALE CIRCUIT#MOTEL NEON#SUNSET RELAY#HOLLOW CITIES#DRIFT COMMITTEE#CHROME ORCHARD"},
    {"music by", "SALT AND VAPOUR#MIDNIGHT FERRY#ECHO LAGOON#STATIC BLOOM#PARALLEL HARBOR#IRON MARIGOLD"},
    {"music by", "BLUE HOUR GANG#QUIET RIOT CLUB#TAPE WEAVER#SOFT MACHINE AGE#NEON SAINTS#LATE SHIFT"},
    {"music by", "OPAL RADIO#CINDER VALLEY#MIRROR COAST#DUSK PATROL#SILVER FOUNDRY#AFTERGLOW UNION"},
};

// The heading's alpha carries over to the second page, whose heading therefore shows at full
// strength from its first frame.
constexpr CreditPage kExtraPages[] = {
    {"", "LENA FAIRCLOTH#OSCAR MEERHOLZ#PIA DANNEVIG#QUENTIN ROUX#SABINE ORTEGA#TEODOR VASKO#UMA LINDGREN"},
    {"FERNLIGHT STUDIOS",
     "VERA HOLMGREN#WALTER KINCAID#XAVIER DUMONT#YARA BELLWOOD#ZANE CORRIGAN#ADA PELLSWORTH#BORIS NYLUND"},
};

constexpr CreditPage kThanksPages[] = {
    {"special thanks to",
     "ASTRID MALMBERG#CONRAD EASTLEY#DELPHINE MARCHAND#EMERY TOLLIVER#FIONA GALLAGHER#GIDEON ASHWORTH#HANNA ROSEN"},
    {"special thanks to", "IGOR BRANDT#JOSEPHINE KAYE#KONRAD LILLE#LUCIA VENTURA#and#ALL THE CREW"},
};

}  // namespace

// The spans point at arrays with static storage, so callers may keep them without copying.
std::span<const CreditPage> engine_card_pages() { return kEnginePages; }
std::span<const CreditPage> authors_card_pages() { return kAuthorsPages; }
std::span<const CreditPage> publisher_card_pages() { return kPublisherPages; }
std::span<const CreditPage> music_card_pages() { return kMusicPages; }
std::span<const CreditPage> extra_card_pages() { return kExtraPages; }
std::span<const CreditPage> thanks_card_pages() { return kThanksPages; }

}  // namespace qwv2::cards
