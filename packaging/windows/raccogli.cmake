# Gathers the Windows program folder: volterna.exe, the plugins given, every
# DLL they import, directly or through another DLL, that lies in one of the
# given folders (Qt's and the compiler runtime's; what none of them holds is
# Windows' own: kernel32, user32, ...), and the licences in LICENZE/. The
# programs and DLLs are stripped. Also writes the installer's and the
# uninstaller's file lists as an NSIS header.
#
# cmake -DESEGUIBILE=<exe> -DPLUGIN=<dll>|... -DCARTELLE_DLL=<dir>|...
#       -DOBJDUMP=<objdump> -DSTRIP=<strip> -DLICENZA=<the program's licence>
#       -DNOTE=<folder of the third-party notices> -DCARTELLA=<out dir>
#       -DELENCO_NSIS=<header> -DELENCO_ZIP=<the zip's entries, one a line>
#       -DSORGENTE=<the source tree, for the time of its last commit>
#       -P raccogli.cmake
cmake_minimum_required(VERSION 3.25)

foreach(variabile IN ITEMS ESEGUIBILE PLUGIN CARTELLE_DLL OBJDUMP STRIP LICENZA NOTE
                           CARTELLA ELENCO_NSIS ELENCO_ZIP SORGENTE)
  if(NOT DEFINED ${variabile})
    message(FATAL_ERROR "raccogli.cmake: -D${variabile}= is missing")
  endif()
endforeach()
string(REPLACE "|" ";" PLUGIN "${PLUGIN}")
string(REPLACE "|" ";" CARTELLE_DLL "${CARTELLE_DLL}")

# CMake reads the imports of PE files with the MinGW objdump. It matches DLL
# names in lower case (as Windows matches them without regard to case) and
# then looks for the lower-case name on disk, which on Linux misses
# Qt6Core.dll: so it looks in a folder of lower-case links to the DLLs.
get_filename_component(lavoro "${ELENCO_NSIS}" DIRECTORY)
set(minuscole "${lavoro}/dll-minuscole")
file(REMOVE_RECURSE "${minuscole}")
file(MAKE_DIRECTORY "${minuscole}")
foreach(cartella IN LISTS CARTELLE_DLL)
  file(GLOB dll_cartella LIST_DIRECTORIES false "${cartella}/*.dll")
  foreach(dll IN LISTS dll_cartella)
    get_filename_component(nome "${dll}" NAME)
    string(TOLOWER "${nome}" nome)
    if(NOT EXISTS "${minuscole}/${nome}")
      file(CREATE_LINK "${dll}" "${minuscole}/${nome}" SYMBOLIC)
    endif()
  endforeach()
endforeach()

set(CMAKE_GET_RUNTIME_DEPENDENCIES_PLATFORM "windows+pe")
set(CMAKE_GET_RUNTIME_DEPENDENCIES_TOOL objdump)
set(CMAKE_GET_RUNTIME_DEPENDENCIES_COMMAND "${OBJDUMP}")
file(GET_RUNTIME_DEPENDENCIES
  EXECUTABLES "${ESEGUIBILE}"
  MODULES ${PLUGIN}
  DIRECTORIES "${minuscole}"
  RESOLVED_DEPENDENCIES_VAR collegate
  UNRESOLVED_DEPENDENCIES_VAR di_windows)
set(dll_trovate)
foreach(collegata IN LISTS collegate)
  file(REAL_PATH "${collegata}" dll)
  list(APPEND dll_trovate "${dll}")
endforeach()
list(REMOVE_DUPLICATES dll_trovate)

file(REMOVE_RECURSE "${CARTELLA}")
file(MAKE_DIRECTORY "${CARTELLA}")

# Each file's place in the folder: the program and the DLLs at the top, each
# plugin in the folder of its kind, as in Qt's own layout (platforms/, ...),
# where Qt looks for them beside the program without a qt.conf.
set(posti)
foreach(file IN ITEMS "${ESEGUIBILE}" ${dll_trovate})
  get_filename_component(nome "${file}" NAME)
  list(APPEND posti "${nome}")
  file(COPY_FILE "${file}" "${CARTELLA}/${nome}")
endforeach()
set(sottocartelle)
foreach(file IN LISTS PLUGIN)
  get_filename_component(nome "${file}" NAME)
  get_filename_component(tipo "${file}" DIRECTORY)
  get_filename_component(tipo "${tipo}" NAME)
  list(APPEND posti "${tipo}/${nome}")
  list(APPEND sottocartelle "${tipo}")
  file(MAKE_DIRECTORY "${CARTELLA}/${tipo}")
  file(COPY_FILE "${file}" "${CARTELLA}/${tipo}/${nome}")
endforeach()
list(REMOVE_DUPLICATES sottocartelle)

# Every file, and every PE header strip writes, carries one time: that of the
# last commit (SOURCE_DATE_EPOCH, when set, says otherwise), so that the same
# sources give the same zip and installer wherever and whenever they are
# built. Without git and SOURCE_DATE_EPOCH: 1 January 1980, the first time a
# zip can hold.
if(DEFINED ENV{SOURCE_DATE_EPOCH})
  set(epoca "$ENV{SOURCE_DATE_EPOCH}")
else()
  execute_process(COMMAND git -C "${SORGENTE}" log -1 --format=%ct
                  OUTPUT_VARIABLE epoca OUTPUT_STRIP_TRAILING_WHITESPACE
                  RESULT_VARIABLE esito ERROR_QUIET)
  if(NOT esito EQUAL 0 OR NOT epoca MATCHES "^[0-9]+$")
    set(epoca 315532800)
  endif()
