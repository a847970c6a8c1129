#pragma once
// SharedLibrary: a library opened when it is first needed instead of being mapped with the program, so a run
// that never uses it never pays for it nor for the libraries it brings along. Desktop only: in the web page
// nothing is opened (a library there is linked in) and every lookup finds nothing.
//
// Traps: a library is never closed (the functions taken from it stay valid for the whole process), and a
// function's type is the caller's word: `take` checks only that the name exists.
#include <string>

namespace eng {

class SharedLibrary {
 public:
  // Opens `file` by the loader's search rules (RTLD_NOW | RTLD_LOCAL); one that cannot be opened stays empty.
  explicit SharedLibrary(const char* file);

  bool isOpen() const { return handle_ != nullptr; }
  // Why the library could not be opened (the loader's own words); empty when it is open.
  const std::string& failure() const { return failure_; }

  // Points `function` at the library's `name`; false, and `function` null, when the library has no such name.
  template <class Function>
  bool take(Function*& function, const char* name) const {
    function = reinterpret_cast<Function*>(symbol(name));
    return function != nullptr;
  }

 private:
  void* symbol(const char* name) const;

  void* handle_ = nullptr;
  std::string failure_;
};

}  // namespace eng
