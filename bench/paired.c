/* SPDX-License-Identifier: MIT */
/*
 * paired: times two commands in alternation, RUNS times each, and prints
 * the median wall time of each in microseconds.  Alternating the runs
 * lets both see the same state of the machine, so their ratio holds even
 * while the machine's speed drifts.
 *
 *   paired RUNS COMMAND_A [ARG ...] -- COMMAND_B [ARG ...]
 */
#include <fcntl.h>
#include <spawn.h>
#include <stdio.h>
#include <stdlib.h>
#include <string.h>
#include <sys/wait.h>
#include <time.h>
#include <unistd.h>

extern char **environ;

static double run_once(char **argv, posix_spawn_file_actions_t *quiet)
{
	struct timespec start, end;
	pid_t pid;
	int status;

	clock_gettime(CLOCK_MONOTONIC, &start);
	if (posix_spawn(&pid, argv[0], quiet, NULL, argv, environ) != 0 ||
	    waitpid(pid, &status, 0) < 0 || !WIFEXITED(status)) {
		fprintf(stderr, "paired: %s did not run\n", argv[0]);
		exit(2);
	}
	clock_gettime(CLOCK_MONOTONIC, &end);
	return (end.tv_sec - start.tv_sec) * 1e6 + (end.tv_nsec - start.tv_nsec) / 1e3;
}

static int by_value(const void *a, const void *b)
{
	double x = *(const double *)a, y = *(const double *)b;
	return (x > y) - (x < y);
}

static double median(double *times, int n)
{
	qsort(times, n, sizeof *times, by_value);
	return n % 2 ? times[n / 2] : (times[n / 2 - 1] + times[n / 2]) / 2;
}

int main(int argc, char **argv)
{
	int split = 0;
	for (int i = 2; i < argc; i++)
		if (strcmp(argv[i], "--") == 0)
			split = i;
	int runs = argc > 1 ? atoi(argv[1]) : 0;
	if (runs < 1 || split < 3 || split == argc - 1) {
		fprintf(stderr, "usage: paired RUNS COMMAND_A [ARG ...] -- COMMAND_B [ARG ...]\n");
		return 2;
	}
	argv[split] = NULL;
	char **a = argv + 2, **b = argv + split + 1;

	posix_spawn_file_actions_t quiet;
	posix_spawn_file_actions_init(&quiet);
	posix_spawn_file_actions_addopen(&quiet, 1, "/dev/null", O_WRONLY, 0);

	double *ta = malloc(runs * sizeof *ta), *tb = malloc(runs * sizeof *tb);
	if (ta == NULL || tb == NULL)
		return 2;
	for (int i = 0; i < runs / 10 + 1; i++) {	/* warm the caches */
		run_once(a, &quiet);
		run_once(b, &quiet);
	}
	for (int i = 0; i < runs; i++) {
		ta[i] = run_once(a, &quiet);
		tb[i] = run_once(b, &quiet);
	}
	printf("%.1f %.1f\n", median(ta, runs), median(tb, runs));
	return 0;
}
