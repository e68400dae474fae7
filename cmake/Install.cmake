# Where the program, its desktop entry, icons and metainfo go, and the Debian
# package built from them.
include(GNUInstallDirs)

set(KEST_APP_ID org.kest.ConfigurationTool)

if(WIN32)
    # A folder that runs as it is: the program with the Qt and MinGW
    # libraries beside it and the plugins Qt loads in their own folders.
    install(TARGETS KestConfigurationTool kest-config RUNTIME DESTINATION .)
    install(FILES $<TARGET_FILE:Qt6::Core> $<TARGET_FILE:Qt6::Gui> $<TARGET_FILE:Qt6::Widgets>
        DESTINATION .)
    install(FILES $<TARGET_FILE:Qt6::QWindowsIntegrationPlugin> DESTINATION platforms)
    install(FILES $<TARGET_FILE:Qt6::QWindowsVistaStylePlugin> DESTINATION styles)
    if(MINGW)
        foreach(dll libstdc++-6.dll libgcc_s_seh-1.dll libwinpthread-1.dll)
            execute_process(COMMAND ${CMAKE_CXX_COMPILER} -print-file-name=${dll}
                OUTPUT_VARIABLE path OUTPUT_STRIP_TRAILING_WHITESPACE COMMAND_ERROR_IS_FATAL ANY)
            install(FILES ${path} DESTINATION .)
        endforeach()
    endif()
else()
    install(TARGETS KestConfigurationTool kest-config
        BUNDLE DESTINATION .
        RUNTIME DESTINATION ${CMAKE_INSTALL_BINDIR})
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
endif()

set(CPACK_PACKAGE_NAME kest-configuration-tool)
set(CPACK_PACKAGE_VENDOR "Kest")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "Writes a routing configuration into a Kest device")
set(CPACK_PACKAGE_VERSION ${PROJECT_VERSION})
if(WIN32)
    set(CPACK_GENERATOR ZIP)
    set(CPACK_PACKAGE_FILE_NAME KestConfigurationTool-${PROJECT_VERSION}-win64)
    set(CPACK_INCLUDE_TOPLEVEL_DIRECTORY ON)
else()
    set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
endif()
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_STRIP_FILES TRUE) # the build tree keeps the debug info
set(CPACK_DEBIAN_PACKAGE_MAINTAINER "Kest Configuration Tool developers")
set(CPACK_DEBIAN_PACKAGE_SECTION utils)
# Dependencies come from the linked libraries, not from a list kept by hand.
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
include(CPack)
