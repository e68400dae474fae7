# A folder that runs as it is: the program with the Qt and MinGW libraries
# beside it, the plugins Qt loads in their own folders, and the licences of
# all of them. The command-line program is a component of its own, which the
# installer offers.
set(CMAKE_INSTALL_DEFAULT_COMPONENT_NAME application)
install(TARGETS KestConfigurationTool RUNTIME DESTINATION .)
if(TARGET kest-config)
    install(TARGETS kest-config RUNTIME DESTINATION . COMPONENT cli)
endif()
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

# Qt's own texts (Save, Discard, Cancel, the file dialogs) in the languages
# the tool speaks, which LoadTranslations looks for beside the program. They
# are the host's Debian catalogues of the same Qt release as the Windows Qt,
# built from the same source, so they are the ones that release's Windows
# build would compile.
find_path(KEST_QT_CATALOGUES qtbase_de.qm PATHS /usr/share/qt6/translations
    NO_CMAKE_FIND_ROOT_PATH NO_DEFAULT_PATH)
if(NOT KEST_QT_CATALOGUES)
    message(FATAL_ERROR "Qt's catalogues are missing: install qt6-translations-l10n.")
endif()
foreach(language de fr es it)
    install(FILES ${KEST_QT_CATALOGUES}/qtbase_${language}.qm DESTINATION translations)
endforeach()

# The libraries come with their symbols, which cmake/PackageStaging.cmake
# strips from the downloads.

# scripts/windows/build-qt.sh writes the notices beside the Qt it builds.
set(notices ${QT6_INSTALL_PREFIX}/THIRD-PARTY-NOTICES.txt)
if(NOT EXISTS ${notices})
    message(FATAL_ERROR "${notices} is missing: the Windows downloads must carry the licences "
        "of the libraries they bundle. Build Qt with scripts/windows/build-qt.sh.")
endif()
install(FILES ${notices} DESTINATION .)
install(FILES LICENSE DESTINATION . RENAME LICENSE.txt)
# The site-file reader compiles toml++ in (MIT).
install(FILES third_party/tomlplusplus/LICENSE DESTINATION . RENAME LICENSE-tomlplusplus.txt)
