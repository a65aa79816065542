# One boss encounter run headless from a prepared save (a hero who cannot fall, the dungeon theme): the
# boss waits, greets the hero who touches it, and goes through its cycle while the hero stands by. The
# trace shows the phases, the log the greeting and the phase changes, and the store that nothing of the
# boss is written while it lives. Called by ctest with VH2DEV, WORK, LEVEL, THEME, CLS, NAME, LINE, CYCLE,
# FRAMES, and optionally INPUT (script lines), EXTRA (more run arguments), LOGGED (more log patterns) and
# CLASSES (a class that must stand in the scene), the lists separated by "|".
file(REMOVE_RECURSE "${WORK}")
file(MAKE_DIRECTORY "${WORK}")
file(WRITE "${WORK}/save.json"
     "{\"tileMap\": {\"kind\": \"text\", \"value\": \"${THEME}\"},
       \"newCharacter\": {\"kind\": \"boolean\", \"value\": true},
       \"HPItem\": {\"kind\": \"number\", \"value\": 1000000},
       \"Health\": {\"kind\": \"number\", \"value\": 1000000},
       \"dificultyLevel\": {\"kind\": \"number\", \"value\": 10},
       \"itemLevel\": {\"kind\": \"number\", \"value\": 3},
       \"soulLevel\": {\"kind\": \"number\", \"value\": 1}}\n")
string(REPLACE "|" "\n" input "${INPUT}")
string(REPLACE "|" ";" extra "${EXTRA}")
string(REPLACE "|" ";" logged "${LOGGED}")
file(WRITE "${WORK}/input.txt" "${input}\n")
execute_process(
  COMMAND "${VH2DEV}" run --level ${LEVEL} --seed 1 --frames ${FRAMES} --data-dir "${WORK}/data"
          --store-load "${WORK}/save.json" --input "${WORK}/input.txt" --trace "${WORK}/trace.jsonl"
          --store-dump "${WORK}/store.json" --log "${WORK}/run.log" ${extra}
  RESULT_VARIABLE rc)
if(NOT rc EQUAL 0)
  message(FATAL_ERROR "vh2dev run exited with ${rc}")
endif()

file(READ "${WORK}/trace.jsonl" trace)
function(expect_trace pattern what)
  string(REGEX MATCH "${pattern}" found "${trace}")
  if(NOT found)
    message(FATAL_ERROR "${what}: no match for ${pattern} in ${WORK}/trace.jsonl")
  endif()
endfunction()
set(foe "{\"cls\":\"${CLS}\",\"name\":\"${NAME}\",[^}]*")
# The first time the trace shows the boss it waits, unalerted.
string(REGEX MATCH "${foe}\"phase\":\"[a-z]+\"}" first "${trace}")
if(NOT first MATCHES "\"alerted\":false,\"dead\":false,[^}]*\"phase\":\"waiting\"}$")
  message(FATAL_ERROR "the boss first shows as ${first}, not waiting")
endif()
expect_trace("\"dialogue\":1[^\n]*${foe}\"phase\":\"greeting\"}" "the greeting box open")
expect_trace("${foe}\"phase\":\"${CYCLE}\"}" "the ${CYCLE} phase")
if(CLASSES)
  expect_trace("\"classes\":{[^}]*\"${CLASSES}\":1" "a ${CLASSES} beside the boss")
endif()
string(REGEX MATCH "${foe}\"phase\":\"dead\"" died "${trace}")
if(died)
  message(FATAL_ERROR "the boss died with nobody fighting it")
endif()

file(READ "${WORK}/run.log" log)
string(FIND "${log}" "): greets: \"${LINE}\"" greeted)
if(greeted EQUAL -1)
  message(FATAL_ERROR "no greeting \"${LINE}\" in ${WORK}/run.log")
endif()
foreach(line "boss ${NAME} at [^\n]*phase waiting -> greeting" ${logged})
  string(REGEX MATCH "${line}" found "${log}")
  if(NOT found)
    message(FATAL_ERROR "no log line ${line} in ${WORK}/run.log")
  endif()
endforeach()

file(READ "${WORK}/store.json" store)
string(FIND "${store}" "\"${NAME}\": {" named)
if(NOT named EQUAL -1)
  message(FATAL_ERROR "\"${NAME}\" stored while the boss lives")
endif()
string(FIND "${store}" "\"dificultyLevel\": {\"kind\": \"number\", \"value\": 10}" same)
if(same EQUAL -1)
  message(FATAL_ERROR "the difficulty changed while the boss lives")
endif()
