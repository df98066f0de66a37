// SPDX-License-Identifier: MIT
// A zone file read from a path into a zone value.
#ifndef DAYARC_CIVIL_ZONE_FILE_H
#define DAYARC_CIVIL_ZONE_FILE_H

#include "civil/tzif.h"
#include "run/safe_file.h"

// The most bytes of a zone file read: a file of the most a Tzif holds
// (both blocks, every type, character and leap second) is under 20 KiB;
// the database's largest is under 4 KiB.  The buffer stands on the stack,
// whose pages the stack-clash probes touch: it is kept small.
inline constexpr long long zone_file_most_bytes = 20 * 1024;

// read_zone_file: the zone of a file.
//   Given:    path, the file's path; zone, to be filled; fault, set.
//   Returned: tzif_whole with zone filled; else the fault of its bytes
//             (tzif_too_large for a file of more than zone_file_most_bytes)
//             or, where the file is not opened or read, tzif_cut with fault
//             the reason (file_opened where it was opened).
//   Notes:    opened through open_regular, so that no FIFO or device holds
//             the read; the bytes stand in a buffer on the stack, of 4 KiB
//             for a file of the usual size, and a file that ends where
//             fstat says costs one open, one fstat, one read and a close.
TzifFault read_zone_file(const char *path, Tzif &zone, FileFault &fault);

#endif
