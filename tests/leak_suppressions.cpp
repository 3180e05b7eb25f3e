// The leak checker of the sanitizer build reads these at the end of every test
// program: caches the system's font library keeps for the life of the process,
// which a window test's application (kept to the very end) never gives back.
extern "C" const char* __lsan_default_suppressions() { return "leak:libfontconfig.so\n"; }
extern "C" const char* __lsan_default_options() { return "print_suppressions=0"; }
