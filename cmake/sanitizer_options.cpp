// Built into every program of a sanitized build, so that these hold however it is started: by CTest, by a script or
// by hand. A variable such as ASAN_OPTIONS still overrides them, flag by flag.

/// GCC 12's runtime intercepts `__tls_get_addr` to find the threads' dynamic thread-local storage for the leak checker,
/// and can take one of glibc's blocks for one of its own: the checker's tracer then crashes as the program exits, by
/// chance, in any program with threads. glibc keeps those blocks on the heap, where they are reached from the threads'
/// static storage, which the checker scans anyway.
extern "C" __attribute__((visibility("default"))) const char* __asan_default_options() {
    return "intercept_tls_get_addr=0";
}

extern "C" __attribute__((visibility("default"))) const char* __lsan_default_options() {
    return "print_suppressions=0";
}

/// Leaks of the system's libraries, which the game cannot mend.
extern "C" __attribute__((visibility("default"))) const char* __lsan_default_suppressions() {
    // The D-Bus library, which SDL opens with a real window, never frees one of its tables.
    return "leak:libdbus-1\n";
}

extern "C" __attribute__((visibility("default"))) const char* __ubsan_default_options() {
    return "print_stacktrace=1";
}
