# Compiles the configured volterna.rc with the MinGW resource compiler, as a
# Windows build would, then decompiles the binary resource and checks the
# version information, the icon and the application manifest it holds. Given
# the built program (-DEXE, the Windows build), it checks the resources
# decompiled from volterna.exe itself as well.
#
# -DWINDRES=<x86_64-w64-mingw32-windres> -DCPP=<cpp> -DRC=<volterna.rc>
# -DVERSION=<project version, four parts> -DWORK=<scratch directory>
# [-DEXE=<volterna.exe>]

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
# Back to text, from the binary resource, and from the program's own
# resource section.
windres(-J res -i "${WORK}/volterna.res" -O rc -o "${WORK}/decompiled.rc")
set(sources "${WORK}/decompiled.rc")
if(EXE)
  windres(-J coff -i "${EXE}" -O rc -o "${WORK}/volterna.exe.rc")
  list(APPEND sources "${WORK}/volterna.exe.rc")
endif()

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

# The manifest's XML as windres writes it: from a .res file as quoted text
# ("" for a quote, \n for a new line); from a program as wide-string chunks
# of the resource's bytes ("\x3f3c" holds "<?", low byte first; an odd last
# byte has two digits).
function(manifesto decompilato risultato)
  set(${risultato} "" PARENT_SCOPE)
  string(REGEX MATCH "\n1 24 /\\* RT_MANIFEST \\*/[^\n]*\nBEGIN\n" testa "${decompilato}")
  if(testa STREQUAL "")
    return()
  endif()
  string(FIND "${decompilato}" "${testa}" inizio)
  string(LENGTH "${testa}" lunghezza)
  math(EXPR inizio "${inizio} + ${lunghezza}")
  string(SUBSTRING "${decompilato}" ${inizio} -1 blocco)
  string(FIND "${blocco}" "\nEND" fine)
  string(SUBSTRING "${blocco}" 0 ${fine} blocco)
  if(blocco MATCHES "^ *L\"")
    string(REGEX MATCHALL "\\\\x[0-9a-f]+" unita "${blocco}")
    set(codici "")
    foreach(u IN LISTS unita)
      string(SUBSTRING "${u}" 2 -1 cifre)
      string(LENGTH "${cifre}" n)
      if(n EQUAL 4)
        string(SUBSTRING "${cifre}" 2 2 basso)
        string(SUBSTRING "${cifre}" 0 2 alto)
        math(EXPR basso "0x${basso}")
        math(EXPR alto "0x${alto}")
        list(APPEND codici ${basso} ${alto})
      else()
        math(EXPR unico "0x${cifre}")
        list(APPEND codici ${unico})
      endif()
    endforeach()
    string(ASCII ${codici} testo)
  else()
    string(REGEX REPLACE "\"\n *\"" "" testo "${blocco}")
    string(REGEX REPLACE "^ *\"" "" testo "${testo}")
    string(REGEX REPLACE "\"$" "" testo "${testo}")
    string(REPLACE "\"\"" "\"" testo "${testo}")
    string(REPLACE "\\n" "\n" testo "${testo}")
  endif()
  set(${risultato} "${testo}" PARENT_SCOPE)
endfunction()

# The manifest: one row per fact, as above, on its XML text.
set(manifest_rows
  "the program's identity"       "<assemblyIdentity type=${q}win32${q} name=${q}it.volterna.Volterna${q} version=${q}${VERSION}${q} processorArchitecture=${q}amd64${q}/>"
  "runs as the user who starts it" "<requestedExecutionLevel level=${q}asInvoker${q} uiAccess=${q}false${q}/>"
  "Windows 10 and 11"            "<supportedOS Id=${q}{8e0f7a12-bfb3-4fe8-b9a5-48fd50a15a9a}${q}/>"
  "per-monitor DPI (old form)"   "<dpiAware xmlns=${q}http://schemas.microsoft.com/SMI/2005/WindowsSettings${q}>true/pm</dpiAware>"
  "per-monitor V2 DPI, per-monitor fallback"
                                 "<dpiAwareness xmlns=${q}http://schemas.microsoft.com/SMI/2016/WindowsSettings${q}>PerMonitorV2, PerMonitor</dpiAwareness>"
  "common controls 6"            "name=${q}Microsoft.Windows.Common-Controls${q} version=${q}6.0.0.0${q}[ \n]+processorArchitecture=${q}\\*${q} publicKeyToken=${q}6595b64144ccf1df${q}"
)

# Appends to `failures` a line for each row of `table` (label, pattern)
# that `text` does not match.
function(confronta text table where)
  while(table)
    list(POP_FRONT table label pattern)
    if(NOT text MATCHES "${pattern}")
      string(APPEND failures "  ${where}: ${label}: no match for ${pattern}\n")
    endif()
  endwhile()
  set(failures "${failures}" PARENT_SCOPE)
endfunction()

set(failures "")
foreach(source IN LISTS sources)
  file(READ "${source}" text)
  get_filename_component(where "${source}" NAME)
  confronta("${text}" "${rows}" "${where}")
  manifesto("${text}" xml)
  if(xml STREQUAL "")
    string(APPEND failures "  ${where}: no application manifest (resource 1 of type 24)\n")
  else()
    confronta("${xml}" "${manifest_rows}" "${where}: manifest")
  endif()
endforeach()
if(failures)
  message(FATAL_ERROR "volterna.rc:\n${failures}\nDecompiled resource:\n${text}\nManifest:\n${xml}")
endif()
if(EXE)
  message(STATUS "volterna.rc compiles and carries version ${VERSION} and the manifest, as volterna.exe does")
else()
  message(STATUS "volterna.rc compiles and carries version ${VERSION} and the manifest")
endif()
