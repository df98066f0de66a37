// SPDX-License-Identifier: MIT
// A zone far from the place's meridian, most likely a sign written in the
// other convention.
#ifndef DAYARC_CLI_MERIDIAN_H
#define DAYARC_CLI_MERIDIAN_H

#include <cstdio>

#include "run/request.h"

// warn_far_zone: a warning when the place and the zone do not belong
// together.
//   Given:    settings, the run's; err, the error stream.
//   Returned: nothing; at most one warning on err, which says
//             how dayarc has read the values (north and west of Greenwich
//             positive) and the likely fix, in a form dayarc reads:
//             - a named zone that the zone database's tables (zone1970.tab,
//               then zone.tab) place: where the latitude lies more than 20
//               degrees from the zone's place and nearer it with its sign
//               turned round, or the longitude more than 14 degrees and
//               nearer it so, the value turned round in the user's own
//               digits ("-o 151.2093E"); a value written with a letter is
//               never turned.  Where -o is not given, the default
//               longitude against the zone's offset as below, with the
//               zone's place as the fix.  A name that is a link of the
//               database (a symbolic link, a line "L zone name" of
//               tzdata.zi, a hard link to a zone of zone1970.tab) takes
//               the place of the zone it links to, unless the tables give
//               the name a row of its own.
//             - a zone in hours more than an hour from the meridian round
//               the clock, or nearer it with a longitude written without a
//               letter: against the reference places whose zones keep its
//               offset on the date (at local noon) or have it as their
//               standard time then (the least of their offsets on the date
//               and half a year on), the rows of zone1970.tab and, where
//               none of them within 14 degrees keeps it, those of zone.tab
//               for the zones it names beside them; degrees on a
//               flat map (the root of the squares of the differences of
//               latitude and of longitude round the circle).  A place more
//               than 14 degrees from every one of them, that the longitude
//               (more than 7 degrees from Greenwich; never one written with
//               a letter), the zone or both with their signs turned round
//               bring within 12 degrees of one and at most half as far,
//               draws a warning that names each of these fixes, the
//               nearest first.  A whole zone of the meridian that the
//               places would tell so is replaced by their fix.  A
//               place within 14 degrees of one that keeps the zone draws
//               none of the meridian below either; a fix of that warning
//               that the places would tell as a slip is left out.
//             - a zone in hours (but as above), Toronto's (without -z), or
//               a named zone that the tables do not place: where the zone
//               lies more than 4 hours from the meridian (longitude / 15
//               hours) counted directly and more than 2 round the clock, the
//               longitude or the zone with its sign turned round where
//               either ends the fault, else the whole zone nearest the
//               meridian; never a zone in hours for a named zone.  Zones in
//               whole hours are written as integers, others as h:mm, and a
//               zone written UTC+h as UTC+h.  Real zones stay within about 3
//               hours of their meridians (western China 2.9, Spain in summer
//               2.6, the Aleutians 2.8), or next to the date line within
//               about 1 hour round the clock (Kiribati's +14 at 157 W).
//   Request:  where (tz, tz_minute, zone_given, zone_name, lat, lon),
//             reading (zone_east, lat_word, lon_word), when (month,
//             day, year).
//   Called:   warn; zone_place and zone_rows_near, which read the tables
//             and the links (civil/zone_tables.h); enter_zone, named_zone_on
//             and leave_zone for each reference zone near the place or its
//             mirror.
void warn_far_zone(const Request &settings, FILE *err);

#endif
