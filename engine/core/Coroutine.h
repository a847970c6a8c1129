#pragma once
// <coroutine>, or where the standard library has its coroutines only under std::experimental (the web
// build's libc++), those names brought into std: the compiler finds the same types either way.
#if __has_include(<coroutine>)
#include <coroutine>
#else
#include <experimental/coroutine>
namespace std {
using std::experimental::coroutine_handle;
using std::experimental::coroutine_traits;
using std::experimental::noop_coroutine;
using std::experimental::suspend_always;
using std::experimental::suspend_never;
}  // namespace std
#endif
