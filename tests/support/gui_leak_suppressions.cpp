// Allocations that the system's font library keeps for the life of the process: not
// leaks of ours, so the sanitizer build's leak checker does not report them.
extern "C" const char* __lsan_default_suppressions() { return "leak:libfontconfig.so\n"; }
