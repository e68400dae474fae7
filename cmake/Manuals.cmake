# Manual pages, written in scdoc and built into compressed man(7) pages that
# the Linux install puts in the section their name ends in.
find_program(SCDOC_EXECUTABLE scdoc)
if(NOT SCDOC_EXECUTABLE)
    message(FATAL_ERROR "scdoc, which builds the manual pages, was not found: run scripts/install-deps.sh")
endif()

# The pages carry the release's date (cmake/BuildFlags.cmake), not the
# build's, so that the same source gives the same package.

set(kest_manuals KestConfigurationTool.1 kest-site.5)
if(TARGET kest-config)
    list(APPEND kest_manuals kest-config.1)
endif()

set(kest_manual_files)
foreach(name ${kest_manuals})
    set(source ${CMAKE_SOURCE_DIR}/docs/man/${name}.scd)
    set(page ${CMAKE_BINARY_DIR}/man/${name}.gz)
    # gzip -n: no name or time stamp, so the same source gives the same page.
    add_custom_command(OUTPUT ${page}
        COMMAND ${CMAKE_COMMAND} -E make_directory ${CMAKE_BINARY_DIR}/man
        COMMAND ${CMAKE_COMMAND} -E env SOURCE_DATE_EPOCH=${KEST_RELEASE_TIME}
            sh -c "\"$0\" <\"$1\" | gzip -9n >\"$2\"" ${SCDOC_EXECUTABLE} ${source} ${page}
        DEPENDS ${source}
        COMMENT "Manual page ${name}"
        VERBATIM)
    list(APPEND kest_manual_files ${page})
    string(REGEX REPLACE ".*\\." "" section ${name})
    install(FILES ${page} DESTINATION ${CMAKE_INSTALL_MANDIR}/man${section})
endforeach()
add_custom_target(manuals ALL DEPENDS ${kest_manual_files})
