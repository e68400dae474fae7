# How every target is compiled and linked beyond the language level: the
# hardening Debian's own packages get, and nothing in a binary that depends
# on where or when it was built.

# Debian 12's dpkg-buildflags with hardening=+all on amd64: _FORTIFY_SOURCE,
# the strong stack protector, format checks, full RELRO with BINDNOW, and
# position-independent executables. scripts/check-package.sh fails on any
# hardening tag lintian finds in the package.
if(CMAKE_CXX_COMPILER_ID MATCHES "GNU|Clang" AND UNIX AND NOT APPLE)
    add_compile_options(-fstack-protector-strong -Wformat -Werror=format-security -Wdate-time)
    # Fortified functions need the optimiser; the debug builds (sanitize,
    # fuzz) have AddressSanitizer's checks instead.
    add_compile_definitions($<$<NOT:$<CONFIG:Debug>>:_FORTIFY_SOURCE=2>)
    add_link_options(LINKER:-z,relro LINKER:-z,now)
    include(CheckPIESupported)
    check_pie_supported(LANGUAGES CXX)
    set(CMAKE_POSITION_INDEPENDENT_CODE ON)
endif()

# The Windows programs: address space randomisation with high-entropy
# addresses, and data execution prevention. tests/windows/pe_hardening.py
# reads them from the headers.
if(MINGW)
    add_link_options(LINKER:--dynamicbase LINKER:--nxcompat LINKER:--high-entropy-va)
    # The header's link time would make every build differ.
    add_link_options(LINKER:--no-insert-timestamp)
endif()

# No build paths: the source and build folders are "." in the debug
# information and __FILE__, so two folders give the same binaries and the
# same GNU build-ids. The build folder comes last, as it lies inside the
# source folder and GCC takes the last prefix that matches.
if(CMAKE_CXX_COMPILER_ID MATCHES "GNU|Clang")
    add_compile_options(-ffile-prefix-map=${CMAKE_SOURCE_DIR}=. -ffile-prefix-map=${CMAKE_BINARY_DIR}=.)
endif()

# The release's time: the changelog's newest entry, as Debian's tools take
# it. Every custom command runs with it as SOURCE_DATE_EPOCH: Qt's resource
# compiler would write each file's mtime (the icons', the catalogues' just
# compiled) into the programs, and the manual pages carry it as their date.
# It changes with a release, not with every commit, so a commit rebuilds
# nothing.
execute_process(COMMAND dpkg-parsechangelog -l ${CMAKE_SOURCE_DIR}/resources/debian/changelog
    -STimestamp OUTPUT_VARIABLE KEST_RELEASE_TIME OUTPUT_STRIP_TRAILING_WHITESPACE
    COMMAND_ERROR_IS_FATAL ANY)
set_property(DIRECTORY APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS
    ${CMAKE_SOURCE_DIR}/resources/debian/changelog)
set_property(GLOBAL PROPERTY RULE_LAUNCH_CUSTOM
    "${CMAKE_COMMAND} -E env SOURCE_DATE_EPOCH=${KEST_RELEASE_TIME}")

# The time of the packages' members (CPack's, cmake/PackageStaging.cmake):
# SOURCE_DATE_EPOCH if the caller set it, else the commit's time, else the
# release's (a source without git).
if(DEFINED ENV{SOURCE_DATE_EPOCH})
    set(KEST_SOURCE_DATE_EPOCH $ENV{SOURCE_DATE_EPOCH})
else()
    find_package(Git QUIET)
    set(KEST_SOURCE_DATE_EPOCH "")
    if(GIT_FOUND)
        execute_process(COMMAND ${GIT_EXECUTABLE} -C ${CMAKE_SOURCE_DIR} log -1 --format=%ct
            OUTPUT_VARIABLE KEST_SOURCE_DATE_EPOCH OUTPUT_STRIP_TRAILING_WHITESPACE
            RESULT_VARIABLE git_status ERROR_QUIET)
        if(NOT git_status EQUAL 0)
            set(KEST_SOURCE_DATE_EPOCH "")
        endif()
    endif()
    if(KEST_SOURCE_DATE_EPOCH STREQUAL "")
        set(KEST_SOURCE_DATE_EPOCH ${KEST_RELEASE_TIME})
    endif()
endif()
if(NOT KEST_SOURCE_DATE_EPOCH MATCHES "^[0-9]+$")
    message(FATAL_ERROR "SOURCE_DATE_EPOCH \"${KEST_SOURCE_DATE_EPOCH}\" is not a number of seconds")
endif()
