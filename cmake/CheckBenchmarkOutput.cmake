# Checks what a benchmark prints when test.sh runs it: its figures, with a
# decimal point, and a closing line that names the targets missed and says
# that the figures are measured, without the offscreen platform's notices.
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
# The closing line names the targets missed, if any.
if(NOT output MATCHES "\n(all targets met|targets NOT met: [^\n]+) \\(measured figures: a target not met is reported, never a failure of the run\\)\n")
  message(FATAL_ERROR "the benchmark does not close with the targets it missed and the word that its figures never fail the run:\n${output}")
endif()
# Its lines are English, with a decimal point whatever the desktop's locale.
if(output MATCHES "[0-9],[0-9]+ (ms|MB)")
  message(FATAL_ERROR "the benchmark writes a number with a decimal comma:\n${output}")
endif()
