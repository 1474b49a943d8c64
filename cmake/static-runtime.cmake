# Linking to static_runtime links the C++ runtime statically, where the toolchain can. A run is
# nearly all start-up, and loading the shared runtime would double it.
include(CheckCXXSourceCompiles)
include(CMakePushCheckState)

add_library(static_runtime INTERFACE)
set(CMAKE_POSITION_INDEPENDENT_CODE ON)

if(MINGW)
  # Also spares the user the compiler's DLLs.
  target_link_options(static_runtime INTERFACE -static)
elseif(NOT CMAKE_CXX_FLAGS MATCHES "-fsanitize") # Sanitizers need the dynamic loader.
  cmake_push_check_state(RESET)
  set(CMAKE_REQUIRED_LINK_OPTIONS -static-pie)
  check_cxx_source_compiles([[
    #include <iostream>
    int main() { std::cout << 0.5; }
  ]] HAVE_STATIC_PIE)
  cmake_pop_check_state()

  if(HAVE_STATIC_PIE)
    target_link_options(static_runtime INTERFACE -static-pie)
  endif()
endif()
