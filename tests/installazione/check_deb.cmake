# Builds the Debian package with CPack from the build tree, into a scratch
# directory, and checks its control fields and its contents, then lets
# lintian check it as Debian checks its own (--pedantic): no error or
# warning but those overridden with a reason.
#
# -DBUILD_DIR=<build tree> -DWORK=<scratch directory> -DAPP_ID=<it.volterna.X>
# -DVERSION=<project version> -DDPKG_DEB=<dpkg-deb> -DLINTIAN=<lintian>

cmake_minimum_required(VERSION 3.25)

if(NOT EXISTS "${DPKG_DEB}")
  message(FATAL_ERROR "dpkg-deb not found")
endif()
get_filename_component(cmake_bin "${CMAKE_COMMAND}" DIRECTORY)
find_program(CPACK NAMES cpack HINTS "${cmake_bin}" NO_DEFAULT_PATH)
if(NOT CPACK)
  find_program(CPACK NAMES cpack REQUIRED)
endif()

file(REMOVE_RECURSE "${WORK}")
execute_process(COMMAND "${CPACK}" -G DEB --config "${BUILD_DIR}/CPackConfig.cmake" -B "${WORK}"
                RESULT_VARIABLE result OUTPUT_VARIABLE log ERROR_VARIABLE log)
if(NOT result EQUAL 0)
  message(FATAL_ERROR "cpack -G DEB failed:\n${log}")
endif()

execute_process(COMMAND dpkg --print-architecture OUTPUT_VARIABLE arch
                OUTPUT_STRIP_TRAILING_WHITESPACE)
set(deb "${WORK}/volterna_${VERSION}_${arch}.deb")
if(NOT EXISTS "${deb}")
  file(GLOB debs "${WORK}/*.deb")
  message(FATAL_ERROR "expected ${deb}; cpack wrote: ${debs}\n${log}")
endif()

# dpkg_deb(<out> <option> [<field>]): dpkg-deb <option> <deb> [<field>]
function(dpkg_deb out option)
  execute_process(COMMAND "${DPKG_DEB}" ${option} "${deb}" ${ARGN} RESULT_VARIABLE result
                  OUTPUT_VARIABLE text ERROR_VARIABLE errors)
  if(NOT result EQUAL 0)
    message(FATAL_ERROR "dpkg-deb ${option} ${ARGN} failed:\n${errors}")
  endif()
  set(${out} "${text}" PARENT_SCOPE)
endfunction()

set(failures "")

# Control fields.
dpkg_deb(package -f Package)
dpkg_deb(version -f Version)
dpkg_deb(section -f Section)
dpkg_deb(depends -f Depends)
dpkg_deb(recommends -f Recommends)
string(STRIP "${package}" package)
string(STRIP "${version}" version)
string(STRIP "${section}" section)
if(NOT package STREQUAL "volterna")
  string(APPEND failures "  Package: ${package}\n")
endif()
if(NOT version STREQUAL VERSION)
  string(APPEND failures "  Version: ${version}, expected ${VERSION}\n")
endif()
if(section STREQUAL "")
  string(APPEND failures "  no Section\n")
endif()

# Depends, reduced to package names: "libc6 (>= 2.34), libqt6core6 (>= 6.4)".
string(REGEX REPLACE "\\([^)]*\\)" "" names "${depends}")
string(REGEX REPLACE "[ \n]" "" names "${names}")
string(REPLACE "|" "," names "${names}")
string(REPLACE "," ";" names "${names}")
# The libraries' packages are named as on the release this runs on (Debian
# 13 renamed libqt6core6 libqt6core6t64 for its 64-bit time_t): read from the
# package that holds each library here.
execute_process(COMMAND dpkg-architecture -qDEB_HOST_MULTIARCH OUTPUT_VARIABLE multiarch
                OUTPUT_STRIP_TRAILING_WHITESPACE)
set(libraries_needed "")
foreach(library IN ITEMS libc.so.6 libstdc++.so.6
    libQt6Core.so.6 libQt6Gui.so.6 libQt6Widgets.so.6)
  execute_process(COMMAND dpkg-query -S "*/${multiarch}/${library}" RESULT_VARIABLE result
                  OUTPUT_VARIABLE owner ERROR_VARIABLE errors)
  # "libqt6core6t64:amd64: /usr/lib/x86_64-linux-gnu/libQt6Core.so.6"
  if(NOT result EQUAL 0 OR NOT owner MATCHES "^([^:, ]+)")
    message(FATAL_ERROR "no installed package holds ${library}:\n${errors}")
  endif()
  list(APPEND libraries_needed ${CMAKE_MATCH_1})
endforeach()
foreach(needed IN LISTS libraries_needed ITEMS
    qt6-qpa-plugins)  # loaded at run time: added by hand, not by shlibdeps
  if(NOT needed IN_LIST names)
    string(APPEND failures "  Depends lacks ${needed}: ${depends}\n")
  endif()
endforeach()

