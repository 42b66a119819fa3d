# Shared by the save tools' end-to-end checks: run(ARGS...) runs ${EXE} with ARGS and leaves its exit
# status, stdout and stderr in rc, out and err; fail(MESSAGE) stops with all three.

function(run)
  execute_process(COMMAND ${EXE} ${ARGN} RESULT_VARIABLE rc OUTPUT_VARIABLE out ERROR_VARIABLE err)
  set(rc "${rc}" PARENT_SCOPE)
  set(out "${out}" PARENT_SCOPE)
  set(err "${err}" PARENT_SCOPE)
endfunction()

function(fail message)
  message(FATAL_ERROR "${message}\nexit status: ${rc}\nstdout:\n${out}\nstderr:\n${err}")
endfunction()
