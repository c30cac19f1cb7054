# volterna_data_sorgente(VARIABLE SOURCE_DIR)
# The time packages and archives stamp on their files, in seconds since 1970:
# SOURCE_DATE_EPOCH when the environment gives it, or else the time of the
# last commit of SOURCE_DIR; empty outside a git clone (then the packages
# carry the build's time). Used by the Debian package (packaging/) and
# available to the Windows zip and installer the same way: include this file
# in the CPack project config and set ENV{SOURCE_DATE_EPOCH} from it.
function(volterna_data_sorgente variabile cartella)
  set(data "$ENV{SOURCE_DATE_EPOCH}")
  if(data STREQUAL "")
    find_program(VOLTERNA_GIT git)
    if(VOLTERNA_GIT)
      execute_process(COMMAND "${VOLTERNA_GIT}" -C "${cartella}" log -1 --format=%ct
                      OUTPUT_VARIABLE data OUTPUT_STRIP_TRAILING_WHITESPACE
                      RESULT_VARIABLE esito ERROR_QUIET)
      if(NOT esito EQUAL 0)
        set(data "")
      endif()
    endif()
  endif()
  set(${variabile} "${data}" PARENT_SCOPE)
endfunction()
