// SPDX-License-Identifier: MIT
// The civil-time layer's answers for one zone file, for a script to hold
// against another reader of the zone database.  Reads lines from standard
// input and answers each with one line:
//   s T            -> offset daylight abbreviation   (state at moment T)
//   l Y M D S      -> count at0 at1 offset0 offset1  (local_moments)
//   c T0 T1        -> at before after ... ;          (changes in [T0, T1):
//                     at, offsets and daylight flags, then ";")
// Moments are seconds of the Unix epoch, offsets seconds east.
#include <cinttypes>
#include <cstdio>

#include "civil/zone.h"
#include "civil/zone_file.h"

static void print_change(const ZoneChange &c, void *)
{
	std::printf("%" PRId64 " %d %d %d %d ", c.at, (int)c.before.offset,
	    c.before.daylight ? 1 : 0, (int)c.after.offset, c.after.daylight ? 1 : 0);
}

int main(int argc, char **argv)
{
	if (argc != 2) {
		std::fprintf(stderr, "usage: civil_probe ZONE_FILE\n");
		return 2;
	}
	Tzif zone;
	FileFault fault;
	TzifFault t = read_zone_file(argv[1], zone, fault);
	if (t != tzif_whole) {
		std::fprintf(stderr, "civil_probe: %s: %s\n", argv[1],
		    fault != file_opened ? file_kind(fault) : tzif_fault_text(t));
		return 1;
	}
	char line[256];
	while (std::fgets(line, sizeof line, stdin) != nullptr) {
		int64_t a, b, y;
		int m, d, s;
		if (std::sscanf(line, "s %" SCNd64, &a) == 1) {
			ZoneState z = zone_state_at(zone, a);
			std::printf("%d %d %s\n", (int)z.offset, z.daylight ? 1 : 0, z.name);
		} else if (std::sscanf(line, "l %" SCNd64 " %d %d %d", &y, &m, &d, &s) == 4) {
			LocalMoments l = local_moments(zone, CivilDate{y, m, d}, s);
			std::printf("%d %" PRId64 " %" PRId64 " %d %d\n", (int)l.count, l.at[0],
			    l.at[1], (int)l.offset[0], (int)l.offset[1]);
		} else if (std::sscanf(line, "c %" SCNd64 " %" SCNd64, &a, &b) == 2) {
			zone_changes(zone, a, b, print_change, nullptr);
			std::printf(";\n");
		} else {
			std::fprintf(stderr, "civil_probe: not a query: %s", line);
			return 2;
		}
	}
	return 0;
}
