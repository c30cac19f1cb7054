# Compiles the configured volterna.rc with the MinGW resource compiler, as a
# Windows build would, then decompiles the binary resource and checks the
# version information and the icon it holds.
#
# -DWINDRES=<x86_64-w64-mingw32-windres> -DCPP=<cpp> -DRC=<volterna.rc>
# -DVERSION=<project version, four parts> -DWORK=<scratch directory>

cmake_minimum_required(VERSION 3.25)

foreach(tool IN ITEMS WINDRES CPP)
  if(NOT EXISTS "${${tool}}")
    message(FATAL_ERROR "${tool} not found: install binutils-mingw-w64-x86-64 and cpp")
  endif()
endforeach()

file(REMOVE_RECURSE "${WORK}")
file(MAKE_DIRECTORY "${WORK}")

function(windres)
  execute_process(COMMAND "${WINDRES}" --preprocessor=${CPP} ${ARGN}
                  RESULT_VARIABLE result ERROR_VARIABLE errors)
  if(NOT result EQUAL 0)
    message(FATAL_ERROR "windres ${ARGN} failed (${result}):\n${errors}")
  endif()
endfunction()

# The object file a MinGW link takes, and a .res as MSVC's rc writes it.
windres(-i "${RC}" -O coff -o "${WORK}/volterna_rc.o")
windres(-i "${RC}" -O res -o "${WORK}/volterna.res")
# Back to text, from the binary resource.
windres(-J res -i "${WORK}/volterna.res" -O rc -o "${WORK}/decompiled.rc")
file(READ "${WORK}/decompiled.rc" text)

string(REPLACE "." ", " version_commas "${VERSION}")
string(REPLACE "." ";" version_parts "${VERSION}")
list(LENGTH version_parts n)
if(NOT n EQUAL 4)
  message(FATAL_ERROR "the project version ${VERSION} does not have four parts")
endif()

# One row per fact: a label and a regular expression the decompiled text must
# match. "[^\n]*" keeps a match on one line.
set(q "\"")
set(rows
  "file version numbers"     "\n FILEVERSION ${version_commas}\n"
  "product version numbers"  "\n PRODUCTVERSION ${version_commas}\n"
  "file type application"    "\n FILETYPE 0x1\n"
  "Italian, code page 1252"  "BLOCK ${q}041004E4${q}"
  "translation"              "VALUE ${q}Translation${q}, 0x410, 1252\n"
  "CompanyName"              "VALUE ${q}CompanyName${q}, ${q}[^${q}\n]+${q}\n"
  "FileDescription"          "VALUE ${q}FileDescription${q}, ${q}Verifica [^${q}\n]*resistori[^${q}\n]*elettronica${q}\n"
  "FileVersion"              "VALUE ${q}FileVersion${q}, ${q}${VERSION}${q}\n"
  "InternalName"             "VALUE ${q}InternalName${q}, ${q}volterna${q}\n"
  "ProductName"              "VALUE ${q}ProductName${q}, ${q}Volterna${q}\n"
  "ProductVersion"           "VALUE ${q}ProductVersion${q}, ${q}${VERSION}${q}\n"
  "LegalCopyright empty"     "VALUE ${q}LegalCopyright${q}, ${q}${q}\n"
  "LegalTrademarks empty"    "VALUE ${q}LegalTrademarks${q}, ${q}${q}\n"
  "OriginalFilename empty"   "VALUE ${q}OriginalFilename${q}, ${q}${q}\n"
  "Comments empty"           "VALUE ${q}Comments${q}, ${q}${q}\n"
  "resources in Italian"     "LANGUAGE 16, 1\n"
  "icon group"               "${q}IDI_ICON1${q} 14 /\\* RT_GROUP_ICON \\*/"
  "one 32x32 16-colour icon" "Has 1 elements[^\n]*\n[^\n]*\n *${q}\\\\040\\\\040\\\\020\\\\000${q}, 1, 4,"
)

set(failures "")
while(rows)
  list(POP_FRONT rows label pattern)
  if(NOT text MATCHES "${pattern}")
    string(APPEND failures "  ${label}: no match for ${pattern}\n")
  endif()
endwhile()
if(failures)
  message(FATAL_ERROR "volterna.rc:\n${failures}\nDecompiled resource:\n${text}")
endif()
message(STATUS "volterna.rc compiles and carries version ${VERSION}")
