# Runs scripts/check-layers on a small tree written here and checks what it refuses and what it lets
# through. -DCHECK=path/to/check-layers -DWORK=scratch folder
file(REMOVE_RECURSE "${WORK}")
function(source path)
  string(REPLACE ";" "\n" lines "${ARGN}")
  file(WRITE "${WORK}/${path}" "${lines}\n")
endfunction()

# Allowed: a layer on itself and on the layers before it; app/ on everything; a backend header in app/;
# JSON in a .cpp file; a standard header in a header.
source(src/economy/Fine.cpp "#include \"economy/Fine.h\"" "#include \"foundation/Base.h\"" "#include <nlohmann/json.hpp>")
source(src/economy/Fine.h "#include <vector>" "#include \"platform/Event.h\"")
source(app/main.cpp "#include \"game/GameScenes.h\"" "#include \"platform/sdl/SdlWindow.h\"")
# Refused, one reason each.
source(src/economy/Up.cpp "#include <string>" "" "#include \"progression/UpgradesManager.h\"")
source(src/ui/Sibling.cpp "#include \"world/city/CityView.h\"")
source(src/world/Backend.cpp "#include \"platform/sdl/GlRenderer.h\"")
source(src/foundation/Sqlite.cpp "#include <sqlite3.h>")
source(src/world/Json.h "#include <nlohmann/json.hpp>")
source(src/platform/Game.cpp "#include \"foundation/SaveManager.h\"")
# An arrow the allow-list keeps, with its reason.
source(src/progression/Kept.cpp "#include \"ui/hud/GUIManager.h\"")
source(scripts/layers.allow "# FILE INCLUDE REASON" "src/progression/Kept.cpp ui/hud/GUIManager.h the reason it must stay")

execute_process(COMMAND "${CHECK}" "${WORK}" RESULT_VARIABLE status OUTPUT_VARIABLE out ERROR_VARIABLE err)
if(status EQUAL 0)
  message(FATAL_ERROR "check-layers passed a tree with includes against the order:\n${out}${err}")
endif()
set(expected
  "src/economy/Up.cpp:3: #include progression/UpgradesManager.h: economy may not include progression, a later layer"
  "src/ui/Sibling.cpp:1: #include world/city/CityView.h: ui and world are siblings and may not include each other"
  "src/world/Backend.cpp:1: #include platform/sdl/GlRenderer.h: only app/ and the backends include a backend"
  "src/foundation/Sqlite.cpp:1: #include sqlite3.h: only the platform includes the libraries behind it"
  "src/world/Json.h:1: #include nlohmann/json.hpp: a header of src/ includes only the standard library and our own headers"
  "src/platform/Game.cpp:1: #include foundation/SaveManager.h: platform may not include foundation, a later layer")
foreach(line IN LISTS expected)
  string(FIND "${out}" "${line}" at)
  if(at EQUAL -1)
    message(FATAL_ERROR "missing from check-layers' output: ${line}\n--- output:\n${out}${err}")
  endif()
endforeach()
string(REGEX MATCHALL "[^\n]+" reported "${out}")
list(LENGTH reported count)
list(LENGTH expected wanted)
if(NOT count EQUAL wanted)
  message(FATAL_ERROR "check-layers refused more than it should:\n${out}")
endif()

# An allow-list entry without its reason is an error of its own.
source(scripts/layers.allow "src/progression/Kept.cpp ui/hud/GUIManager.h")
execute_process(COMMAND "${CHECK}" "${WORK}" RESULT_VARIABLE status OUTPUT_VARIABLE out)
string(FIND "${out}" "scripts/layers.allow: an entry needs its reason" at)
if(at EQUAL -1 OR status EQUAL 0)
  message(FATAL_ERROR "an allow-list entry without a reason was accepted:\n${out}")
endif()
