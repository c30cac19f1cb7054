# Checks the program as Debian checks its own packages' programs:
# hardening-check (stack protector, fortified calls, PIE, read-only
# relocations, immediate binding, control-flow protection) must pass.
#
# The control-flow marking (x86 feature IBT, SHSTK) goes on a program only
# when every object linked into it carries it, the C library's start files
# included; Debian 12's do not, so no program there gets it. Where they lack
# it, hardening-check leaves that line out and the program's own code is
# checked instead: compiled with -fcf-protection, every function starts with
# an endbr64 landing pad.
#
# -DHARDENING_CHECK=<hardening-check> -DPROGRAM=<program> -DCXX=<compiler>
# -DOBJDUMP=<objdump> -DREADELF=<readelf>

cmake_minimum_required(VERSION 3.25)

foreach(tool IN ITEMS HARDENING_CHECK READELF)
  if(NOT EXISTS "${${tool}}")
    message(FATAL_ERROR "${tool} not found (hardening-check: Debian package devscripts; readelf: binutils)")
  endif()
endforeach()

set(options "")
execute_process(COMMAND "${CXX}" -print-file-name=Scrt1.o
                OUTPUT_VARIABLE start OUTPUT_STRIP_TRAILING_WHITESPACE)
execute_process(COMMAND "${READELF}" -n "${PROGRAM}" OUTPUT_VARIABLE notes)
execute_process(COMMAND uname -m OUTPUT_VARIABLE machine OUTPUT_STRIP_TRAILING_WHITESPACE)
execute_process(COMMAND "${HARDENING_CHECK}" --help OUTPUT_VARIABLE usage ERROR_VARIABLE usage)
if(NOT machine MATCHES "x86_64|i.86")
  # Control-flow protection as hardening-check knows it is x86's.
  list(APPEND options --nocfprotection)
else()
  # Branch protection is ARM's (-mbranch-protection), x86's counterpart the
  # control-flow protection below; Debian 13's hardening-check asks for it on
  # every machine.
  if(usage MATCHES "--nobranchprotection")
    list(APPEND options --nobranchprotection)
  endif()
endif()
if(machine MATCHES "x86_64|i.86" AND EXISTS "${start}")
  execute_process(COMMAND "${READELF}" -n "${start}" OUTPUT_VARIABLE start_notes)
  if(NOT start_notes MATCHES "IBT")
    message(STATUS "${start} carries no IBT marking: control-flow protection checked by its landing pads")
    list(APPEND options --nocfprotection)
    if(NOT EXISTS "${OBJDUMP}")
      message(FATAL_ERROR "objdump not found (binutils)")
    endif()
    # The function the program starts in, from the program's own code.
    execute_process(COMMAND "${OBJDUMP}" -d --no-show-raw-insn "--disassemble=main" "${PROGRAM}"
                    OUTPUT_VARIABLE code RESULT_VARIABLE result)
    if(NOT result EQUAL 0 OR NOT code MATCHES "<main>:\n[^\n]*endbr64")
      message(FATAL_ERROR "${PROGRAM}: main does not begin with endbr64 (not compiled with -fcf-protection):\n${code}")
    endif()
  endif()
endif()

execute_process(COMMAND "${HARDENING_CHECK}" ${options} "${PROGRAM}"
                RESULT_VARIABLE result OUTPUT_VARIABLE out ERROR_VARIABLE out)
if(NOT result EQUAL 0)
  message(FATAL_ERROR "hardening-check ${options} ${PROGRAM} failed:\n${out}")
endif()
message(STATUS "${out}")
