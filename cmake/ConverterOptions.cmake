# converter_options: the compile and link options of every target of ours, linked privately by
# each, so that nothing else (GoogleTest) is built with them.
add_library(converter_options INTERFACE)
target_compile_options(converter_options INTERFACE
    -Wall -Wextra -Wshadow -Wformat=2 -Wundef $<$<BOOL:${CONVERTER_WERROR}>:-Werror>)

if(WIN32)
    # The C runtime's own printf (msvcrt), not MinGW's: MinGW's would double the size of
    # converter.exe. It has no %zu, %hhu or %j, and "%llu" needs the msvcrt.dll of Vista or
    # later. A C++ standard header switches a source file back to MinGW's; the program's link
    # catches that.
    target_compile_definitions(converter_options INTERFACE __USE_MINGW_ANSI_STDIO=0)
    # Small code: no exceptions, no RTTI, no unwind tables; unused functions and data are
    # dropped. Self-contained programs that need no compiler runtime DLLs.
    target_compile_options(converter_options INTERFACE
        -fno-exceptions -fno-rtti -fno-asynchronous-unwind-tables -ffunction-sections -fdata-sections)
    target_link_options(converter_options INTERFACE
        -static -static-libgcc -static-libstdc++ -Wl,--gc-sections)
endif()

# converter_small_code: the code that converter.exe links (the core and the window program). In
# the 32-bit Windows build it pushes call arguments instead of storing them into a reserved area
# (about 15% less code for the many calls). GCC reserves that area only for stack probes, which
# a frame of less than a page never needs: -Wframe-larger-than keeps every frame below one, and
# -Wvla rules out frames whose size is known only at run time.
add_library(converter_small_code INTERFACE)
if(WIN32 AND CMAKE_SIZEOF_VOID_P EQUAL 4)
    target_compile_options(converter_small_code INTERFACE
        -mno-stack-arg-probe -mno-accumulate-outgoing-args -Wframe-larger-than=4000 -Wvla)
endif()
