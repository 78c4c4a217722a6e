# Cross build for 32-bit Windows with MinGW-w64 (built and checked as a file only).
set(MINGW_ARCH i686)
include(${CMAKE_CURRENT_LIST_DIR}/toolchain-mingw.cmake)
