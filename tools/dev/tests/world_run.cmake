# World objects in play, driven through vh2dev run as a player would: the hero walks through two crates
# and rests at the camp fire of ow_d04, carries its soul into the grave of ow_a1, talks to the ghost of
# ow_c09, pushes a block onto a plate in ow_e14y for its key and opens the key door of l01_04. Called by
# ctest with VH2DEV, INPUTS (the input scripts' directory) and WORK set.
file(REMOVE_RECURSE "${WORK}")
file(MAKE_DIRECTORY "${WORK}")

function(run name)
  execute_process(COMMAND "${VH2DEV}" run --data-dir "${WORK}/${name}-data" ${ARGN} RESULT_VARIABLE rc
                  OUTPUT_QUIET ERROR_QUIET)
  if(NOT rc EQUAL 0)
    message(FATAL_ERROR "${name}: vh2dev run exited with ${rc}")
  endif()
endfunction()

function(expect file pattern what)
  file(READ "${file}" text)
  string(REGEX MATCH "${pattern}" found "${text}")
  if(NOT found)
    message(FATAL_ERROR "${what}: no match for ${pattern} in ${file}")
  endif()
endfunction()

# The trace line of a frame.
function(frame_line trace n out)
  file(STRINGS "${trace}" lines)
  list(GET lines ${n} line)
  set(${out} "${line}" PARENT_SCOPE)
endfunction()

function(expect_frame trace n pattern what)
  frame_line("${trace}" ${n} line)
  string(REGEX MATCH "${pattern}" found "${line}")
  if(NOT found)
    message(FATAL_ERROR "${what}: no match for ${pattern} in frame ${n}: ${line}")
  endif()
endfunction()

function(expect_not_frame trace n pattern what)
  frame_line("${trace}" ${n} line)
  string(REGEX MATCH "${pattern}" found "${line}")
  if(found)
    message(FATAL_ERROR "${what}: ${pattern} in frame ${n}: ${line}")
  endif()
endfunction()

# (a) A new save in ow_d04: right through the crates, up onto the fire, the fight input from frame 130.
set(a "${WORK}/fire")
file(MAKE_DIRECTORY "${a}-shots")
run(fire --level ow_d04 --seed 1 --frames 200 --input "${INPUTS}/walk_fire.txt" --trace "${a}.jsonl"
    --store-dump "${a}.json" --shots "${a}-shots" --shot-every 30)
expect("${a}.json" "\"DISCOVERED\": {\"kind\": \"points\", \"value\": \\[{\"x\": 768, \"y\": 1024}\\]}"
       "the area is the map's only entry")
expect("${a}.json" "\"2ow_d04crate\": {\"kind\": \"text\", \"value\": \"2ow_d04crate\"}" "the second crate broke")
expect("${a}.json" "\"3ow_d04crate\": {\"kind\": \"text\", \"value\": \"3ow_d04crate\"}" "the third crate broke")
expect("${a}.json" "\"campfire\": {\"kind\": \"text\", \"value\": \"ow_d04\"}" "the rest level")
expect("${a}.jsonl" "\"state\":\"resting\"" "the hero rests")
expect_frame("${a}.jsonl" 0 "\"CampFire\":1,.*\"Crate\":3" "the fire and the three crates")
expect_frame("${a}.jsonl" 0 "\"Map\":1" "the mini-map")
foreach(shot 000000 000030 000090 000120 000180)
  if(NOT EXISTS "${a}-shots/frame-${shot}.png")
    message(FATAL_ERROR "no shot of frame ${shot}")
  endif()
endforeach()

# (b) ow_a1 with the soul: up into the grave. The soul is spent on contact, the grave smokes for 100
# frames and Baphomet rises at (104, 54), stepping in to (112, 62).
set(b "${WORK}/grave")
file(WRITE "${b}-save.json" "{\"soulLevel\": {\"kind\": \"number\", \"value\": 1}}\n")
run(grave --level ow_a1 --seed 1 --frames 200 --input "${INPUTS}/walk_grave.txt" --store-load "${b}-save.json"
    --trace "${b}.jsonl" --store-dump "${b}.json" --log "${b}.log")
