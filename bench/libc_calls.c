/* SPDX-License-Identifier: MIT */
/*
 * The C library calls that every dayarc run makes, and nothing else: the
 * system clock in local time (which reads the zone file), a number read
 * with sscanf, the trigonometric functions, and a line of formatted
 * output.  Built as dayarc is, it shows what those calls alone cost.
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
	printf("%2d:%02d %f %f %f %f %f %f\n", local->tm_hour, local->tm_min,
	    sin(x), cos(x), tan(x), asin(x), acos(x), atan(x));
	return 0;
}
