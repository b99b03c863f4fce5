// The standard coroutine names, also where the standard library still keeps
// them under std::experimental (the browser build's older libc++).
#pragma once

#if __has_include(<coroutine>)
#include <coroutine>
#else
#include <experimental/coroutine>
namespace std {
using std::experimental::coroutine_handle;
using std::experimental::suspend_always;
using std::experimental::suspend_never;
}
#endif
