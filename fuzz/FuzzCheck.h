// The one way a fuzz target reports a broken promise of the code it drives: a message and a trap.
#pragma once

#include <cstdio>

namespace kilu {

inline void FuzzCheck(bool ok, const char* promise)
{
    if (!ok) {
        std::fprintf(stderr, "kilu fuzz: broken: %s\n", promise);
        __builtin_trap();
    }
}

}  // namespace kilu