# Recommends: the fonts of the layout and the Wayland platform plugin.
string(REGEX REPLACE "[ \n]" "" recommended "${recommends}")
string(REPLACE "," ";" recommended "${recommended}")
foreach(needed IN ITEMS fonts-liberation qt6-wayland)
  if(NOT needed IN_LIST recommended)
    string(APPEND failures "  Recommends lacks ${needed}: ${recommends}\n")
  endif()
endforeach()

# Contents: the installed files, all under /usr.
dpkg_deb(listing -c)
string(REGEX MATCHALL "\\./[^\n]*" paths "${listing}")
foreach(path IN LISTS paths)
  string(REGEX REPLACE " -> .*" "" path "${path}")
  if(NOT path MATCHES "^\\./(usr/.*)?$")
    string(APPEND failures "  outside /usr: ${path}\n")
  endif()
endforeach()
foreach(file IN ITEMS
    usr/bin/volterna
    usr/share/applications/${APP_ID}.desktop
    usr/share/icons/hicolor/scalable/apps/${APP_ID}.svg
    usr/share/icons/hicolor/32x32/apps/${APP_ID}.png
    usr/share/icons/hicolor/64x64/apps/${APP_ID}.png
    usr/share/icons/hicolor/256x256/apps/${APP_ID}.png
    usr/share/metainfo/${APP_ID}.metainfo.xml
    usr/share/man/man1/volterna.1.gz
    usr/share/lintian/overrides/volterna
    usr/share/doc/volterna/changelog.gz
    usr/share/doc/volterna/copyright)
  if(NOT "./${file}" IN_LIST paths)
    string(APPEND failures "  not packaged: /${file}\n")
  endif()
endforeach()

# The licence as Debian reads it: a machine-readable copyright file that
# gives the program's licence for all its files.
execute_process(COMMAND "${DPKG_DEB}" -x "${deb}" "${WORK}/tree" RESULT_VARIABLE result)
set(copyright "${WORK}/tree/usr/share/doc/volterna/copyright")
if(result EQUAL 0 AND EXISTS "${copyright}")
  file(READ "${copyright}" text)
  foreach(pattern IN ITEMS
      "^Format: https://www.debian.org/doc/packaging-manuals/copyright-format/1.0/\n"
      "\nFiles: \\*\nCopyright: [^\n]+\nLicense: GPL-3\\+\n"
      "either version 3 of the License, or\n \\(at your option\\) any later version"
      "/usr/share/common-licenses/GPL-3"
      # Qt's Italian translation, embedded in the program, has a licence of
      # its own; so has the AppStream metadata.
      "\nFiles: qtbase_it.qm\nCopyright: [^\n]+\nLicense: GPL-3 with Qt-1.0 exception\n"
      "\nLicense: GPL-3 with Qt-1.0 exception\n This program"
      "\nFiles: [^\n]*metainfo[^\n]*\nCopyright: [^\n]+\nLicense: CC0-1.0\n"
      "\nLicense: CC0-1.0\n")
    if(NOT text MATCHES "${pattern}")
      string(APPEND failures "  the copyright file has no match for ${pattern}\n")
    endif()
  endforeach()
endif()

# The description claims nothing the program does not do: it shows the
# tolerance band's colours as a legend, it computes no tolerance.
dpkg_deb(description -f Description)
include(${CMAKE_CURRENT_LIST_DIR}/Affermazioni.cmake)
volterna_tolleranza_come_legenda(failures "${description}" "the description")

# Every override says why (a comment right above it).
set(overrides "${WORK}/tree/usr/share/lintian/overrides/volterna")
if(EXISTS "${overrides}")
  file(STRINGS "${overrides}" lines)
  set(previous "")
  foreach(line IN LISTS lines)
    if(NOT line MATCHES "^#" AND NOT line STREQUAL "" AND NOT previous MATCHES "^#")
      string(APPEND failures "  lintian override without a reason above it: ${line}\n")
    endif()
    set(previous "${line}")
  endforeach()
endif()

if(failures)
  message(FATAL_ERROR "${deb}:\n${failures}\nContents:\n${listing}")
endif()

if(NOT EXISTS "${LINTIAN}")
  message(FATAL_ERROR "lintian not found (Debian package lintian, in scripts/packages-test.txt)")
endif()
# Errors and warnings fail; information (I:), pedantic notes (P:) and
# experimental ones (X:) are shown in the log only. (With --show-overrides
# lintian 2.116 exits 2 for an overridden error: the overrides are not shown.)
execute_process(COMMAND "${LINTIAN}" --pedantic --display-info --tag-display-limit 0 "${deb}"
                RESULT_VARIABLE result OUTPUT_VARIABLE report ERROR_VARIABLE errors)
string(REGEX MATCHALL "(^|\n)[EW]: [^\n]*" found "${report}")
if(found OR NOT result EQUAL 0)
  message(FATAL_ERROR "lintian --pedantic ${deb} (exit ${result}):\n${report}\n${errors}")
endif()
message(STATUS "lintian --pedantic:\n${report}")
message(STATUS "${deb} is complete")
