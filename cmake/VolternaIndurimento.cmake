# The hardening Debian gives its own packages (dpkg-buildflags with
# hardening=+all; fortify at level 3): stack protector, fortified C library calls, stack clash
# and control-flow protection, a position-independent executable, read-only
# relocations bound at start-up. For every target of the project, on ELF
# systems; each flag only where the compiler and linker take it (the
# control-flow protection is x86 only). Flags a packager passes in
# (CMAKE_CXX_FLAGS from dpkg-buildflags) come first and are kept; a fortify
# level they set is not redefined. The Windows build keeps what MinGW's
# linker does by default (ASLR and NX: --dynamicbase, --nxcompat).
option(VOLTERNA_INDURIMENTO "Compile and link with the hardening flags of Debian's packages" ON)

if(NOT VOLTERNA_INDURIMENTO OR WIN32 OR APPLE OR NOT CMAKE_CXX_COMPILER_ID MATCHES "GNU|Clang")
  return()
endif()

include(CheckCXXCompilerFlag)
include(CheckLinkerFlag)
include(CheckPIESupported)

foreach(opzione IN ITEMS -fstack-protector-strong -fstack-clash-protection -fcf-protection)
  string(MAKE_C_IDENTIFIER "VOLTERNA_HA${opzione}" risultato)
  check_cxx_compiler_flag(${opzione} ${risultato})
  if(${risultato})
    add_compile_options(${opzione})
  endif()
endforeach()
add_compile_options(-Wformat -Werror=format-security)

# The C library checks buffer sizes only in optimised code, and warns when
# asked to without optimisation. Level 3 (sizes known only at run time too):
# the program calls no C string function itself, and at level 2 none of the
# copies inlined from the C++ and Qt headers is checked; a C library or
# compiler without level 3 takes it as 2. Undefined first, in case the
# compiler defines a level of its own.
if(NOT CMAKE_CXX_FLAGS MATCHES "_FORTIFY_SOURCE")
  add_compile_options("$<$<NOT:$<CONFIG:Debug>>:-U_FORTIFY_SOURCE;-D_FORTIFY_SOURCE=3>")
endif()

check_pie_supported(LANGUAGES CXX)
set(CMAKE_POSITION_INDEPENDENT_CODE ON)

foreach(opzione IN ITEMS -Wl,-z,relro -Wl,-z,now)
  string(MAKE_C_IDENTIFIER "VOLTERNA_HA${opzione}" risultato)
  check_linker_flag(CXX ${opzione} ${risultato})
  if(${risultato})
    add_link_options(${opzione})
  endif()
endforeach()
