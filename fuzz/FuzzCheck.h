// The one way a fuzz target reports a broken promise of the code it drives: a message and an abort,
// which libFuzzer records as a crash with the input that caused it.
#pragma once

#include <cstdio>
#include <cstdlib>

namespace kilu {

inline void FuzzCheck(bool ok, const char* promise)
{
    if (!ok) {
        std::fprintf(stderr, "kilu fuzz: broken: %s\n", promise);
        std::abort();
    }
}

}  // namespace kilu
