// Under the address sanitizer, the leak checker reports what the system's graphics and message bus libraries keep
// until the end; those are theirs, not the game's. Keeping every library loaded lets the reports name them.
#if defined(__SANITIZE_ADDRESS__)

extern "C" {

// NOLINTNEXTLINE(bugprone-reserved-identifier,cert-dcl37-c,cert-dcl51-cpp): the sanitizer's own hook.
const char* __lsan_default_suppressions() {
  return "leak:libdbus-1.so\n"
         "leak:_dri.so\n"
         "leak:libGLX_mesa.so\n"
         "leak:libEGL_mesa.so\n"
         "leak:libgallium\n"
         "leak:libLLVM\n"
         "leak:libX11.so\n";
}

// A library that is unloaded leaves its leaks without a name to suppress them by.
int dlclose(void*) { return 0; }
}

#endif
