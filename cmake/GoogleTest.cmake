# GoogleTest for both builds, found the same way: an installed GTest package where one fits the
# build (natively, Debian's libgtest-dev), otherwise built from the GoogleTest sources that the
# googletest package installs (the Windows cross build). Either way GTest::gtest and
# GTest::gtest_main.
find_package(GTest CONFIG QUIET)
if(NOT GTest_FOUND)
    find_path(GOOGLETEST_SOURCE_DIR googletest/include/gtest/gtest.h
        PATHS /usr/src/googletest NO_CMAKE_FIND_ROOT_PATH
        DOC "GoogleTest source tree (the googletest package)")
    if(NOT GOOGLETEST_SOURCE_DIR)
        message(FATAL_ERROR "GoogleTest not found: install googletest (or set GOOGLETEST_SOURCE_DIR)")
    endif()
    set(BUILD_GMOCK OFF CACHE BOOL "" FORCE)
    set(INSTALL_GTEST OFF CACHE BOOL "" FORCE)
    add_subdirectory(${GOOGLETEST_SOURCE_DIR} ${CMAKE_BINARY_DIR}/googletest EXCLUDE_FROM_ALL)
endif()
