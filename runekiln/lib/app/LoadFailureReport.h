// Says on standard error why the loading stopped: the content archive is
// missing or cannot be read, or the configuration table in it is (the line
// names the archive's place on the disk, so that the user knows where the
// program looked), or the game's event registrations name what the
// content's objects do not hold.
#pragma once

#include <span>

#include "engine/core/TxString.h"
#include "runekiln/lib/events/EventRegistry.h"

namespace gml {

// archivePath: the archive's path in the content mount ("content:…");
// table: the configuration table's name inside the archive.
void report_config_failure(const TxString& archivePath, const TxString& table);

// The line for a configuration table that the archive does not hold or
// that cannot be read, without looking at the archive mount.
void report_config_table_failure(const TxString& archivePath, const TxString& table);

// The line for an archive that is missing or cannot be read.
void report_archive_failure(const TxString& archivePath);

// One line per problem the event table build found in the game's
// registrations against the content's objects, naming object and event.
void report_event_table_problems(std::span<const EventTableProblem> problems, ObjectNamer objectName);

// The absolute disk path that a path of the content mount names; the path
// itself when the content mount is not a folder of the disk.
TxString content_disk_path(const TxString& path);

}  // namespace gml
