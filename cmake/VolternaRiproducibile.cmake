# Builds that give the same bytes wherever and whenever they run:
# - the build and source folders are mapped away (to "." and "build") in
#   debug data, __FILE__ and the build id hashed over them;
# - rcc writes the resource tree without file times (format 1: the program
#   never asks a resource its time);
# - the folders `cmake --install` and CPack create get 0755 whatever the
#   builder's umask (files get 0644 and programs 0755 from install());
# - the packages take their times from the last commit (SOURCE_DATE_EPOCH,
#   cmake/VolternaDataSorgente.cmake, read when packaging).
if(CMAKE_CXX_COMPILER_ID MATCHES "GNU|Clang")
  add_compile_options(-ffile-prefix-map=${PROJECT_SOURCE_DIR}=.
                      -ffile-prefix-map=${PROJECT_BINARY_DIR}=build)
endif()

list(APPEND CMAKE_AUTORCC_OPTIONS --format-version 1)

set(CMAKE_INSTALL_DEFAULT_DIRECTORY_PERMISSIONS
    OWNER_READ OWNER_WRITE OWNER_EXECUTE GROUP_READ GROUP_EXECUTE WORLD_READ WORLD_EXECUTE)
