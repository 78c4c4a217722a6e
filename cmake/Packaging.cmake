# converter-cli installed (cmake --install, make install) and packed as a Debian package (CPack):
# the program, its manual page gzipped, its bash completion, and its copyright, changelog and
# guide.
include(GNUInstallDirs)
set(CONVERTER_DOC_DIR ${CMAKE_INSTALL_DATAROOTDIR}/doc/converter-cli)

# The changelog's entry carries the project's version, dated from SOURCE_DATE_EPOCH when set
# (string(TIMESTAMP) reads it), so a release build dates it from its commit.
string(TIMESTAMP CONVERTER_RELEASE_DATE "%a, %d %b %Y %H:%M:%S +0000" UTC)
configure_file(${PROJECT_SOURCE_DIR}/docs/changelog.in ${CMAKE_BINARY_DIR}/packaging/changelog @ONLY)

# gzip -n keeps no name or time in the file, so the same page gives the same bytes.
set(CONVERTER_GZIPPED)
foreach(source ${PROJECT_SOURCE_DIR}/cli/converter-cli.1 ${CMAKE_BINARY_DIR}/packaging/changelog)
    get_filename_component(name ${source} NAME)
    set(gzipped ${CMAKE_BINARY_DIR}/packaging/${name}.gz)
    add_custom_command(OUTPUT ${gzipped}
        COMMAND gzip -9 -n -c ${source} > ${gzipped}
        DEPENDS ${source}
        VERBATIM)
    list(APPEND CONVERTER_GZIPPED ${gzipped})
endforeach()
add_custom_target(converter_gzipped_docs ALL DEPENDS ${CONVERTER_GZIPPED})

install(TARGETS converter-cli RUNTIME DESTINATION ${CMAKE_INSTALL_BINDIR})
install(FILES ${CMAKE_BINARY_DIR}/packaging/converter-cli.1.gz
        DESTINATION ${CMAKE_INSTALL_MANDIR}/man1)
install(FILES ${PROJECT_SOURCE_DIR}/docs/copyright ${CMAKE_BINARY_DIR}/packaging/changelog.gz
        DESTINATION ${CONVERTER_DOC_DIR})
install(FILES ${PROJECT_SOURCE_DIR}/docs/README.txt DESTINATION ${CONVERTER_DOC_DIR}
        RENAME README)
# Where bash-completion looks for a command's completion when it is first needed.
install(FILES ${PROJECT_SOURCE_DIR}/cli/converter-cli.bash
        DESTINATION ${CMAKE_INSTALL_DATAROOTDIR}/bash-completion/completions RENAME converter-cli)

set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME converter-cli)
set(CPACK_PACKAGE_VERSION ${PROJECT_VERSION})
set(CPACK_PACKAGE_CONTACT "Vantrel Converter developers <converter@vantrel.invalid>")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "8-byte value shown as integers, hex, floats and times")
string(CONCAT CPACK_PACKAGE_DESCRIPTION
    "converter-cli prints one raw 8-byte value in the thirteen views of the\n"
    "Vantrel Converter window: unsigned and signed integers of 8 to 64 bits, a\n"
    "hex byte dump, float, double, a Win32 file time and a C time; and on\n"
    "request in the views of a hex editor's data inspector: 24- and 48-bit\n"
    "integers, numeric hex and binary, half and bfloat16, shortest float and\n"
    "double texts, ISO 8601 times, MS-DOS and OLE dates, LEB128 and ASCII.\n"
    "Each FIELD TEXT pair types a text into one view, and every other view is\n"
    "rewritten from the bytes.")
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SECTION devel)
set(CPACK_DEBIAN_PACKAGE_PRIORITY optional)
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
set(CPACK_PACKAGE_DIRECTORY ${CMAKE_BINARY_DIR}/packages)
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_STRIP_FILES ON)
include(CPack)

# The packages that make dist wrote, checked as a user gets them (tests/dist/packages_test.sh):
# the programs run from the unpacked zip under Wine and from the extracted .deb, compared with a
# native converter-cli; converter.exe started by the 64-bit build's end-to-end driver.
set(CONVERTER_PACKAGE_TEST_CLI "" CACHE FILEPATH "Native converter-cli to compare the packaged ones with")
set(CONVERTER_PACKAGE_TEST_DRIVER "" CACHE FILEPATH "e2e_driver.exe of the 64-bit Windows build")
if(CONVERTER_PACKAGE_TEST_CLI AND CONVERTER_PACKAGE_TEST_DRIVER)
    enable_testing()
    add_test(NAME packages
        COMMAND bash ${PROJECT_SOURCE_DIR}/tests/dist/packages_test.sh ${PROJECT_SOURCE_DIR}/dist
                ${PROJECT_VERSION} ${CONVERTER_PACKAGE_TEST_CLI} ${CONVERTER_PACKAGE_TEST_DRIVER}
                ${CMAKE_BINARY_DIR}/wine-desktop)
    set_tests_properties(packages PROPERTIES TIMEOUT 620)
endif()
