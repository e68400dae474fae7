# Run by CPack over the staged files of every package before it packs them
# (CPACK_PRE_BUILD_SCRIPTS): the programs stripped as Debian's dh_strip
# strips them, their debug information kept apart, and the modes and times
# made the same for every build of the same commit, whatever the umask and
# the clock said.
include(${CMAKE_CURRENT_LIST_DIR}/PackageTree.cmake)
set(stage ${CPACK_TEMPORARY_DIRECTORY})

# ELF programs: the debug information goes to CPACK_KEST_DEBUG_DIR under
# its GNU build-id, as debuggers look for it, and the program keeps a link
# to it. Windows programs and libraries: their symbols go, which nothing
# loads; strip writes SOURCE_DATE_EPOCH into their headers, not its clock.
file(REMOVE_RECURSE ${CPACK_KEST_DEBUG_DIR}) # only this package's programs
file(GLOB_RECURSE files LIST_DIRECTORIES false "${stage}/*")
foreach(file IN LISTS files)
    file(READ ${file} magic LIMIT 4 HEX)
    if(magic MATCHES "^4d5a" AND file MATCHES "\\.(exe|dll)$")
        if(file MATCHES "\\.exe$")
            set(what --strip-all)
        else()
            set(what --strip-unneeded)
        endif()
        execute_process(COMMAND ${CMAKE_COMMAND} -E env SOURCE_DATE_EPOCH=${CPACK_KEST_SOURCE_DATE_EPOCH}
            ${CPACK_KEST_STRIP} ${what} ${file} COMMAND_ERROR_IS_FATAL ANY)
        continue()
    endif()
    if(NOT magic STREQUAL "7f454c46")
        continue()
    endif()
    execute_process(COMMAND ${CPACK_KEST_READELF} -n ${file}
        OUTPUT_VARIABLE notes COMMAND_ERROR_IS_FATAL ANY)
    if(NOT notes MATCHES "Build ID: ([0-9a-f][0-9a-f])([0-9a-f]+)")
        message(FATAL_ERROR "${file} has no GNU build-id")
    endif()
    set(debug ${CPACK_KEST_DEBUG_DIR}/.build-id/${CMAKE_MATCH_1}/${CMAKE_MATCH_2}.debug)
    get_filename_component(debug_dir ${debug} DIRECTORY)
    file(MAKE_DIRECTORY ${debug_dir})
    execute_process(COMMAND ${CPACK_KEST_OBJCOPY} --only-keep-debug --compress-debug-sections
        ${file} ${debug} COMMAND_ERROR_IS_FATAL ANY)
    execute_process(COMMAND ${CPACK_KEST_STRIP} --remove-section=.comment --remove-section=.note
        ${file} COMMAND_ERROR_IS_FATAL ANY)
    execute_process(COMMAND ${CPACK_KEST_OBJCOPY} --add-gnu-debuglink=${debug} ${file}
        COMMAND_ERROR_IS_FATAL ANY)
endforeach()

kest_fix_tree(${stage})
