// Linked into every program of a sanitized build. The graphics driver and the desktop's message bus
// keep some memory to the end of the process, which is not ours to free.

extern "C" {

const char* __lsan_default_suppressions() {
  return "leak:_dri.so\n"
         "leak:libEGL_mesa.so\n"
         "leak:libGLX_mesa.so\n"
         "leak:libdbus-1.so\n";
}

const char* __lsan_default_options() { return "print_suppressions=0"; }

/// Keeps the driver loaded, since a library that is gone cannot be told by its name.
int dlclose(void* /*library*/) { return 0; }

}  // extern "C"
