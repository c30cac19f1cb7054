# Cross-compiling for 64-bit Windows with Debian's MinGW-w64 (posix threads,
# which std::thread and Qt's own threads need). Used both to build Qt for
# Windows (scripts/windows-qt.sh) and to build the program against it.
#
# The Windows Qt prefix comes from VOLTERNA_QT_WINDOWS (cache variable or
# environment); find_package() then looks only inside the MinGW sysroot and
# that prefix, never in the host's /usr.
set(CMAKE_SYSTEM_NAME Windows)
set(CMAKE_SYSTEM_PROCESSOR x86_64)

set(volterna_mingw x86_64-w64-mingw32)
set(CMAKE_C_COMPILER   ${volterna_mingw}-gcc-posix)
set(CMAKE_CXX_COMPILER ${volterna_mingw}-g++-posix)
set(CMAKE_RC_COMPILER  ${volterna_mingw}-windres)

if(NOT VOLTERNA_QT_WINDOWS AND DEFINED ENV{VOLTERNA_QT_WINDOWS})
    set(VOLTERNA_QT_WINDOWS "$ENV{VOLTERNA_QT_WINDOWS}")
endif()
set(VOLTERNA_QT_WINDOWS "${VOLTERNA_QT_WINDOWS}" CACHE PATH
    "Qt built for Windows (scripts/windows-qt.sh prints it)")
# Try-compile projects run with a fresh cache: hand the prefix on to them.
list(APPEND CMAKE_TRY_COMPILE_PLATFORM_VARIABLES VOLTERNA_QT_WINDOWS)

set(CMAKE_FIND_ROOT_PATH /usr/${volterna_mingw})
if(VOLTERNA_QT_WINDOWS)
    list(APPEND CMAKE_FIND_ROOT_PATH "${VOLTERNA_QT_WINDOWS}")
    list(APPEND CMAKE_PREFIX_PATH "${VOLTERNA_QT_WINDOWS}")
endif()
set(CMAKE_FIND_ROOT_PATH_MODE_PROGRAM NEVER)
set(CMAKE_FIND_ROOT_PATH_MODE_LIBRARY ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_INCLUDE ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_PACKAGE ONLY)

# The host's rcc compresses a resource with zstd where that pays, which Qt for
# Windows, built without zstd, could not read: zlib for every resource. The
# first format records no file times (later ones record each file's, which a
# checkout sets anew), so the same sources give the same program.
set(CMAKE_AUTORCC_OPTIONS --no-zstd --format-version 1)
