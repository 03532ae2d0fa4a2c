# Runs the game executable GAME with the arguments ARGS ('|'-separated) in a fresh data folder DATA
# and fails unless it exits with code EXPECT and, when EXPECT_ERROR is set, says so on stderr.
# The game's output is echoed so that a failure shows its log.
string(REPLACE "|" ";" args "${ARGS}")
file(REMOVE_RECURSE "${DATA}")
execute_process(COMMAND "${GAME}" ${args}
  RESULT_VARIABLE code
  OUTPUT_VARIABLE out
  ERROR_VARIABLE err)
message("${out}")
if(err)
  message("stderr: ${err}")
endif()
if(NOT "${code}" STREQUAL "${EXPECT}")
  message(FATAL_ERROR "challenge_run ${args} exited with '${code}', expected ${EXPECT}")
endif()
if(DEFINED EXPECT_ERROR)
  string(FIND "${err}" "${EXPECT_ERROR}" at)
  if(at EQUAL -1)
    message(FATAL_ERROR "stderr does not say \"${EXPECT_ERROR}\"")
  endif()
endif()
