# Where the DLLs a Windows build of the program imports are found: Qt's own
# bin folder, and the folders of MinGW's C++ runtime (libstdc++, libgcc_s,
# winpthread), wherever the compiler takes them from. The packaging reads
# imports from there; the tests under Wine put them on the DLL path.
function(volterna_cartelle_dll variabile)
  get_target_property(dll_core Qt6::Core IMPORTED_LOCATION_RELEASE)
  if(NOT dll_core)
    get_target_property(dll_core Qt6::Core IMPORTED_LOCATION)
  endif()
  get_filename_component(cartella_qt "${dll_core}" DIRECTORY)
  get_filename_component(cartella_qt "${cartella_qt}" REALPATH)
  set(cartelle "${cartella_qt}")
  foreach(runtime IN ITEMS libstdc++-6.dll libgcc_s_seh-1.dll libwinpthread-1.dll)
    execute_process(COMMAND ${CMAKE_CXX_COMPILER} -print-file-name=${runtime}
                    OUTPUT_VARIABLE percorso OUTPUT_STRIP_TRAILING_WHITESPACE)
    if(NOT IS_ABSOLUTE "${percorso}" OR NOT EXISTS "${percorso}")
      message(FATAL_ERROR "${CMAKE_CXX_COMPILER} does not know where ${runtime} is")
    endif()
    get_filename_component(cartella "${percorso}" DIRECTORY)
    get_filename_component(cartella "${cartella}" REALPATH)
    list(APPEND cartelle "${cartella}")
  endforeach()
  list(REMOVE_DUPLICATES cartelle)
  set(${variabile} ${cartelle} PARENT_SCOPE)
endfunction()
