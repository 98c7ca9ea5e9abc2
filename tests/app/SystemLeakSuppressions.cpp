// The window test opens a real display: the D-Bus client that SDL starts and Mesa's GL driver
// keep a few allocations until the process ends. They are not ours; the leak checker of the
// sanitizer build is told to pass over them and nothing else. Mesa's driver is unloaded before
// the check and has no frame pointers, so allocation stacks are taken the slow, exact way for
// the suppression to recognise them.
extern "C" const char* __asan_default_options() { return "fast_unwind_on_malloc=0"; }

extern "C" const char* __lsan_default_suppressions() {
  return "leak:libdbus-1.so\n"
         "leak:libGLX_mesa.so\n";
}
