// Read by the leak checker of the sanitizer builds at the program's exit.
// The system's D-Bus library, which the windowing platform starts, keeps
// one buffer to the end of the process and never frees it; that leak alone
// is let through, so a leak of the program's own still fails the run.
extern "C" const char* __lsan_default_suppressions()
{
    return "leak:libdbus-1.so\n";
}
