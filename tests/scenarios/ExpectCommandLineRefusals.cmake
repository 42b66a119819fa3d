# Hostile command lines: each is refused with a short message naming what was wrong, and those
# refused on their arguments leave no data directory behind. Then the save tools: an import of
# what is no save reads a bounded amount and replaces nothing; export and inspect leave a damaged
# store exactly as it was, and read a save in a read-only folder. Run with -DEXE=brickvale
# -DWORK=scratch -DSAVE=a Base64 save text.
file(REMOVE_RECURSE ${WORK})
file(MAKE_DIRECTORY ${WORK}/a-directory)
set(data ${WORK}/data)

# refuse(NAME STATUS PATTERN ARGS...): the run exits with STATUS (any failure for "fail") and its
# errors match PATTERN.
function(refuse name status pattern)
  execute_process(COMMAND ${EXE} --headless --data-dir ${data} ${ARGN}
                  RESULT_VARIABLE code OUTPUT_VARIABLE out ERROR_VARIABLE err TIMEOUT 60)
  if(status STREQUAL "fail")
    if(code EQUAL 0 OR NOT code MATCHES "^[0-9]+$")
      message(FATAL_ERROR "${name}: expected a failure, got exit ${code}\n${out}${err}")
    endif()
  elseif(NOT code EQUAL status)
    message(FATAL_ERROR "${name}: expected exit ${status}, got ${code}\n${out}${err}")
  endif()
  if(NOT "${out}${err}" MATCHES "${pattern}")
    message(FATAL_ERROR "${name}: the message does not say what was wrong:\n${out}${err}")
  endif()
  # A bound is written short, not as the hundreds of digits of the largest double.
  string(REPEAT "[0-9]" 25 long_number)
  if(err MATCHES "${long_number}")
    message(FATAL_ERROR "${name}: a number too long to read:\n${err}")
  endif()
  set(last_errors "${err}" PARENT_SCOPE)
endfunction()

function(nothing_made name)
  if(EXISTS ${data})
    message(FATAL_ERROR "${name}: the refused run made ${data}")
  endif()
endfunction()

set(speed "--speed: must be a number above 0 and at most 1000000, not")
set(seconds "--seconds: must be a number from 0 to 31536000 \\(a year\\), not")
set(seed "--seed: must be a whole number from 0 to 18446744073709551615, not")
foreach(row IN ITEMS
        "speed-nan|--speed|nan|${speed} \"nan\""
        "speed-zero|--speed|0|${speed} \"0\""
        "speed-inf|--speed|inf|${speed} \"inf\""
        "speed-past-limit|--speed|1e7|${speed} \"1e7\""
        "seconds-nan|--seconds|nan|${seconds} \"nan\""
        "seconds-negative|--seconds|-1|${seconds} \"-1\""
        "seconds-inf|--seconds|inf|${seconds} \"inf\""
        "seed-negative|--seed|-1|${seed} \"-1\""
        "seed-2^64|--seed|18446744073709551616|${seed} \"18446744073709551616\""
        "seed-exponent|--seed|1e23|${seed} \"1e23\""
        "seed-fraction|--seed|1.5|${seed} \"1.5\"")
  string(REPLACE "|" ";" fields "${row}")
  list(GET fields 0 name)
  list(GET fields 1 option)
  list(GET fields 2 value)
  list(GET fields 3 pattern)
  refuse(${name} fail "${pattern}" ${option} ${value} --seconds 0)
  nothing_made(${name})
endforeach()

refuse(script-directory 2 "a-directory: cannot read: it is a directory" --script ${WORK}/a-directory)
nothing_made(script-directory)

# The scenario's own timing commands refuse what no clock can hold, naming the line.
foreach(value nan inf -inf 1e300)
  file(WRITE ${WORK}/away.scenario "# a staged absence\naway ${value}\n")
  refuse(away-${value} 2 "away.scenario:2: SECONDS must be a number from 0 to 315360000 \\(ten years\\), not \"${value}\""
         --script ${WORK}/away.scenario)
endforeach()
file(REMOVE_RECURSE ${data})

# A real save first, to see that nothing below replaces or changes it.
refuse(import-save 0 "imported [0-9]+ records" save import ${SAVE})
set(store ${data}/preferences.sqlite)
file(SHA256 ${store} saved)
refuse(import-directory 1 "a-directory: it is a directory, not a text printed by `save export`"
       save import ${WORK}/a-directory)
refuse(import-endless 1 "/dev/zero is larger than 16 MiB, far more than any save; nothing was replaced"
       save import /dev/zero)
file(SHA256 ${store} after)
if(NOT after STREQUAL saved)
  message(FATAL_ERROR "a refused import changed the store")
endif()

# Export and inspect only read: the damaged store stays as it is, and nothing is moved aside.
file(REMOVE_RECURSE ${data})
file(MAKE_DIRECTORY ${data})
string(REPEAT "not a database " 400 garbage)
file(WRITE ${store} "${garbage}")
file(SHA256 ${store} damaged)
foreach(action export inspect)
  refuse(${action}-damaged 1 "preferences.sqlite is damaged \\(file is not a database\\); it was left as it is"
         save ${action})
  file(GLOB left RELATIVE ${data} ${data}/*)
  file(SHA256 ${store} after)
  if(NOT left STREQUAL "preferences.sqlite" OR NOT after STREQUAL damaged)
    message(FATAL_ERROR "${action} changed the damaged store: ${left}")
  endif()
endforeach()

# A save in a folder the player may not write: export and inspect read it all the same. Root may
# write anywhere, so as root the reads run as nobody.
set(locked ${WORK}/read-only)
execute_process(COMMAND ${EXE} --data-dir ${locked} save import ${SAVE} OUTPUT_QUIET RESULT_VARIABLE code)
if(NOT code EQUAL 0)
  message(FATAL_ERROR "cannot import the save for the read-only case")
endif()
execute_process(COMMAND id -u OUTPUT_VARIABLE uid OUTPUT_STRIP_TRAILING_WHITESPACE)
set(as_reader "")
if(uid STREQUAL "0")
  find_program(SETPRIV setpriv)
  if(SETPRIV)
    set(as_reader ${SETPRIV} --reuid=65534 --regid=65534 --clear-groups)
  endif()
endif()
if(uid STREQUAL "0" AND NOT as_reader)
  message(STATUS "read-only folder: skipped, root without setpriv")
else()
  execute_process(COMMAND chmod -R a+rX ${WORK})
  execute_process(COMMAND chmod 555 ${locked})
  file(READ ${SAVE} expected)
  string(STRIP "${expected}" expected)
  foreach(action export inspect)
    execute_process(COMMAND ${as_reader} ${EXE} --data-dir ${locked} save ${action}
                    RESULT_VARIABLE code OUTPUT_VARIABLE out ERROR_VARIABLE err TIMEOUT 60)
    if(NOT code EQUAL 0)
      execute_process(COMMAND chmod 755 ${locked})
      message(FATAL_ERROR "save ${action} in a read-only folder: exit ${code}\n${err}")
    endif()
    if(action STREQUAL "export" AND NOT out STREQUAL "${expected}\n")
      execute_process(COMMAND chmod 755 ${locked})
      message(FATAL_ERROR "save export in a read-only folder printed another text:\n${out}")
    endif()
  endforeach()
  execute_process(COMMAND chmod 755 ${locked})
endif()
