/* SPDX-License-Identifier: MIT */
/* The cost of a process start and nothing else, built as dayarc is. */
int main(void)
{
	return 0;
}
