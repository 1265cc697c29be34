// What the C++ runtime's throw helpers do in this program: in the shipped
// program and in every program that links the rename core, which carries
// this file (rename/CMakeLists.txt): the test programs and the tools that
// read the window. Only the small test tools that link none of the program's
// code keep the runtime's own helpers.
//
// libstdc++ calls these helpers when a request cannot be met. Its own
// versions all live in one object that brings along the runtime's second,
// copy-on-write string and the <stdexcept> classes (about 56 KiB); defining
// every one of them here keeps that object out of the link.
//
// A size past what a string or vector can hold (2 GiB less one byte for a
// string on x86) names memory that cannot exist, so it ends the same way as
// a request the system refuses: std::bad_alloc, which the window reports as
// lack of memory before any file is renamed. The <stdexcept> errors (a
// position past the end, a null pointer for a string) are faults of the
// program itself and end it, as an uncaught exception would.
//
// Other standard libraries have no such helpers; there this file is empty.
#include <cstdlib>
#include <exception>
#include <new>
#include <typeinfo>

#if defined(__GLIBCXX__)

namespace std {

void __throw_bad_alloc() { throw bad_alloc(); }
void __throw_bad_array_new_length() { throw bad_array_new_length(); }
void __throw_length_error(const char*) { throw bad_alloc(); }

void __throw_bad_cast() { throw bad_cast(); }
void __throw_bad_typeid() { throw bad_typeid(); }
void __throw_bad_exception() { throw bad_exception(); }

void __throw_logic_error(const char*) { abort(); }
void __throw_domain_error(const char*) { abort(); }
void __throw_invalid_argument(const char*) { abort(); }
void __throw_out_of_range(const char*) { abort(); }
void __throw_out_of_range_fmt(const char*, ...) { abort(); }
void __throw_runtime_error(const char*) { abort(); }
void __throw_range_error(const char*) { abort(); }
void __throw_overflow_error(const char*) { abort(); }
void __throw_underflow_error(const char*) { abort(); }

}  // namespace std

namespace __gnu_cxx {

// A windowed program has no console for the runtime's verbose handler to
// print to (it brings the symbol demangler and the printf family, about
// 70 KiB): an unexpected end goes straight to abort.
void __verbose_terminate_handler() { std::abort(); }

}  // namespace __gnu_cxx

#endif
