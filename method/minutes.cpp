// SPDX-License-Identifier: MIT
// The printed minutes of the method; described in minutes.h.
#include "method/minutes.h"

void split_minutes(double value, int &whole, int &minutes)
{
	whole = (int)value;
	minutes = (int)((value - whole) * 60);
	double leftover = (value - whole) * 60 - minutes;
	double seconds = leftover * 60 + 0.5;
	if (seconds > 30)
		minutes++;
	if (minutes == 60) {
		minutes = 0;
		whole++;
	}
}
