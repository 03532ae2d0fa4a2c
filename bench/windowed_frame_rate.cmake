# Frames the windowed game draws in two seconds of real time against the 30 a second the shell
# asks for. Not a test: a loaded machine draws fewer. Run by the run_benchmarks target, or
#   cmake -DGAME=<challenge_run> [-DWRAP="xvfb-run|-a"] [-DSECONDS=2] -P bench/windowed_frame_rate.cmake
if(NOT DEFINED SECONDS)
  set(SECONDS 2)
endif()
string(REPLACE "|" ";" wrap "${WRAP}")
set(data "${CMAKE_CURRENT_BINARY_DIR}/windowed-frame-rate-data")
file(REMOVE_RECURSE "${data}")
execute_process(COMMAND ${wrap} "${GAME}" --seconds ${SECONDS} --data-dir "${data}"
                RESULT_VARIABLE code OUTPUT_VARIABLE out ERROR_VARIABLE err)
file(REMOVE_RECURSE "${data}")
if(NOT code EQUAL 0 OR NOT out MATCHES "run ended \\([a-z ]+\\) after ([0-9]+) frames")
  message(FATAL_ERROR "windowed run failed (${code}): ${err}")
endif()
set(frames ${CMAKE_MATCH_1})
math(EXPR target "${SECONDS} * 30")
math(EXPR percent "${frames} * 100 / ${target}")
message("windowed frame rate: ${frames} frames in ${SECONDS} s against ${target} at the target: ${percent}% of it")
