# scripts/windows-qt.sh under CI with no prepared Qt for Windows of the host's
# version (an empty seed folder, an empty cache: as on a Debian 13 host, whose
# Qt 6.8 has no prepared archive) stops at once and says why, instead of
# building Qt from source for most of an hour.
#
# -DSCRIPT=<scripts/windows-qt.sh> -DWORK=<scratch directory>

cmake_minimum_required(VERSION 3.25)

file(REMOVE_RECURSE "${WORK}")
file(MAKE_DIRECTORY "${WORK}/seme")
execute_process(
  COMMAND ${CMAKE_COMMAND} -E env CI=true XDG_CACHE_HOME=${WORK}/cache
          VOLTERNA_QT_SEED_DIR=${WORK}/seme sh "${SCRIPT}"
  RESULT_VARIABLE result OUTPUT_VARIABLE out ERROR_VARIABLE out
  TIMEOUT 60)
if(result EQUAL 0)
  message(FATAL_ERROR "windows-qt.sh succeeded with nothing to seed from:\n${out}")
endif()
if(NOT out MATCHES "CI builds none")
  message(FATAL_ERROR "windows-qt.sh (exit ${result}) did not say why it stopped:\n${out}")
endif()
file(GLOB_RECURSE left "${WORK}/cache/*")
if(left)
  message(FATAL_ERROR "windows-qt.sh left files in its cache: ${left}")
endif()
message(STATUS "windows-qt.sh under CI stops without a prepared Qt: ${out}")
