// Cairo's text goes through fontconfig, which keeps its configuration and font cache for the
// life of the process; the leak checker would report that cache at exit.
extern "C" const char* __lsan_default_suppressions() { return "leak:libfontconfig.so\n"; }
