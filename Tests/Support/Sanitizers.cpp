/*
 * Looks the sanitizers' functions up by name at run time, so that the same code links and runs
 * with or without them.
 */
#include "Support/Sanitizers.h"

#include <dlfcn.h>

void CheckLeaksBeforeJava() {
    if (auto* check = reinterpret_cast<void (*)()>(dlsym(RTLD_DEFAULT, "__lsan_do_leak_check"))) check();
}

std::string SanitizerRuntime() {
    Dl_info runtime{};
    void* const start = dlsym(RTLD_DEFAULT, "__asan_init");
    // dladdr names the file that holds the function found; any failure gives an empty string,
    // which JavaChildVariables turns into no variables.
    if (!start || !dladdr(start, &runtime) || !runtime.dli_fname) return {};
    return runtime.dli_fname;
}

std::vector<std::pair<std::string, std::string>> JavaChildVariables() {
    std::string runtime = SanitizerRuntime();
    if (runtime.empty()) return {};
    return {{"LD_PRELOAD", std::move(runtime)}, {"ASAN_OPTIONS", "detect_leaks=0"}};
}
