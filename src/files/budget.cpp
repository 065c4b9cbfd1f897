// Measuring the memory pool and fitting the blackboard limits into it.
#include "files/budget.h"

#ifndef __EMSCRIPTEN__
#include <sys/sysinfo.h>
#endif

#include <cstdlib>
#include <string>

namespace zib {

long measureMemoryPool() {
    long pool = DEFAULT_MEMORY_POOL;
    if (const char* env = std::getenv("ZIB_MEMORY"); env && *env) {
        char* end = nullptr;
        const long v = std::strtol(env, &end, 10);
        if (end != env && v >= 0) pool = v;
    }
#ifndef __EMSCRIPTEN__
    struct sysinfo info {};
    if (sysinfo(&info) == 0) {
        const unsigned long long avail =
            (static_cast<unsigned long long>(info.freeram) + info.bufferram) * info.mem_unit;
        if (avail < static_cast<unsigned long long>(pool)) pool = static_cast<long>(avail);
    }
#endif
    // In a web page the program's memory grows as it needs, up to the browser's
    // limit for a page, far above any pool the boards can use.
    return pool;
}

bool fitLimitsToBudget(long budget, std::array<int, 2>& lineLimits, std::array<int, 2>& specialLimits) {
    bool adjusted = false;
    for (std::size_t b = 0; b < 2; ++b) {
        if (lineLimits[b] > MAX_LINE_CAPACITY) {
            lineLimits[b] = MAX_LINE_CAPACITY;
            adjusted = true;
        }
        if (specialLimits[b] > MAX_SPECIAL_CAPACITY) {
            specialLimits[b] = MAX_SPECIAL_CAPACITY;
            adjusted = true;
        }
    }
    while (!fitsBudget(budget, lineLimits, specialLimits)) {
        adjusted = true;
        bool lowered = false;
        for (int* v : {&lineLimits[0], &lineLimits[1], &specialLimits[0], &specialLimits[1]}) {
            if (*v > 0) {
                --*v;
                lowered = true;
            }
        }
        // With every limit at 0 nothing more can be given back.
        if (!lowered) break;
    }
    return adjusted;
}

}  // namespace zib
