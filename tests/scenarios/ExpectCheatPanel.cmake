# Plays dev/cheat_panel.scenario with --dev on a fresh game: the menu's entry opens the cheat panel,
# its money and gold buttons add exactly their amounts, and its close button goes back to the menu.
file(REMOVE_RECURSE ${DATA})
execute_process(COMMAND ${EXE} --headless --dev --seed 42 --data-dir ${DATA} --script ${SCRIPT}
                RESULT_VARIABLE status OUTPUT_VARIABLE output ERROR_VARIABLE errors)
if(NOT status EQUAL 0)
  message(FATAL_ERROR "the scenario failed (exit ${status}):\n${errors}")
endif()
set(expected "MenuPanel\nHacksPanel\nMoney 0\nGold 0\nMoney 1e+06\nGold 100\nMenuPanel\n")
if(NOT output STREQUAL expected)
  message(FATAL_ERROR "the cheat panel did not play as expected:\n${output}")
endif()
