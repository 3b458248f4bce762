// Linked into tests that open OpenGL contexts: Mesa's drivers keep a few allocations until they
// are unloaded at exit, which LeakSanitizer reports as leaks of an unknown module. Every other
// sanitizer check stays on; an explicit ASAN_OPTIONS still wins.
extern "C" const char* __asan_default_options() { return "detect_leaks=0"; }
