# Checks what a benchmark prints when test.sh runs it: its figures and the
# word that they are measured, without the offscreen platform's notices.
#
#   cmake -DQUIET=<scripts/quiet.sh> -DBENCH=<benchmark> [-DARGS=<arguments>] -P CheckBenchmarkOutput.cmake

cmake_minimum_required(VERSION 3.24)

foreach(variable QUIET BENCH)
  if(NOT DEFINED ${variable})
    message(FATAL_ERROR "usage: cmake -DQUIET=<quiet.sh> -DBENCH=<benchmark> [-DARGS=<arguments>] -P ${CMAKE_CURRENT_LIST_FILE}")
  endif()
endforeach()

execute_process(
  COMMAND "${QUIET}" "${CMAKE_COMMAND}" -E env QT_QPA_PLATFORM=offscreen "${BENCH}" ${ARGS}
  OUTPUT_VARIABLE output
  RESULT_VARIABLE result)
if(NOT result EQUAL 0)
  message(FATAL_ERROR "the benchmark failed (${result}):\n${output}")
endif()
string(FIND "${output}" "This plugin does not support" noise)
if(NOT noise EQUAL -1)
  message(FATAL_ERROR "the offscreen platform's notices are printed:\n${output}")
endif()
if(NOT output MATCHES "all targets (met|NOT met) \\(measured figures: a target not met is reported, never a failure of the run\\)")
  message(FATAL_ERROR "the benchmark does not say that its figures never fail the run:\n${output}")
endif()
