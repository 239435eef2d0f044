#include "Support/Sanitizers.h"

#include <dlfcn.h>

#include <cstdlib>

void CheckLeaksBeforeJava() {
    if (auto* check = reinterpret_cast<void (*)()>(dlsym(RTLD_DEFAULT, "__lsan_do_leak_check"))) check();
}

void PrepareJavaChild() {
    Dl_info runtime{};
    void* const start = dlsym(RTLD_DEFAULT, "__asan_init");
    if (!start || !dladdr(start, &runtime) || !runtime.dli_fname) return;
    setenv("LD_PRELOAD", runtime.dli_fname, 1);
    setenv("ASAN_OPTIONS", "detect_leaks=0", 1);
}
