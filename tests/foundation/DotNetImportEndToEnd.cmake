# Saves .NET wrote (tools/savefixtures) through the save tools of the real executable: each imports,
# exports as the very text imported and inspects; one a newer version wrote imports with a note for
# each record this version does not save; enumerations out of range are refused.
# Inputs: EXE (the game), DATA (a scratch data directory), FIXTURES (the directory of the fixtures).

include(${CMAKE_CURRENT_LIST_DIR}/SaveToolRun.cmake)

file(REMOVE_RECURSE ${DATA})
foreach(fixture new-game mid-game city-reset older-form edge-values)
  run(save import ${FIXTURES}/${fixture}.save --data-dir ${DATA})
  if(NOT (rc EQUAL 0))
    fail("importing ${fixture} failed")
  endif()
  file(READ ${FIXTURES}/${fixture}.save text)
  run(save export --data-dir ${DATA})
  if(NOT (out STREQUAL text))
    fail("export must print ${fixture} as imported")
  endif()
  run(save inspect --data-dir ${DATA})
  if(NOT (rc EQUAL 0))
    fail("inspecting ${fixture} failed")
  endif()
endforeach()

# The last one imported is the newer version's.
string(FIND "${err}" "record 36 (NewerInt64) is not one the game saves: it is skipped" found)
if(NOT (found GREATER -1))
  fail("inspect must name the records the game does not save")
endif()
string(FIND "${out}" "{\"name\": \"NewerInt64\", \"tag\": \"Permanent\", \"type\": \"int64\", \"value\": -9000000000}" found)
if(NOT (found GREATER -1))
  fail("inspect must show a record the game does not save with its .NET type")
endif()
string(FIND "${out}" "\"type\": \"int32[]\", \"value\": [1, -2, 3]" found)
if(NOT (found GREATER -1))
  fail("inspect must show a plain array as one")
endif()

run(save import ${FIXTURES}/enum-out-of-range.save --data-dir ${DATA})
if(NOT (rc EQUAL 1))
  fail("enumerations out of range must be refused")
endif()
string(FIND "${err}" "field ParcelStatus holds 7, which names no ParcelStatus" found)
if(NOT (found GREATER -1))
  fail("the refusal must name the record and the value")
endif()
