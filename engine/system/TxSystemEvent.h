// The event of the system manager's channels: an empty record. Which channel
// an event arrives on is all it says.
#pragma once

struct TxSystemEvent {};
