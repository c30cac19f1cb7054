# Installs the build into a scratch prefix, as `cmake --install` would on a
# user's machine, and checks what lands there: the program, the desktop entry,
# the icons and the AppStream metadata, each valid and pointing at the others,
# in English with Italian translations; and the catalogue a software centre
# gets from the tree (appstreamcli compose) holds the program with its icons.
#
# -DBUILD_DIR=<build tree> -DWORK=<scratch directory> -DAPP_ID=<it.volterna.X>
# -DVERSION=<project version> -DDESKTOP_FILE_VALIDATE=<path> -DAPPSTREAMCLI=<path>
# -DAPPSTREAMCLI_COMPOSE=<path of appstreamcli's compose add-on, or empty>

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
set(icons "${prefix}/share/icons/hicolor")
foreach(file IN ITEMS
    "${prefix}/bin/volterna"
    "${desktop}"
    "${icons}/scalable/apps/${APP_ID}.svg"
    "${icons}/32x32/apps/${APP_ID}.png"
    "${icons}/48x48/apps/${APP_ID}.png"
    "${icons}/64x64/apps/${APP_ID}.png"
    "${icons}/128x128/apps/${APP_ID}.png"
    "${icons}/256x256/apps/${APP_ID}.png"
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

# One identity: the window announces the entry's name (tst_scrivania checks
# the window's side).
file(STRINGS "${desktop}" wmclass REGEX "^StartupWMClass=")
if(NOT wmclass STREQUAL "StartupWMClass=${APP_ID}")
  string(APPEND failures "  StartupWMClass is \"${wmclass}\", not the entry's name ${APP_ID}\n")
endif()

# Found in any language: English by default, Italian as a translation.
# (file(STRINGS) escapes the semicolons; they are read as commas.)
file(STRINGS "${desktop}" keywords REGEX "^Keywords=")
file(STRINGS "${desktop}" keywords_it REGEX "^Keywords\\[it\\]=")
string(REPLACE "\\;" "," keywords "${keywords}")
string(REPLACE "\\;" "," keywords_it "${keywords_it}")
foreach(word IN ITEMS resistor calculator ohm)
  if(NOT keywords MATCHES "[=,]${word},")
    string(APPEND failures "  the default Keywords lack \"${word}\": ${keywords}\n")
  endif()
endforeach()
foreach(word IN ITEMS resistore calcolatrice ohm)
  if(NOT keywords_it MATCHES "[=,]${word},")
    string(APPEND failures "  Keywords[it] lacks \"${word}\": ${keywords_it}\n")
  endif()
endforeach()
foreach(key IN ITEMS GenericName Comment)
  file(STRINGS "${desktop}" default REGEX "^${key}=")
  file(STRINGS "${desktop}" italian REGEX "^${key}\\[it\\]=")
  if(NOT italian OR default MATCHES "(elettronica|resistori)")
    string(APPEND failures "  ${key} is not English with an Italian translation: ${default} / ${italian}\n")
  endif()
endforeach()
# The program says it speaks Italian, and claims nothing it does not do: it
# shows the tolerance band's colours as a legend, it computes no tolerance.
if(NOT xml MATCHES "Its interface is in Italian")
  string(APPEND failures "  the metainfo does not say the interface is Italian\n")
endif()
include(${CMAKE_CURRENT_LIST_DIR}/Affermazioni.cmake)
volterna_tolleranza_come_legenda(failures "${xml}" "the metainfo")
# Release notes.
if(NOT xml MATCHES "<release version=\"${VERSION}\"[^>]*>[ \n]*<description>[ \n]*<ul>[ \n]*<li>")
  string(APPEND failures "  the release ${VERSION} has no notes\n")
endif()

# What a software centre gets from the tree. appstreamcli's compose add-on
# (Debian: appstream-compose) wants an icon of at least 64 x 64 px for the
# component, or leaves it out of the catalogue (icon-not-found).
if(APPSTREAMCLI_COMPOSE STREQUAL "" OR NOT EXISTS "${APPSTREAMCLI_COMPOSE}")
  message(WARNING "appstreamcli compose not checked: its add-on (Debian package appstream-compose) is not installed")
else()
  set(catalogue "${WORK}/catalogue")
  execute_process(COMMAND "${APPSTREAMCLI}" compose --no-color --no-net --origin=volterna
                          "--result-root=${catalogue}" "${WORK}"
                  RESULT_VARIABLE result OUTPUT_VARIABLE out ERROR_VARIABLE out)
  file(GLOB_RECURSE written "${catalogue}/*volterna.xml.gz")
  set(component "")
  if(written)
    execute_process(COMMAND gzip -dc "${written}" OUTPUT_VARIABLE component)
  endif()
  if(NOT result EQUAL 0 OR NOT component MATCHES "<id>${APP_ID}</id>")
    string(APPEND failures "  appstreamcli compose wrote no component ${APP_ID} (exit ${result}):\n${out}\n${component}\n")
  else()
    foreach(size IN ITEMS 64 128)
      if(NOT component MATCHES "<icon type=\"cached\" width=\"${size}\" height=\"${size}\">")
        string(APPEND failures "  the composed component has no ${size} px icon:\n${component}\n")
      endif()
    endforeach()
  endif()
endif()

if(failures)
  message(FATAL_ERROR "installed tree under ${prefix}:\n${failures}")
endif()
message(STATUS "installed tree under ${prefix} is complete and valid")
