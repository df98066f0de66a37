#include "dayarc.h"

int main(int argc, char **argv)
{
	return dayarc(argc, argv);
}
