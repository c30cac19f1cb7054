# Gathers the Windows program folder: volterna.exe, the plugins given, and
# every DLL they import, directly or through another DLL, that lies in one of
# the given folders (Qt's and the compiler runtime's); what none of them holds
# is Windows' own (kernel32, user32, ...). Everything is stripped. Also writes
# the installer's file lists and the installed size as an NSIS header.
#
# cmake -DESEGUIBILE=<exe> -DPLUGIN=<dll>|... -DCARTELLE_DLL=<dir>|...
#       -DOBJDUMP=<objdump> -DSTRIP=<strip> -DCARTELLA=<out dir>
#       -DELENCO_NSIS=<header> -P raccogli.cmake
cmake_minimum_required(VERSION 3.25)

foreach(variabile IN ITEMS ESEGUIBILE PLUGIN CARTELLE_DLL OBJDUMP STRIP CARTELLA ELENCO_NSIS)
  if(NOT DEFINED ${variabile})
    message(FATAL_ERROR "raccogli.cmake: -D${variabile}= is missing")
  endif()
endforeach()
string(REPLACE "|" ";" PLUGIN "${PLUGIN}")
string(REPLACE "|" ";" CARTELLE_DLL "${CARTELLE_DLL}")

# Windows matches DLL names without regard to case; objdump gives them as the
# linker wrote them (QT6CORE.dll, Qt6Core.dll). Index the folders by lower case.
set(noti)
foreach(cartella IN LISTS CARTELLE_DLL)
  file(GLOB dll_cartella LIST_DIRECTORIES false "${cartella}/*.dll")
  foreach(dll IN LISTS dll_cartella)
    get_filename_component(nome "${dll}" NAME)
    string(TOLOWER "${nome}" chiave)
    if(NOT DEFINED dll_${chiave})
      set(dll_${chiave} "${dll}")
    endif()
  endforeach()
endforeach()

# The DLL names a PE file imports, from objdump's "DLL Name:" lines.
function(importazioni file risultato)
  execute_process(COMMAND "${OBJDUMP}" -p "${file}"
                  OUTPUT_VARIABLE intestazioni RESULT_VARIABLE esito)
  if(NOT esito EQUAL 0)
    message(FATAL_ERROR "raccogli.cmake: ${OBJDUMP} cannot read ${file}")
  endif()
  string(REGEX MATCHALL "DLL Name: [^\n]+" righe "${intestazioni}")
  list(TRANSFORM righe REPLACE "^DLL Name: " "")
  list(TRANSFORM righe STRIP)
  set(${risultato} "${righe}" PARENT_SCOPE)
endfunction()

# Breadth first from the program and the plugins.
set(da_leggere "${ESEGUIBILE}" ${PLUGIN})
set(dll_trovate)
while(da_leggere)
  list(POP_FRONT da_leggere file)
  importazioni("${file}" nomi)
  foreach(nome IN LISTS nomi)
    string(TOLOWER "${nome}" chiave)
    if(DEFINED dll_${chiave} AND NOT dll_${chiave} IN_LIST dll_trovate)
      list(APPEND dll_trovate "${dll_${chiave}}")
      list(APPEND da_leggere "${dll_${chiave}}")
    endif()
  endforeach()
endwhile()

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

set(byte 0)
foreach(posto IN LISTS posti)
  execute_process(COMMAND "${STRIP}" --strip-unneeded "${CARTELLA}/${posto}"
                  RESULT_VARIABLE esito)
  if(NOT esito EQUAL 0)
    message(FATAL_ERROR "raccogli.cmake: ${STRIP} failed on ${posto}")
  endif()
  file(SIZE "${CARTELLA}/${posto}" dimensione)
  math(EXPR byte "${byte} + ${dimensione}")
endforeach()

# The installer: one File line per file, under the folder it goes to; the
# uninstaller deletes exactly those files, then the folders if left empty.
# Add/Remove Programs reads the size in KiB.
math(EXPR kib "(${byte} + 1023) / 1024")
set(installa "")
set(rimuovi "")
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
endforeach()
foreach(sotto IN LISTS sottocartelle)
  string(APPEND rimuovi "  RMDir \"$INSTDIR\\${sotto}\"\n")
endforeach()

file(WRITE "${ELENCO_NSIS}"
"; Made by raccogli.cmake from the program folder ${CARTELLA}.
!define DIMENSIONE_KIB ${kib}
!macro InstallaFile
${installa}  SetOutPath \"$INSTDIR\"
!macroend
!macro RimuoviFile
${rimuovi}!macroend
")

list(LENGTH posti quanti)
message(STATUS "Windows program folder: ${quanti} files, ${kib} KiB")