endif()

# Said again for tests/windows-pacchetti/prova-riproducibile.sh.
file(WRITE "${lavoro}/epoca.txt" "${epoca}\n")

foreach(posto IN LISTS posti)
  execute_process(COMMAND ${CMAKE_COMMAND} -E env SOURCE_DATE_EPOCH=${epoca}
                          "${STRIP}" --strip-unneeded "${CARTELLA}/${posto}"
                  RESULT_VARIABLE esito)
  if(NOT esito EQUAL 0)
    message(FATAL_ERROR "raccogli.cmake: ${STRIP} failed on ${posto}")
  endif()
endforeach()

# The licences: the program's own, and a notice for each piece of someone
# else's work the folder holds.
file(MAKE_DIRECTORY "${CARTELLA}/LICENZE")
file(COPY_FILE "${LICENZA}" "${CARTELLA}/LICENZE/volterna-GPL-3.0.txt")
list(APPEND posti "LICENZE/volterna-GPL-3.0.txt")
file(GLOB note RELATIVE "${NOTE}" "${NOTE}/*.txt")
list(SORT note)
foreach(nota IN LISTS note)
  file(COPY_FILE "${NOTE}/${nota}" "${CARTELLA}/LICENZE/${nota}")
  list(APPEND posti "LICENZE/${nota}")
endforeach()
list(APPEND sottocartelle LICENZE)

# The same permissions whatever the umask, and the one time.
list(SORT posti)
set(cartelle "${CARTELLA}")
foreach(sotto IN LISTS sottocartelle)
  list(APPEND cartelle "${CARTELLA}/${sotto}")
endforeach()
foreach(posto IN LISTS posti)
  file(CHMOD "${CARTELLA}/${posto}" FILE_PERMISSIONS OWNER_READ OWNER_WRITE GROUP_READ WORLD_READ)
endforeach()
foreach(cartella IN LISTS cartelle)
  file(CHMOD "${cartella}" DIRECTORY_PERMISSIONS OWNER_READ OWNER_WRITE OWNER_EXECUTE
                                                 GROUP_READ GROUP_EXECUTE WORLD_READ WORLD_EXECUTE)
endforeach()
execute_process(COMMAND touch -h -d @${epoca} ${cartelle} RESULT_VARIABLE esito)
if(NOT esito EQUAL 0)
  message(FATAL_ERROR "raccogli.cmake: touch failed")
endif()
execute_process(COMMAND touch -d @${epoca} ${posti} WORKING_DIRECTORY "${CARTELLA}" RESULT_VARIABLE esito)
if(NOT esito EQUAL 0)
  message(FATAL_ERROR "raccogli.cmake: touch failed")
endif()
# The zip's entries, in this order.
get_filename_component(nome_cartella "${CARTELLA}" NAME)
list(TRANSFORM posti PREPEND "${nome_cartella}/" OUTPUT_VARIABLE voci_zip)
string(JOIN "\n" voci_zip ${voci_zip})
file(WRITE "${ELENCO_ZIP}" "${voci_zip}\n")

# The installer: one File line per file, under the folder it goes to. The
# uninstaller deletes exactly those files, then the folders if left empty,
# and afterwards looks for each of them again.
set(installa "")
set(rimuovi "")
set(rimasti "")
set(cartella_corrente "")
foreach(posto IN LISTS posti)
  get_filename_component(sotto "${posto}" DIRECTORY)
  if(NOT sotto STREQUAL cartella_corrente OR installa STREQUAL "")
    string(REPLACE "/" "\\" sotto_windows "${sotto}")
    if(sotto STREQUAL "")
      string(APPEND installa "  SetOutPath \"$INSTDIR\"\n")
    else()
      string(APPEND installa "  SetOutPath \"$INSTDIR\\${sotto_windows}\"\n")
    endif()
    set(cartella_corrente "${sotto}")
  endif()
  string(REPLACE "/" "\\" posto_windows "${posto}")
  string(APPEND installa "  File \"${CARTELLA}/${posto}\"\n")
  string(APPEND rimuovi "  Delete \"$INSTDIR\\${posto_windows}\"\n")
  string(APPEND rimasti "  \${If} \${FileExists} \"$INSTDIR\\${posto_windows}\"\n"
                        "    DetailPrint \"$(TESTO_NON_RIMOSSO) $INSTDIR\\${posto_windows}\"\n"
                        "    IntOp \${CONTATORE} \${CONTATORE} + 1\n"
                        "  \${EndIf}\n")
endforeach()
foreach(sotto IN LISTS sottocartelle)
  string(APPEND rimuovi "  RMDir \"$INSTDIR\\${sotto}\"\n")
endforeach()

file(WRITE "${ELENCO_NSIS}"
"; Made by raccogli.cmake from the program folder ${CARTELLA}.
!macro InstallaFile
${installa}  SetOutPath \"$INSTDIR\"
!macroend
!macro RimuoviFile
${rimuovi}!macroend
; Adds to the variable CONTATORE one for each file still there.
!macro ContaRimasti CONTATORE
${rimasti}!macroend
")

list(LENGTH posti quanti)
list(LENGTH di_windows quanti_windows)
message(STATUS "Windows program folder: ${quanti} files; "
               "${quanti_windows} DLLs left to Windows")