expect("${b}.json" "\"soulLevel\": {\"kind\": \"number\", \"value\": 0}" "the soul is spent")
expect("${b}.jsonl" "\"Explosion\":" "the grave smokes")
expect("${b}.jsonl" "{\"cls\":\"Baphomet\",\"name\":\"Baphomet\",\"x\":112,\"y\":62," "Baphomet rises above the grave")
# Without the soul (and unseeded) the grave says its line: the box opens on contact, and by frame 120
# the whole line stands typed, short of its close 52 frames after the last letter.
set(c "${WORK}/grave-line")
file(MAKE_DIRECTORY "${c}-shots")
run(grave-line --level ow_a1 --frames 130 --input "${INPUTS}/walk_grave.txt" --trace "${c}.jsonl"
    --shots "${c}-shots" --shot-every 120)
expect_frame("${c}.jsonl" 120 "\"DialogueBox\":1" "the grave speaks")
expect_not_frame("${c}.jsonl" 120 "\"Explosion\"" "no soul, no smoke")
if(NOT EXISTS "${c}-shots/frame-000120.png")
  message(FATAL_ERROR "no shot of the grave's line")
endif()

# (c) ow_c09: walk to the ghost and press Space on it; after its box the soul, the gift and the coins.
set(d "${WORK}/ghost")
run(ghost --level ow_c09 --seed 1 --frames 400 --input "${INPUTS}/ghost.txt" --trace "${d}.jsonl"
    --store-dump "${d}.json")
expect("${d}.jsonl" "\"DialogueBox\":1" "the ghost speaks")
expect("${d}.json" "\"soulLevel\": {\"kind\": \"number\", \"value\": 1}" "the soul is given")
expect("${d}.json" "\"wife\": {\"kind\": \"text\", \"value\": \"wife\"}" "the gift is remembered")
expect("${d}.json" "\"blackCoins\": {\"kind\": \"number\", \"value\": 13}" "the black coins")

# (d) The plate puzzle of ow_e14y: the key shows only once the pushed block holds its plate down. Walking
# onto its place with the plate up takes nothing.
set(e "${WORK}/plate")
run(plate --level ow_e14y --frames 260 --input "${INPUTS}/push_block.txt" --trace "${e}.jsonl"
    --store-dump "${e}.json")
expect("${e}.json" "\"keys\": {\"kind\": \"number\", \"value\": 1}" "the key is taken")
expect("${e}.json" "\"keyow_e14y\": {\"kind\": \"text\", \"value\": \"keyow_e14y\"}" "the key is remembered")
set(f "${WORK}/plate-up")
run(plate-up --level ow_e14y --frames 60 --input "${INPUTS}/walk_key.txt" --store-dump "${f}.json")
file(READ "${f}.json" dump)
if(dump MATCHES "\"keyow_e14y\"")
  message(FATAL_ERROR "a key under a raised plate was taken")
endif()

# (e) The key door of l01_04: with a key the hero's touch spends it, the gate rises and the hero walks
# on through; without one the gate holds it at the wall.
set(g "${WORK}/door")
file(WRITE "${g}-save.json" "{\"keys\": {\"kind\": \"number\", \"value\": 1}}\n")
run(door --level l01_04 --seed 1 --frames 130 --input "${INPUTS}/key_door.txt" --store-load "${g}-save.json"
    --trace "${g}.jsonl" --store-dump "${g}.json")
expect("${g}.json" "\"keys\": {\"kind\": \"number\", \"value\": 0}" "the key is spent")
expect("${g}.json" "\"doorkeyl01_04\": {\"kind\": \"text\", \"value\": \"doorkeyl01_04\"}" "the door is remembered")
expect_frame("${g}.jsonl" 129 "\"hero\":{\"x\":2[0-9][0-9]" "the hero walks through")
set(h "${WORK}/door-shut")
run(door-shut --level l01_04 --seed 1 --frames 130 --input "${INPUTS}/key_door.txt" --trace "${h}.jsonl")
expect_frame("${h}.jsonl" 129 "\"hero\":{\"x\":1[0-5][0-9]," "the shut gate holds the hero")
