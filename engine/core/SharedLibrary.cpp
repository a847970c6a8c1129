/*
 * Opens a library with dlopen and looks names up with dlsym; the web build reports failure and
 * finds nothing.
 */
#include "engine/core/SharedLibrary.h"

#if !defined(__EMSCRIPTEN__)
#include <dlfcn.h>
#endif

namespace eng {

#if defined(__EMSCRIPTEN__)
SharedLibrary::SharedLibrary(const char*) : failure_("no libraries are opened in the web page") {}

void* SharedLibrary::symbol(const char*) const { return nullptr; }
#else
SharedLibrary::SharedLibrary(const char* file) : handle_(dlopen(file, RTLD_NOW | RTLD_LOCAL)) {
  if (handle_) return;
  // Read once into a variable, because dlerror() clears the message it returns.
  const char* why = dlerror();
  failure_ = why ? why : "unknown error";
}

void* SharedLibrary::symbol(const char* name) const { return handle_ ? dlsym(handle_, name) : nullptr; }
#endif

}  // namespace eng
