# The Windows downloads: the portable zip and an installer for the current
# user (resources/windows/NSIS.template.in), both from the same folder.
set(CPACK_GENERATOR ZIP NSIS)
set(CPACK_PACKAGE_FILE_NAME KestConfigurationTool-${PROJECT_VERSION}-win64)
set(CPACK_INCLUDE_TOPLEVEL_DIRECTORY ON)
set(CPACK_PROJECT_CONFIG_FILE ${CMAKE_CURRENT_LIST_DIR}/CPackOptions.cmake)

list(PREPEND CMAKE_MODULE_PATH ${PROJECT_SOURCE_DIR}/resources/windows)
set(CPACK_PACKAGE_INSTALL_DIRECTORY "Kest Configuration Tool")
set(CPACK_PACKAGE_INSTALL_REGISTRY_KEY KestConfigurationTool)
set(CPACK_NSIS_PACKAGE_NAME "Kest Configuration Tool")
set(CPACK_NSIS_DISPLAY_NAME "Kest Configuration Tool ${PROJECT_VERSION}")
set(CPACK_NSIS_MUI_ICON ${PROJECT_SOURCE_DIR}/resources/icon/kest.ico)
set(CPACK_NSIS_MUI_UNIICON ${PROJECT_SOURCE_DIR}/resources/icon/kest.ico)
set(CPACK_NSIS_COMPRESSOR "/SOLID lzma")

# CPack lists components by name: the program comes first.
set(CPACK_COMPONENTS_ALL application)
set(CPACK_COMPONENT_APPLICATION_DISPLAY_NAME "Kest Configuration Tool")
set(CPACK_COMPONENT_APPLICATION_REQUIRED ON)
if(TARGET kest-config)
    list(APPEND CPACK_COMPONENTS_ALL cli)
    # In the installer's language: resources/windows/NSIS.template.in has it.
    set(CPACK_COMPONENT_CLI_DISPLAY_NAME "$(CliComponent)")
    set(CPACK_COMPONENT_CLI_DISABLED ON) # on request only
endif()
