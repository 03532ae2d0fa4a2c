# Runs the game executable GAME with the arguments ARGS ('|'-separated) in a fresh data folder DATA
# and fails unless it exits with code EXPECT and, when EXPECT_ERROR is set, says so on stderr.
# Optional:
#   WRAP          a command put before the game ('|'-separated), e.g. xvfb-run and its options;
#   EXPECT_OUTPUT text the game's standard output must contain;
#   FRAMES_MIN/MAX bounds on N in the game's closing line "run ended (...) after N frames";
#   CHECK         a command run after the game ('|'-separated) that must exit 0;
#   STATE with GAME_TIME_MIN/MAX  the game's --dump-state file: when the game time it holds is
#                 outside the range (a windowed run on a machine too busy to keep up with real
#                 time), CHECK is not run and the test says "skipped: too slow" (for
#                 SKIP_REGULAR_EXPRESSION).
# The game's output is echoed so that a failure shows its log.
string(REPLACE "|" ";" args "${ARGS}")
string(REPLACE "|" ";" wrap "${WRAP}")
# The runs show no ads, whatever the environment of the test run holds.
unset(ENV{CHALLENGE_RUN_ADS_KEY})
# Under the sanitizers, LeakSanitizer's own thread-stopping tracer now and then crashes at exit
# while the GL driver's threads wind down ("Tracer caught signal 11"): that is not a leak and
# says nothing of the game, so such a run is made once more from a fresh data folder. A leak
# report, or any other failure, stands at once.
foreach(attempt 1 2)
  file(REMOVE_RECURSE "${DATA}")
  execute_process(COMMAND ${wrap} "${GAME}" ${args}
    RESULT_VARIABLE code
    OUTPUT_VARIABLE out
    ERROR_VARIABLE err)
  message("${out}")
  if(err)
    message("stderr: ${err}")
  endif()
  if(NOT "${code}" STREQUAL "${EXPECT}"
     AND err MATCHES "LeakSanitizer has encountered a fatal error"
     AND NOT err MATCHES "detected memory leaks"
     AND attempt EQUAL 1)
    message("LeakSanitizer's tracer failed at exit (no leak found); running once more")
  else()
    break()
  endif()
endforeach()
if(NOT "${code}" STREQUAL "${EXPECT}")
  message(FATAL_ERROR "challenge_run ${args} exited with '${code}', expected ${EXPECT}")
endif()
if(DEFINED EXPECT_ERROR)
  string(FIND "${err}" "${EXPECT_ERROR}" at)
  if(at EQUAL -1)
    message(FATAL_ERROR "stderr does not say \"${EXPECT_ERROR}\"")
  endif()
endif()
if(DEFINED EXPECT_OUTPUT)
  string(FIND "${out}" "${EXPECT_OUTPUT}" at)
  if(at EQUAL -1)
    message(FATAL_ERROR "the output does not say \"${EXPECT_OUTPUT}\"")
  endif()
endif()
if(DEFINED FRAMES_MIN OR DEFINED FRAMES_MAX)
  if(NOT out MATCHES "run ended \\([a-z ]+\\) after ([0-9]+) frames")
    message(FATAL_ERROR "no \"run ended ... after N frames\" line in the output")
  endif()
  set(frames ${CMAKE_MATCH_1})
  if((DEFINED FRAMES_MIN AND frames LESS FRAMES_MIN) OR (DEFINED FRAMES_MAX AND frames GREATER FRAMES_MAX))
    message(FATAL_ERROR "${frames} frames, expected ${FRAMES_MIN} to ${FRAMES_MAX}")
  endif()
endif()
if(DEFINED STATE)
  file(READ "${STATE}" state)
  string(JSON game_time GET "${state}" time)
  if(game_time LESS GAME_TIME_MIN OR game_time GREATER GAME_TIME_MAX)
    message("skipped: too slow, the game time was ${game_time} s at the end, not ${GAME_TIME_MIN} to ${GAME_TIME_MAX}")
    return()
  endif()
endif()
if(DEFINED CHECK)
  string(REPLACE "|" ";" check "${CHECK}")
  execute_process(COMMAND ${check} RESULT_VARIABLE check_code)
  if(NOT check_code EQUAL 0)
    message(FATAL_ERROR "${check} failed (${check_code})")
  endif()
endif()
