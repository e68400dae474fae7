# Run by CPack after each generator has written its packages
# (CPACK_POST_BUILD_SCRIPTS, with CPACK_PACKAGE_FILES): each .deb packed
# again by dpkg-deb, each zip by zip, and SHA256SUMS beside the downloads.
include(${CMAKE_CURRENT_LIST_DIR}/PackageTree.cmake)

# CPack's ar and control members carry the time of the packing and the
# umask's modes; dpkg-deb takes SOURCE_DATE_EPOCH for the first, and the
# control files' modes are set here. The data are as the staging left them
# (cmake/PackageStaging.cmake).
foreach(package IN LISTS CPACK_PACKAGE_FILES)
    if(NOT package MATCHES "\\.deb$")
        continue()
    endif()
    set(tree ${CPACK_TOPLEVEL_DIRECTORY}/repack)
    file(REMOVE_RECURSE ${tree})
    execute_process(COMMAND dpkg-deb --raw-extract ${package} ${tree} COMMAND_ERROR_IS_FATAL ANY)
    kest_fix_tree(${tree})
    execute_process(COMMAND ${CMAKE_COMMAND} -E env SOURCE_DATE_EPOCH=${CPACK_KEST_SOURCE_DATE_EPOCH}
            dpkg-deb --root-owner-group -Zxz --build ${tree} ${package}
        OUTPUT_QUIET COMMAND_ERROR_IS_FATAL ANY)
    file(REMOVE_RECURSE ${tree})
endforeach()

# CPack's zip holds each file's inode change time and lists the files in
# the order the folder gives them; zip -X writes neither, the files sorted
# and the times, in UTC, the release's.
foreach(package IN LISTS CPACK_PACKAGE_FILES)
    if(NOT package MATCHES "\\.zip$")
        continue()
    endif()
    set(tree ${CPACK_TOPLEVEL_DIRECTORY}/rezip)
    file(REMOVE_RECURSE ${tree})
    file(MAKE_DIRECTORY ${tree})
    execute_process(COMMAND ${CMAKE_COMMAND} -E tar xf ${package} WORKING_DIRECTORY ${tree}
        COMMAND_ERROR_IS_FATAL ANY)
    kest_fix_tree(${tree})
    file(GLOB_RECURSE entries LIST_DIRECTORIES true RELATIVE ${tree} "${tree}/*")
    list(SORT entries)
    list(JOIN entries "\n" listing)
    file(WRITE ${CPACK_TOPLEVEL_DIRECTORY}/rezip.list "${listing}\n")
    file(REMOVE ${package})
    execute_process(COMMAND ${CMAKE_COMMAND} -E env TZ=UTC LC_ALL=C zip -X -9 -q ${package} -@
        INPUT_FILE ${CPACK_TOPLEVEL_DIRECTORY}/rezip.list WORKING_DIRECTORY ${tree}
        COMMAND_ERROR_IS_FATAL ANY)
    file(REMOVE_RECURSE ${tree} ${CPACK_TOPLEVEL_DIRECTORY}/rezip.list)
endforeach()

# SHA256SUMS lists what this build packed, as sha256sum writes it: the
# files just written replace their old lines, lines of files gone are
# dropped, and the other generator's files stay.
set(sums_file ${CPACK_PACKAGE_DIRECTORY}/SHA256SUMS)
set(lines)
if(EXISTS ${sums_file})
    file(STRINGS ${sums_file} old_lines)
    foreach(line IN LISTS old_lines)
        if(line MATCHES "^[0-9a-f]+  (.+)$" AND EXISTS ${CPACK_PACKAGE_DIRECTORY}/${CMAKE_MATCH_1})
            set(name ${CMAKE_MATCH_1})
            set(written FALSE)
            foreach(package IN LISTS CPACK_PACKAGE_FILES)
                get_filename_component(package_name ${package} NAME)
                if(package_name STREQUAL name)
                    set(written TRUE)
                endif()
            endforeach()
            if(NOT written)
                list(APPEND lines "${line}")
            endif()
        endif()
    endforeach()
endif()
foreach(package IN LISTS CPACK_PACKAGE_FILES)
    file(SHA256 ${package} sum)
    get_filename_component(name ${package} NAME)
    list(APPEND lines "${sum}  ${name}")
endforeach()
list(SORT lines)
list(JOIN lines "\n" text)
file(WRITE ${sums_file} "${text}\n")
