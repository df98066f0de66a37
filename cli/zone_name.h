// SPDX-License-Identifier: MIT
// Whether a zone's name can be written as a name: in every format, and
// in an iCalendar file, whose TZID is a parameter's value.
#ifndef DAYARC_CLI_ZONE_NAME_H
#define DAYARC_CLI_ZONE_NAME_H

// zone_name_fault: whether a name that -z gives can be written by every
// format as one name: it holds no control byte (C0, DEL), which would
// end a line or act on the reader.
//   Given:    name, the word of -z.
//   Returned: null, or the reason it cannot be written.
const char *zone_name_fault(const char *name);

// calendar_name_fault: whether a name can be an iCalendar TZID (RFC
// 5545): UTF-8 throughout (as every iCalendar text is), with no control
// byte and no double quote, which no parameter's value may hold even
// quoted.  A ',', ';' or ':' is written quoted.
//   Given:    name, a zone name.
//   Returned: null, or the reason it cannot be a TZID.
const char *calendar_name_fault(const char *name);

#endif
