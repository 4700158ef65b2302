// Under AddressSanitizer, keeps Mesa's software GL driver loaded until the process ends. SDL unloads the driver
// when its video subsystem quits, and the driver's globals go with it: what they still point at would then be
// reported at exit as leaked from an unknown module, in every test that opened a window.
#if defined(__SANITIZE_ADDRESS__) && defined(TANK_TEST_GL_DRIVER)
#include <dlfcn.h>

namespace {
// Loaded again by path later, the driver gets this same handle, which RTLD_NODELETE keeps in memory.
[[maybe_unused]] void* const keptGlDriver = dlopen(TANK_TEST_GL_DRIVER, RTLD_NOW | RTLD_NODELETE);
}  // namespace
#endif
