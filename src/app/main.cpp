/*
 * Hands the command line to RunProgram, whose result becomes the exit status.
 */
#include "app/startup.h"

int main(int argc, char** argv)
{
    return RunProgram(argc, argv);
}
