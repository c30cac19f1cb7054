# Compiler warnings for the project's own targets, as an interface target that
# each of them links privately: nothing is added to targets of other projects,
# and each compiler gets its own spelling.
if(NOT TARGET volterna_avvisi)
  add_library(volterna_avvisi INTERFACE)
  target_compile_options(volterna_avvisi INTERFACE
    $<$<CXX_COMPILER_ID:GNU,Clang,AppleClang>:-Wall -Wextra -Wpedantic>
    $<$<CXX_COMPILER_ID:MSVC>:/W4 /permissive->)
endif()
