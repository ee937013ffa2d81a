/*
 * Stands in for SDL's buffer swap: calls the real one first, then reports the frame.
 */
#include "present_probe.h"

#include <dlfcn.h>
#include <unistd.h>

extern "C" void SDL_GL_SwapWindow(void* window) {
  static const auto kSwap = reinterpret_cast<void (*)(void*)>(dlsym(RTLD_NEXT, __func__));
  kSwap(window);
  [[maybe_unused]] const ssize_t written = write(clamber::playtest::kPresentDescriptor, "", 1);
}
