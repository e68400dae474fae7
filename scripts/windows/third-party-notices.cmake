# Writes the notices for what the Windows downloads bundle besides the tool:
# Qt (which modules, its exact source and build, the code it carries inside)
# and the MinGW-w64 runtime, each with its licence texts, taken from the Qt
# source and from the copyright files of the Debian packages they came from.
#   cmake -DQT_SOURCE=<qtbase source> -DQT_PACKAGE_VERSION=<Debian version>
#         -DQT_OPTIONS=<configure options> -DOUTPUT=<file> -P third-party-notices.cmake
cmake_minimum_required(VERSION 3.25)

foreach(var QT_SOURCE QT_PACKAGE_VERSION OUTPUT)
    if(NOT DEFINED ${var})
        message(FATAL_ERROR "third-party-notices.cmake needs -D${var}=...")
    endif()
endforeach()

function(package_version package out)
    execute_process(COMMAND dpkg-query -W -f=\${Version} ${package}
        OUTPUT_VARIABLE version COMMAND_ERROR_IS_FATAL ANY)
    set(${out} ${version} PARENT_SCOPE)
endfunction()

# The paragraphs of a DEP-5 copyright file from the one whose first line is
# `first` up to the next paragraph of the same kind, as plain text.
function(copyright_paragraphs file first until out)
    file(READ ${file} text)
    string(FIND "${text}" "${first}" begin)
    if(begin EQUAL -1)
        message(FATAL_ERROR "${file} has no \"${first}\"")
    endif()
    string(LENGTH "${first}" length)
    string(SUBSTRING "${text}" ${begin} ${length} head)
    math(EXPR begin "${begin} + ${length}")
    string(SUBSTRING "${text}" ${begin} -1 text)
    string(FIND "${text}" "${until}" end)
    if(NOT end EQUAL -1)
        string(SUBSTRING "${text}" 0 ${end} text)
    endif()
    string(STRIP "${head}${text}" text)
    set(${out} "${text}" PARENT_SCOPE)
endfunction()

string(REGEX REPLACE "^([0-9.]+).*" "\\1" qt_version ${QT_PACKAGE_VERSION})
package_version(gcc-mingw-w64-x86-64-posix-runtime gcc_version)
package_version(mingw-w64-x86-64-dev mingw_version)
string(REPLACE "\n" " " options "${QT_OPTIONS}")
string(STRIP "${options}" options)
string(REGEX REPLACE " +" " " options "${options}")

