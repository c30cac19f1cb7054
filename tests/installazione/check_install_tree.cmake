# Installs the build into a scratch prefix, as `cmake --install` would on a
# user's machine, and checks what lands there: the program, the desktop entry,
# the icon and the AppStream metadata, each valid and pointing at the others.
#
# -DBUILD_DIR=<build tree> -DWORK=<scratch directory> -DAPP_ID=<it.volterna.X>
# -DVERSION=<project version> -DDESKTOP_FILE_VALIDATE=<path> -DAPPSTREAMCLI=<path>

cmake_minimum_required(VERSION 3.25)

foreach(tool IN ITEMS DESKTOP_FILE_VALIDATE APPSTREAMCLI)
  if(NOT EXISTS "${${tool}}")
    message(FATAL_ERROR "${tool} not found: install desktop-file-utils and appstream")
  endif()
endforeach()

set(prefix "${WORK}/usr")
file(REMOVE_RECURSE "${WORK}")
execute_process(COMMAND "${CMAKE_COMMAND}" --install "${BUILD_DIR}" --prefix "${prefix}"
                RESULT_VARIABLE result OUTPUT_VARIABLE log ERROR_VARIABLE log)
if(NOT result EQUAL 0)
  message(FATAL_ERROR "cmake --install failed:\n${log}")
endif()

set(desktop "${prefix}/share/applications/${APP_ID}.desktop")
set(metainfo "${prefix}/share/metainfo/${APP_ID}.metainfo.xml")
set(failures "")
foreach(file IN ITEMS
    "${prefix}/bin/volterna"
    "${desktop}"
    "${prefix}/share/icons/hicolor/32x32/apps/${APP_ID}.png"
    "${metainfo}")
  if(NOT EXISTS "${file}")
    string(APPEND failures "  not installed: ${file}\n")
  endif()
endforeach()
if(failures)
  message(FATAL_ERROR "installed tree under ${prefix}:\n${failures}")
endif()

# desktop-file-validate passes only when it prints nothing (hints count);
# appstreamcli --strict fails on anything above a pedantic note, and
# validate-tree also finds the desktop entry the metadata launches.
function(validate label silent)
  execute_process(COMMAND ${ARGN} RESULT_VARIABLE result
                  OUTPUT_VARIABLE out ERROR_VARIABLE out)
  string(STRIP "${out}" out)
  if(NOT result EQUAL 0 OR (silent AND out))
    set(failures "${failures}  ${label} (exit ${result}):\n${out}\n" PARENT_SCOPE)
  endif()
endfunction()

validate("desktop-file-validate" TRUE "${DESKTOP_FILE_VALIDATE}" "${desktop}")
validate("appstreamcli validate" FALSE
         "${APPSTREAMCLI}" validate --no-net --strict "${metainfo}")
validate("appstreamcli validate-tree" FALSE
         "${APPSTREAMCLI}" validate-tree --no-net --strict "${WORK}")

# The desktop entry starts the installed program and shows the installed icon.
file(STRINGS "${desktop}" exec REGEX "^Exec=")
file(STRINGS "${desktop}" icon REGEX "^Icon=")
string(REGEX REPLACE "^Exec=([^ ]+).*" "\\1" exec "${exec}")
string(REGEX REPLACE "^Icon=" "" icon "${icon}")
if(NOT EXISTS "${prefix}/bin/${exec}")
  string(APPEND failures "  Exec=${exec} is not an installed program\n")
endif()
file(GLOB icons "${prefix}/share/icons/hicolor/*/apps/${icon}.png")
if(NOT icons)
  string(APPEND failures "  Icon=${icon} has no installed hicolor icon\n")
endif()

# The metadata names this release and launches this desktop entry.
file(READ "${metainfo}" xml)
if(NOT xml MATCHES "<release version=\"${VERSION}\" date=\"[0-9-]+\"")
  string(APPEND failures "  the metainfo has no release ${VERSION}\n")
endif()
if(NOT xml MATCHES "<project_license>GPL-3.0-or-later</project_license>")
  string(APPEND failures "  the metainfo does not give the licence GPL-3.0-or-later\n")
endif()
if(NOT xml MATCHES "<launchable type=\"desktop-id\">${APP_ID}\\.desktop</launchable>")
  string(APPEND failures "  the metainfo does not launch ${APP_ID}.desktop\n")
endif()

# The developer, in whichever form the AppStream found takes
# (packaging/CMakeLists.txt).
if(NOT xml MATCHES "<developer id=\"[a-z.]+\">[ \n]*<name>Volterna</name>[ \n]*</developer>"
   AND NOT xml MATCHES "<developer_name>Volterna</developer_name>")
  string(APPEND failures "  the metainfo does not name its developer\n")
endif()

if(failures)
  message(FATAL_ERROR "installed tree under ${prefix}:\n${failures}")
endif()
message(STATUS "installed tree under ${prefix} is complete and valid")
