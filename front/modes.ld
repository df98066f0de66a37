/* SPDX-License-Identifier: MIT */
/*
 * The code of the modes beside the single report (many dates and their
 * writers, the questions of the sky, the moon, the search of moments that
 * --precise, the sky and the chart use, the gazetteer, the completion
 * scripts) placed after all the rest, in a section of its own after
 * .fini, so that the code a report runs, its end's included, lies
 * together in the fewest pages and a report maps the fewest (the kernel
 * maps 64 KiB about each page first touched).  Only the order of the code
 * changes: a unit missing from the list stays with the rest.
 */
SECTIONS
{
  .text.modes :
  {
    *libdayarc_front.a:range.cpp.o(.text .text.*)
    *libdayarc_front.a:row.cpp.o(.text .text.*)
    *libdayarc_front.a:table.cpp.o(.text .text.*)
    *libdayarc_front.a:csv.cpp.o(.text .text.*)
    *libdayarc_front.a:json.cpp.o(.text .text.*)
    *libdayarc_front.a:ics.cpp.o(.text .text.*)
    *libdayarc_front.a:svg.cpp.o(.text .text.*)
    *libdayarc_front.a:text.cpp.o(.text .text.*)
    *libdayarc_front.a:sky.cpp.o(.text .text.*)
    *libdayarc_front.a:moon_report.cpp.o(.text .text.*)
    *libdayarc_front.a:precise.cpp.o(.text .text.*)
    *libdayarc_cli.a:completion.cpp.o(.text .text.*)
    *libdayarc_astro.a:moon.cpp.o(.text .text.*)
    *libdayarc_astro.a:search.cpp.o(.text .text.*)
    *libdayarc_place.a:*(.text .text.*)
  }
}
INSERT AFTER .fini;
