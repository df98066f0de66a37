/* SPDX-License-Identifier: MIT */
/*
 * The floor of a dayarc run: only the C library calls that every run must
 * make, and nothing else.  The system clock in local time (which reads the
 * zone file), one number read with sscanf, one sine (which maps the maths
 * library), and one line of formatted output.  Built and linked as dayarc
 * is, it shows what a run cannot go below.
 */
#include <math.h>
#include <stdio.h>
#include <time.h>

int main(int argc, char **argv)
{
	time_t now = time(NULL);
	struct tm *local = localtime(&now);
	double x = 0.5;
	if (argc > 1)
		sscanf(argv[1], "%lf", &x);
	printf("Sunrise: %2d:%02d %f\n", local->tm_hour, local->tm_min, sin(x));
	return 0;
}
