# The tools the tests' desktops need: X server, window manager, Wayland
# compositor, accessibility bus, regional settings.
#
# A developer's build registers a desktop variant of a GUI test only when its
# tools are there. CI (CI=true in the environment when configuring) and
# scripts/test.sh (-DVOLTERNA_REQUIRE_TEST_DESKTOPS=ON) want every variant:
# there a missing tool stops the configure and is named. A cross build runs
# none of these variants and requires nothing.
option(VOLTERNA_REQUIRE_TEST_DESKTOPS "Stop the configure when a tool of the tests' desktops is missing" OFF)

set(VOLTERNA_STRUMENTI_OBBLIGATORI OFF)
if(NOT CMAKE_CROSSCOMPILING AND (VOLTERNA_REQUIRE_TEST_DESKTOPS OR "$ENV{CI}" STREQUAL "true"))
  set(VOLTERNA_STRUMENTI_OBBLIGATORI ON)
endif()

# volterna_strumento_di_prova(VARIABLE PROGRAM PACKAGE [FOLDER...])
# find_program(VARIABLE PROGRAM), also in the FOLDERs; a configure error
# naming PROGRAM and its Debian PACKAGE when it is missing and the tools are
# required.
function(volterna_strumento_di_prova variabile programma pacchetto)
  find_program(${variabile} ${programma} PATHS ${ARGN})
  if(NOT ${variabile} AND VOLTERNA_STRUMENTI_OBBLIGATORI)
    message(FATAL_ERROR "The tests need ${programma} (Debian package ${pacchetto}, in "
                        "scripts/packages-test.txt): install it with scripts/install-deps.sh --test.")
  endif()
endfunction()

# volterna_impostazioni_regionali_di_prova(LOCALE...)
# When the tools are required, a configure error naming each locale
# (it_IT.UTF-8, ...) that the C library does not have.
function(volterna_impostazioni_regionali_di_prova)
  if(NOT VOLTERNA_STRUMENTI_OBBLIGATORI)
    return()
  endif()
  execute_process(COMMAND locale -a OUTPUT_VARIABLE installate RESULT_VARIABLE esito ERROR_QUIET)
  if(NOT esito EQUAL 0)
    message(FATAL_ERROR "The tests need the locale program (Debian package libc-bin) to check their regional settings.")
  endif()
  # locale -a writes "it_IT.utf8" for it_IT.UTF-8.
  string(TOLOWER "${installate}" installate)
  string(REPLACE "utf-8" "utf8" installate "${installate}")
  string(REPLACE "\n" ";" installate "${installate}")
  foreach(impostazione IN LISTS ARGN)
    string(TOLOWER "${impostazione}" cercata)
    string(REPLACE "utf-8" "utf8" cercata "${cercata}")
    if(NOT cercata IN_LIST installate)
      string(REGEX REPLACE "\\..*" "" lingua "${impostazione}")
      message(FATAL_ERROR "The tests need the ${impostazione} locale: generate it as root with "
                          "localedef -i ${lingua} -f UTF-8 ${impostazione} (scripts/install-deps.sh --test does).")
    endif()
  endforeach()
endfunction()
