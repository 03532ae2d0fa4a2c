# Runs the game headless three times on one scene: twice with SEED, once with OTHER_SEED, each for
# SECONDS with a state dump half-way (the script's "dump") and at exit (--dump-state). The two runs
# with one seed must leave byte-identical dumps; the other seed must leave a different exit dump
# unless SEED_UNUSED is set (a level whose only random draws are heard, not seen).
# -DGAME=<exe> -DSCENE=<name> -DSEED=<n> -DOTHER_SEED=<n> -DSECONDS=<s> -DSCRIPT=<file> -DOUT=<dir>
# Nothing in the dumps is left out of the comparison: headless runs take fixed 1/30 s frames, so
# every clock in them is game time, and the dump holds no wall-clock time.
file(REMOVE_RECURSE "${OUT}")
foreach(run a b other)
  set(seed ${SEED})
  if(run STREQUAL "other")
    set(seed ${OTHER_SEED})
  endif()
  set(dir "${OUT}/${run}")
  file(MAKE_DIRECTORY "${dir}")
  execute_process(COMMAND "${GAME}" --headless --scene ${SCENE} --seed ${seed} --seconds ${SECONDS}
                          --script "${SCRIPT}" --data-dir "${dir}/data" --dump-state "${dir}/end.json"
                  WORKING_DIRECTORY "${dir}" RESULT_VARIABLE rc OUTPUT_VARIABLE out ERROR_VARIABLE err)
  if(NOT rc EQUAL 0)
    message(FATAL_ERROR "${SCENE} seed ${seed}: exit code ${rc}\n${out}\n${err}")
  endif()
  foreach(dump mid end)
    if(NOT EXISTS "${dir}/${dump}.json")
      message(FATAL_ERROR "${SCENE} seed ${seed}: no ${dump}.json\n${out}")
    endif()
  endforeach()
endforeach()

foreach(dump mid end)
  execute_process(COMMAND ${CMAKE_COMMAND} -E compare_files "${OUT}/a/${dump}.json" "${OUT}/b/${dump}.json"
                  RESULT_VARIABLE differ)
  if(differ)
    execute_process(COMMAND diff "${OUT}/a/${dump}.json" "${OUT}/b/${dump}.json" OUTPUT_VARIABLE diff)
    message(FATAL_ERROR "${SCENE}: two runs with seed ${SEED} differ in ${dump}.json:\n${diff}")
  endif()
endforeach()
execute_process(COMMAND ${CMAKE_COMMAND} -E compare_files "${OUT}/a/end.json" "${OUT}/other/end.json"
                RESULT_VARIABLE differ)
if(NOT SEED_UNUSED AND NOT differ)
  message(FATAL_ERROR "${SCENE}: seeds ${SEED} and ${OTHER_SEED} leave the same state: the seed does not reach the level")
endif()
if(differ)
  set(other "a different one")
else()
  set(other "the same one")
endif()
message(STATUS "${SCENE}: seed ${SEED} twice gives the same state, seed ${OTHER_SEED} ${other}")
