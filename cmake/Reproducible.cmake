# The same sources give the same bytes: no build paths in objects, no link time in PE headers.
# Part of converter_options (cmake/ConverterOptions.cmake), which every target of ours links.
target_compile_options(converter_options INTERFACE
    -ffile-prefix-map=${PROJECT_SOURCE_DIR}/= -ffile-prefix-map=${PROJECT_BINARY_DIR}/=)
if(WIN32)
    target_link_options(converter_options INTERFACE -Wl,--no-insert-timestamp)
endif()
