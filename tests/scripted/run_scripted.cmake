# Runs the game headless with a script and checks that the expected log lines appear in order.
# -DGAME=<exe> -DSCRIPT=<file> -DDATA=<dir> -DEXPECT="line1;line2;..."
file(REMOVE_RECURSE "${DATA}")
execute_process(COMMAND "${GAME}" --headless --seed 7 --script "${SCRIPT}" --data-dir "${DATA}"
                RESULT_VARIABLE rc OUTPUT_VARIABLE out ERROR_VARIABLE err TIMEOUT 60)
if(NOT rc EQUAL 0)
  message(FATAL_ERROR "exit code ${rc}\n${out}\n${err}")
endif()
set(rest "${out}")
foreach(line IN LISTS EXPECT)
  string(FIND "${rest}" "${line}" at)
  if(at EQUAL -1)
    message(FATAL_ERROR "missing, or out of order: '${line}'\n--- log ---\n${out}")
  endif()
  string(LENGTH "${line}" n)
  math(EXPR at "${at} + ${n}")
  string(SUBSTRING "${rest}" ${at} -1 rest)
endforeach()
