# A boss floor walked through, seeded, from the arrival point of its entrance to the stairs out: the
# hero (a bow that kills with one arrow, health it cannot lose) finds the "noenemy" gate shut, greets
# and fells the boss, and passes the gate only once the boss has gone. Read back from the trace: the
# gate is shut in every frame the boss is in the scene and the hero never stands past it then; the boss
# dies and leaves; then the gate is open, the hero stands past it, and the stairs lead to the theme's
# way out. Called by ctest with VH2DEV, WORK, INPUT, LEVEL, THEME, BOSS (its class), START (x,y), GATE_X
# (where the strip behind the gate begins), OUT (the level the stairs lead to) and FRAMES.
file(REMOVE_RECURSE "${WORK}")
file(MAKE_DIRECTORY "${WORK}")
string(REPLACE "," ";" start "${START}")
list(GET start 0 sx)
list(GET start 1 sy)
file(WRITE "${WORK}/save.json"
     "{\"tileMap\": {\"kind\": \"text\", \"value\": \"${THEME}\"},
       \"newCharacter\": {\"kind\": \"boolean\", \"value\": true},
       \"HPItem\": {\"kind\": \"number\", \"value\": 1000000},
       \"Health\": {\"kind\": \"number\", \"value\": 1000000},
       \"slotWeapon_01_ID\": {\"kind\": \"text\", \"value\": \"bow_08\"},
       \"damage\": {\"kind\": \"number\", \"value\": 100000},
       \"damageItem\": {\"kind\": \"number\", \"value\": 100000},
       \"StartX\": {\"kind\": \"number\", \"value\": ${sx}},
       \"StartY\": {\"kind\": \"number\", \"value\": ${sy}},
       \"soulLevel\": {\"kind\": \"number\", \"value\": 1}}\n")
execute_process(
  COMMAND "${VH2DEV}" run --level ${LEVEL} --seed 1 --frames ${FRAMES} --data-dir "${WORK}/data"
          --store-load "${WORK}/save.json" --input "${INPUT}" --trace "${WORK}/trace.jsonl"
          --log "${WORK}/run.log"
  RESULT_VARIABLE rc)
if(NOT rc EQUAL 0)
  message(FATAL_ERROR "vh2dev run exited with ${rc}")
endif()

file(STRINGS "${WORK}/trace.jsonl" lines)
set(seen OFF)      # the boss has been in the trace
set(gone OFF)      # ... and has left it
set(fell OFF)      # it showed as dead
set(blocked OFF)   # the hero stood against the shut gate
set(passed OFF)    # the hero stood past the open gate
set(out "")
foreach(line IN LISTS lines)
  string(JSON frame GET "${line}" frame)
  string(JSON level GET "${line}" level)
  if(NOT level STREQUAL LEVEL)
    if(NOT gone)
      message(FATAL_ERROR "frame ${frame}: the hero left ${LEVEL} for ${level} before the boss had gone")
    endif()
    set(out "${level}")
    break()
  endif()
  # The boss, by its class among the foes.
  string(JSON nfoes LENGTH "${line}" foes)
  set(boss OFF)
  if(nfoes GREATER 0)
    math(EXPR last "${nfoes} - 1")
    foreach(i RANGE ${last})
      string(JSON cls GET "${line}" foes ${i} cls)
      if(cls STREQUAL BOSS)
        set(boss ON)
        string(JSON phase GET "${line}" foes ${i} phase)
        if(phase STREQUAL "dead")
          set(fell ON)
        endif()
      endif()
    endforeach()
  endif()
  if(boss)
    set(seen ON)
  elseif(seen)
    set(gone ON)
  endif()
  # The "noenemy" gate.
  string(JSON ndoors LENGTH "${line}" doors)
  set(gate "")
  if(ndoors GREATER 0)
    math(EXPR last "${ndoors} - 1")
    foreach(i RANGE ${last})
      string(JSON kind GET "${line}" doors ${i} openwith)
      if(kind STREQUAL "noenemy")
        string(JSON gate GET "${line}" doors ${i} type)
      endif()
    endforeach()
  endif()
  string(JSON hx ERROR_VARIABLE nohero GET "${line}" hero x)
  if(nohero)
    continue() # between scenes
  endif()
  if(boss)
    if(NOT gate STREQUAL "solid")
      message(FATAL_ERROR "frame ${frame}: the gate is \"${gate}\" while the ${BOSS} is in the scene")
    endif()
    if(hx GREATER_EQUAL GATE_X)
      message(FATAL_ERROR "frame ${frame}: the hero stands past the gate (x ${hx}) while the ${BOSS} lives")
    endif()
    math(EXPR against "${GATE_X} - 24")
    if(hx GREATER_EQUAL against)
      set(blocked ON)
    endif()
  elseif(gone AND hx GREATER_EQUAL GATE_X)
    if(NOT gate STREQUAL "")
      message(FATAL_ERROR "frame ${frame}: past the gate, which is \"${gate}\"")
    endif()
    set(passed ON)
  endif()
endforeach()

foreach(fact seen fell gone blocked passed)
  if(NOT ${fact})
    message(FATAL_ERROR "the walk never came to '${fact}' (see ${WORK}/trace.jsonl)")
  endif()
endforeach()
if(NOT out STREQUAL OUT)
  message(FATAL_ERROR "the stairs led to \"${out}\", not ${OUT}")
endif()
