// A fuzz target's rule broken: said on stderr, then the abort that libFuzzer
// keeps the input of.
#pragma once

#include <cstdio>
#include <cstdlib>

[[noreturn]] inline void FuzzFailure(const char* target, const char* what)
{
    std::fprintf(stderr, "%s: %s\n", target, what);
    std::abort();
}
