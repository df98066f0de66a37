/* SPDX-License-Identifier: MIT */
/*
 * peak_rss: runs a command and prints its peak resident set in KiB.
 * The kernel counts a child's peak from its fork, before the exec, so the
 * launcher is a small static program whose own pages stay below the
 * command's.
 */
#include <stdio.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

int main(int argc, char **argv)
{
	if (argc < 2) {
		fprintf(stderr, "usage: peak_rss command [argument ...]\n");
		return 2;
	}
	pid_t pid = fork();
	if (pid < 0)
		return 2;
	if (pid == 0) {
		freopen("/dev/null", "w", stdout);
		execv(argv[1], argv + 1);
		_exit(127);
	}
	int status;
	struct rusage usage;
	if (wait4(pid, &status, 0, &usage) < 0 || !WIFEXITED(status) ||
	    WEXITSTATUS(status) == 127)
		return 2;
	printf("%ld\n", usage.ru_maxrss);
	return 0;
}
