# Where the program, its desktop entry, icons and metainfo go, and the Debian
# package built from them.
include(GNUInstallDirs)

set(KEST_APP_ID org.kest.ConfigurationTool)

if(WIN32)
    include(cmake/WindowsFolder.cmake)
else()
    install(TARGETS KestConfigurationTool
        BUNDLE DESTINATION .
        RUNTIME DESTINATION ${CMAKE_INSTALL_BINDIR})
    if(TARGET kest-config)
        install(TARGETS kest-config RUNTIME DESTINATION ${CMAKE_INSTALL_BINDIR})
    endif()
endif()

if(UNIX AND NOT APPLE)
    install(FILES resources/linux/${KEST_APP_ID}.desktop
        DESTINATION ${CMAKE_INSTALL_DATADIR}/applications)
    install(FILES resources/linux/${KEST_APP_ID}.metainfo.xml
        DESTINATION ${CMAKE_INSTALL_DATADIR}/metainfo)
    install(FILES resources/linux/${KEST_APP_ID}.xml
        DESTINATION ${CMAKE_INSTALL_DATADIR}/mime/packages)
    foreach(size ${KEST_ICON_SIZES})
        install(FILES resources/icon/kest-${size}.png
            DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/${size}x${size}/apps
            RENAME ${KEST_APP_ID}.png)
    endforeach()
    install(FILES resources/icon/kest.svg
        DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/scalable/apps
        RENAME ${KEST_APP_ID}.svg)

    include(cmake/Manuals.cmake)
    # Debian's place for a package's licence and history, the history
    # compressed as Debian's tools leave it.
    set(kest_doc_dir ${CMAKE_INSTALL_DATADIR}/doc/kest-configuration-tool)
    set(changelog ${CMAKE_BINARY_DIR}/changelog.gz)
    add_custom_command(OUTPUT ${changelog}
        COMMAND sh -c "gzip -9n <\"$0\" >\"$1\"" ${CMAKE_SOURCE_DIR}/resources/debian/changelog ${changelog}
        DEPENDS resources/debian/changelog
        VERBATIM)
    add_custom_target(changelog ALL DEPENDS ${changelog})
    install(FILES resources/debian/copyright ${changelog} README.md DESTINATION ${kest_doc_dir})
    if(TARGET kest-config)
        install(FILES resources/linux/kest-config.bash-completion
            DESTINATION ${CMAKE_INSTALL_DATADIR}/bash-completion/completions RENAME kest-config)
    endif()
    install(FILES docs/fleet-report.schema.json docs/fleet-playbook.yml
        DESTINATION ${kest_doc_dir}/examples)
endif()

set(CPACK_PACKAGE_NAME kest-configuration-tool)
set(CPACK_PACKAGE_VENDOR "The Kest Configuration Tool developers")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "Writes a routing configuration into a Kest device")
set(CPACK_PACKAGE_VERSION ${PROJECT_VERSION})
if(WIN32)
    include(cmake/WindowsInstaller.cmake)
else()
    set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
endif()
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
# The build tree keeps the debug information; cmake/PackageStaging.cmake
# strips what the packages ship, the Linux programs' split off into debug/ of
# the build folder.
set(CPACK_PRE_BUILD_SCRIPTS ${CMAKE_CURRENT_LIST_DIR}/PackageStaging.cmake)
set(CPACK_POST_BUILD_SCRIPTS ${CMAKE_CURRENT_LIST_DIR}/PackageFinish.cmake)
set(CPACK_KEST_DEBUG_DIR ${CMAKE_BINARY_DIR}/debug)
set(CPACK_KEST_OBJCOPY ${CMAKE_OBJCOPY})
set(CPACK_KEST_READELF ${CMAKE_READELF})
set(CPACK_KEST_STRIP ${CMAKE_STRIP})
set(CPACK_KEST_SOURCE_DATE_EPOCH ${KEST_SOURCE_DATE_EPOCH})
# xz writes no time into its header, as gzip would.
set(CPACK_DEBIAN_COMPRESSION_TYPE xz)
# The project as a role, at an address under a domain reserved never to exist:
# it has no mail host of its own.
set(CPACK_DEBIAN_PACKAGE_MAINTAINER
    "The Kest Configuration Tool developers <kest-configuration-tool@example.invalid>")
set(CPACK_DEBIAN_PACKAGE_SECTION utils)
set(CPACK_DEBIAN_PACKAGE_DESCRIPTION
    "A Kest device routes the sources and zones of multi-zone controllers.
This tool edits which of its inputs carries each controller source and which
controller and zone each of its outputs serves, starting from the defaults of
the Kest model and one of five controller configurations, and sends the whole
configuration to the device over a serial or USB serial port.
.
The window shows every source and output row, fills in the defaults and checks
the port before a send; errors name the port, the cause and what to do. A
site's configuration is kept in a site file (.kest) and printed as a routing
sheet. The command-line program kest-config sends, checks and monitors
configurations from scripts, with exit codes that say what happened.")
# Dependencies come from the linked libraries, not from a list kept by hand.
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
include(CPack)
