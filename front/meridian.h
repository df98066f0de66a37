// SPDX-License-Identifier: MIT
// A zone far from the place's meridian, most likely a sign written in the
// other convention.
#ifndef DAYARC_FRONT_MERIDIAN_H
#define DAYARC_FRONT_MERIDIAN_H

// warn_far_zone: a warning when the zone lies far from the longitude.
//   Returned: nothing; when the zone lies more than 4 hours from the
//             place's meridian (longitude / 15 hours, counted round the
//             clock), one warning on the error stream that says how dayarc
//             has read both, west of Greenwich positive, and the likely
//             fix: the longitude or the zone with its sign turned round
//             where either brings the two within 4 hours, else the whole
//             zone nearest the meridian.  Without -z it says that the zone
//             is Toronto's unless -z gives another.  Real zones stay
//             within about 3 hours of their meridians (western China 2.9,
//             Spain in summer 2.6, the Aleutians 2.8).
//   Settings: tz, zone_label (-z given or not), lon.
//   Called:   warn.
void warn_far_zone();

#endif
