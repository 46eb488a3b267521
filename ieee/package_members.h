// What the ieee package sources share for the package members they build.
#pragma once

#include <new>

namespace package_members {

// Builds a default-constructed member again, in its own storage, with its
// real arguments. If that throws, the member is made default again so that
// unwinding the package constructor destroys only valid objects.
template <class T, class... A>
void rebuild(T& member, A... args) {
  try {
    new (&member) T(args...);
  } catch (...) {
    new (&member) T();
    throw;
  }
}

}  // namespace package_members
