# Writes the size Add/Remove Programs shows for an install, as an NSIS
# header: every file the installer puts in the program folder, which are the
# files of the portable folder and the uninstaller, in KiB (rounded up).
#
# cmake -DCARTELLA=<program folder> -DDISINSTALLATORE=<disinstalla.exe>
#       -DUSCITA=<header> -P dimensione.cmake
cmake_minimum_required(VERSION 3.25)

foreach(variabile IN ITEMS CARTELLA DISINSTALLATORE USCITA)
  if(NOT DEFINED ${variabile})
    message(FATAL_ERROR "dimensione.cmake: -D${variabile}= is missing")
  endif()
endforeach()

file(GLOB_RECURSE installati LIST_DIRECTORIES false "${CARTELLA}/*")
list(APPEND installati "${DISINSTALLATORE}")
set(byte 0)
foreach(file IN LISTS installati)
  file(SIZE "${file}" dimensione)
  math(EXPR byte "${byte} + ${dimensione}")
endforeach()
math(EXPR kib "(${byte} + 1023) / 1024")
file(WRITE "${USCITA}" "; Made by dimensione.cmake.\n!define DIMENSIONE_KIB ${kib}\n")
