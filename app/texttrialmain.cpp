/*
 * Runs TextTrialChild as a process of its own, returning its exit code.
 */
#include "texttrialchild.h"

int main(int argc, char **argv)
{
    return TextTrialChild::main(argc, argv);
}