set(rule "------------------------------------------------------------------------")
set(n "
Third-party software in the Kest Configuration Tool for Windows
${rule}

The Kest Configuration Tool itself is under the MIT licence (LICENSE.txt).
Its Windows downloads also hold the libraries below, each under its own
licence, whose full texts follow at the end of this file.

1. Qt ${qt_version}

   Files:    Qt6Core.dll, Qt6Gui.dll, Qt6Widgets.dll,
             platforms/qwindows.dll (the Windows platform plugin),
             styles/qwindowsvistastyle.dll (the Windows Vista style plugin)
   Modules:  Qt Core, Qt GUI and Qt Widgets of qtbase ${qt_version}
   Licence:  GNU Lesser General Public License version 3 (LGPL-3.0-only),
             which builds on the GNU General Public License version 3
   Copyright (C) The Qt Company Ltd. and other contributors.

   Source: the exact source of these libraries is Debian's source package
   qt6-base, version ${QT_PACKAGE_VERSION}, unchanged (in the Debian archive;
   \"apt-get source qt6-base=${QT_PACKAGE_VERSION}\" fetches it). The
   tool's own source holds the script that built them,
   scripts/windows/build-qt.sh, which runs Qt's CMake build with the
   MinGW-w64 cross-compiler (cmake/mingw-w64-x86_64.cmake) and these options:
   ${options}

   Qt's libraries are separate DLLs that the program loads at start: you may
   replace them with your own build of Qt ${qt_version} (for example, modified)
   built the same way, and the program will use it.

   Qt carries this third-party code inside these libraries:
")

set(notice_json
    3rdparty/blake2 3rdparty/double-conversion 3rdparty/easing 3rdparty/harfbuzz-ng
    3rdparty/icc 3rdparty/libpng 3rdparty/md4 3rdparty/md5 3rdparty/pcre2
    3rdparty/rfc6234 3rdparty/sha1 3rdparty/sha3 3rdparty/tinycbor 3rdparty/zlib
    corelib/kernel corelib/text corelib/tools gui/painting gui/text)
set(licence_texts "")
set(seen_files "")
foreach(dir ${notice_json})
    file(READ ${QT_SOURCE}/src/${dir}/qt_attribution.json json)
    string(JSON type TYPE "${json}")
    if(type STREQUAL OBJECT)
        set(json "[${json}]")
    endif()
    string(JSON count LENGTH "${json}")
    math(EXPR last "${count} - 1")
    foreach(i RANGE ${last})
        string(JSON usage ERROR_VARIABLE none GET "${json}" ${i} QtUsage)
        if(usage MATCHES "macOS")
            continue() # not part of a Windows build
        endif()
        string(JSON name GET "${json}" ${i} Name)
        string(JSON licence GET "${json}" ${i} License)
        string(JSON copyright ERROR_VARIABLE none GET "${json}" ${i} Copyright)
        string(JSON version ERROR_VARIABLE none GET "${json}" ${i} Version)
        string(JSON licence_file ERROR_VARIABLE none GET "${json}" ${i} LicenseFile)
        if(version MATCHES "NOTFOUND$" OR version MATCHES "\n")
            set(version "")
        endif()
        string(STRIP "${copyright}" copyright)
        string(REPLACE "\n" "\n     " copyright "${copyright}")
        string(APPEND n "\n   - ${name}")
        if(version)
            string(APPEND n " ${version}")
        endif()
        string(APPEND n "\n     Licence: ${licence}\n")
        if(NOT copyright MATCHES "NOTFOUND$")
            string(APPEND n "     ${copyright}\n")
        endif()
        if(NOT licence_file MATCHES "NOTFOUND$")
            get_filename_component(path ${QT_SOURCE}/src/${dir}/${licence_file} ABSOLUTE)
            file(RELATIVE_PATH shown ${QT_SOURCE} ${path})
            if(NOT EXISTS ${path})
                message(FATAL_ERROR "Qt's source lacks the licence text ${shown}")
            endif()
            if(NOT shown IN_LIST seen_files)
                list(APPEND seen_files ${shown})
                file(READ ${path} text)
                string(APPEND licence_texts "\n${rule}\n${name}: ${shown} of Qt's source\n${rule}\n\n${text}")
            endif()
            string(APPEND n "     Full text: \"${name}: ${shown}\" below\n")
        endif()
    endforeach()
endforeach()

set(gcc_copyright /usr/share/doc/gcc-mingw-w64-x86-64-posix-runtime/copyright)
set(mingw_copyright /usr/share/doc/mingw-w64-x86-64-dev/copyright)
copyright_paragraphs(${gcc_copyright} "GCC RUNTIME LIBRARY EXCEPTION" "\n\nlibquadmath" exception)
copyright_paragraphs(${mingw_copyright} "Files: mingw-w64-libraries/winpthreads/*"
    "Files: mingw-w64-libraries/winpthreads/tests_pthread/*" winpthreads)
copyright_paragraphs(${mingw_copyright} "\n\nLicense: expat\n" "\n\n" expat)
copyright_paragraphs(${mingw_copyright} "\n\nLicense: BSD-3-clause\n" "\n\n" bsd3)

string(APPEND n "
2. GCC runtime libraries

   Files:    libstdc++-6.dll, libgcc_s_seh-1.dll
   From:     GCC's MinGW-w64 runtime, Debian package
             gcc-mingw-w64-x86-64-posix-runtime ${gcc_version}
   Licence:  GNU General Public License version 3 with the GCC Runtime
             Library Exception version 3.1, which lets programs built with GCC
             carry these libraries under terms of their own choice
   Copyright (C) Free Software Foundation, Inc.
   Source:   Debian's source package gcc-mingw-w64 of that version

3. MinGW-w64 winpthreads

   Files:    libwinpthread-1.dll
   From:     MinGW-w64, Debian package mingw-w64-x86-64-dev ${mingw_version}
   Licence:  MIT (expat), BSD-3-Clause and public domain, as below
   Source:   Debian's source package mingw-w64 of that version

${rule}
The licences of the winpthreads library, from ${mingw_copyright}
${rule}

${winpthreads}

${expat}

${bsd3}

${rule}
GCC Runtime Library Exception, from ${gcc_copyright}
${rule}

${exception}

${rule}
GNU Lesser General Public License version 3 (LICENSES/LGPL-3.0-only.txt of Qt's source)
${rule}

")
file(READ ${QT_SOURCE}/LICENSES/LGPL-3.0-only.txt lgpl)
file(READ ${QT_SOURCE}/LICENSES/GPL-3.0-only.txt gpl)
string(APPEND n "${lgpl}\n${rule}\nGNU General Public License version 3 (LICENSES/GPL-3.0-only.txt of Qt's source)\n${rule}\n\n${gpl}")
string(APPEND n "${licence_texts}")
# Windows' own editors expect CRLF line ends.
string(REPLACE "\r\n" "\n" n "${n}")
string(REPLACE "\n" "\r\n" n "${n}")
string(REGEX REPLACE "^\r\n" "" n "${n}")
file(WRITE ${OUTPUT}.part "${n}")
file(RENAME ${OUTPUT}.part ${OUTPUT})
