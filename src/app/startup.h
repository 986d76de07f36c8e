#pragma once

// Runs the program: start-up, the message loop, and the end. Returns the
// process exit status.
int RunProgram(int argc, char** argv);
