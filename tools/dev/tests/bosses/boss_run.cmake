# One boss encounter run headless from a prepared save (a hero with a bow who cannot fall, the dungeon
# theme): the boss waits, greets the hero who touches it and goes through its cycle. The trace shows the
# phases, the log the greeting, the phase changes and the death's rewards, and the store what the death
# wrote (nothing while the boss lives). Called by ctest with VH2DEV, WORK, LEVEL, THEME, CLS, NAME, LINE, CYCLE,
# FRAMES, and optionally INPUT (script lines), EXTRA (more run arguments), LOGGED (more log patterns) and
# CLASSES (a class that must stand in the scene), the lists separated by "|", and DAMAGE (the hero's). With WAITHIT the hero's
# arrow strikes the waiting boss, whose hit points come back at once; with DEATH (the achievement it asks
# for) the hero's arrows kill it after its cycle, and NAMED says whether the kill stores its name and
# advances the run (a boss) or not (the cave dweller, the grave's rising).
if(NOT DAMAGE)
  set(DAMAGE 100000) # an arrow of 1.5 x damage + damage: one kills
endif()
file(REMOVE_RECURSE "${WORK}")
file(MAKE_DIRECTORY "${WORK}")
file(WRITE "${WORK}/save.json"
     "{\"tileMap\": {\"kind\": \"text\", \"value\": \"${THEME}\"},
       \"newCharacter\": {\"kind\": \"boolean\", \"value\": true},
       \"HPItem\": {\"kind\": \"number\", \"value\": 1000000},
       \"Health\": {\"kind\": \"number\", \"value\": 1000000},
       \"conLevel\": {\"kind\": \"number\", \"value\": 200000},
       \"slotWeapon_01_ID\": {\"kind\": \"text\", \"value\": \"bow_08\"},
       \"damage\": {\"kind\": \"number\", \"value\": ${DAMAGE}},
       \"damageItem\": {\"kind\": \"number\", \"value\": ${DAMAGE}},
       \"dificultyLevel\": {\"kind\": \"number\", \"value\": 10},
       \"dungeonLevel\": {\"kind\": \"number\", \"value\": 2},
       \"wifeDificulty\": {\"kind\": \"number\", \"value\": 256},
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
if(WAITHIT)
  # A blow lands while it waits (its hit points fall below 0); it greets afterwards, so it came back.
  string(REGEX MATCH "\"name\":\"${NAME}\",\"x\":[0-9.]+,\"y\":[0-9.]+,\"hp\":(-[0-9.]+)[^}]*\"phase\":\"waiting\"" struck "${trace}")
  if(NOT struck)
    message(FATAL_ERROR "no blow landed on the waiting boss")
  endif()
endif()
string(REGEX MATCH "${foe}\"phase\":\"dead\"" died "${trace}")
if(died AND NOT DEATH)
  message(FATAL_ERROR "the boss died with nobody fighting it")
endif()
if(DEATH AND NOT died)
  message(FATAL_ERROR "the boss never died")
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
function(stored key value want what)
  string(FIND "${store}" "\"${key}\": {\"kind\": \"${value}" at)
  if(want AND at EQUAL -1)
    message(FATAL_ERROR "${what}: no ${key} = ${value} in ${WORK}/store.json")
  elseif(NOT want AND NOT at EQUAL -1)
    message(FATAL_ERROR "${what}: ${key} = ${value} in ${WORK}/store.json")
  endif()
endfunction()
if(DEATH AND NAMED)
  # A boss down: its name under itself, the run three steps on, 625 coins an item level to each player.
  stored("${NAME}" "text\", \"value\": \"${NAME}\"" TRUE "the name")
  stored(dificultyLevel "number\", \"value\": 28" TRUE "difficulty + 18")
  stored(itemLevel "number\", \"value\": 7" TRUE "item level + 4")
  stored(dungeonLevel "number\", \"value\": 3" TRUE "dungeon level + 1")
  # Each player's share is on the death line (summons the arrows meet on the way pay their own).
  string(REGEX MATCH "enemy death: ${NAME} at [^\n]*; \\+1875 coins" share "${log}")
  if(NOT share)
    message(FATAL_ERROR "the kill did not pay 625 x item level 3 to each player")
  endif()
  stored(Player2coins "number" TRUE "the second player's coins")
else()
  stored("${NAME}" "text" FALSE "no name")
  stored(dificultyLevel "number\", \"value\": 10" TRUE "the difficulty as it was")
  stored(itemLevel "number\", \"value\": 3" TRUE "the item level as it was")
endif()
if(DEATH)
  string(REGEX MATCH "enemy death: ${NAME} at [^\n]*coins" paid "${log}")
  if(NOT paid)
    message(FATAL_ERROR "no death line with the rewards in ${WORK}/run.log")
  endif()
  string(FIND "${log}" "achievement \"${DEATH}\" unlocked" asked)
  if(asked EQUAL -1)
    message(FATAL_ERROR "no achievement \"${DEATH}\" in ${WORK}/run.log")
  endif()
  if(NOT EXISTS "${WORK}/data/varnhollowII/services.db")
    message(FATAL_ERROR "no achievements file")
  endif()
endif()
if(NAME STREQUAL "Baphomet" AND DEATH)
  stored(wifeDificulty "number\", \"value\": 768" TRUE "the next one three times as hard")
endif()
