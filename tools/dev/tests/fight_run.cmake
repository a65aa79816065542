# The hero against a test opponent (--foe) on ow_c09, 20 px to the left of where it stops walking: taking
# the foe's blows unguarded, then swallowing them under a held "block", each riposte stunning the foe;
# a sword felling it; a bow shooting it from afar, its puddle and the hero's prints across it. Called by
# ctest with VH2DEV and WORK set.
file(REMOVE_RECURSE "${WORK}")
file(MAKE_DIRECTORY "${WORK}")

function(run name frames)
  execute_process(
    COMMAND "${VH2DEV}" run --level ow_c09 --seed 1 --frames ${frames} --data-dir "${WORK}/${name}"
            --trace "${WORK}/${name}.jsonl" --log "${WORK}/${name}.log" ${ARGN}
    RESULT_VARIABLE rc)
  if(NOT rc EQUAL 0)
    message(FATAL_ERROR "vh2dev run (${name}) exited with ${rc}")
  endif()
  file(STRINGS "${WORK}/${name}.jsonl" trace)
  file(READ "${WORK}/${name}.log" log)
  set(trace "${trace}" PARENT_SCOPE)
  set(log "${log}" PARENT_SCOPE)
endfunction()
function(expect_line frame pattern what)
  list(GET trace ${frame} text)
  if(NOT text MATCHES "${pattern}")
    message(FATAL_ERROR "${what}: no ${pattern} in frame ${frame}: ${text}")
  endif()
endfunction()
function(expect_not_line frame pattern what)
  list(GET trace ${frame} text)
  if(text MATCHES "${pattern}")
    message(FATAL_ERROR "${what}: ${pattern} in frame ${frame}: ${text}")
  endif()
endfunction()
function(expect_logged count pattern what)
  string(REGEX MATCHALL "${pattern}" found "${log}")
  list(LENGTH found n)
  if(NOT n EQUAL count)
    message(FATAL_ERROR "${what}: ${n} log lines match ${pattern}, not ${count}")
  endif()
endfunction()
function(save name slot damage speed)
  file(WRITE "${WORK}/${name}.json"
       "{\"slotWeapon_01_ID\": {\"kind\": \"text\", \"value\": \"${slot}\"}, "
       "\"damage\": {\"kind\": \"number\", \"value\": ${damage}}, "
       "\"attackSpeed\": {\"kind\": \"number\", \"value\": ${speed}}}\n")
endfunction()

# Unguarded for 300 frames: 10 health every 80 frames. Then "block" held for 300: every line is swallowed
# and each riposte stuns the foe for 50 frames without taking a hit point.
file(WRITE "${WORK}/fight.txt" "0-15 key:Left\n300-599 pad0:leftshoulder\n")
run(fight 610 --foe 91,164 --input "${WORK}/fight.txt")
expect_logged(4 "line landed" "four blows before the guard")
expect_line(47 "\"health\":80," "the first blow not yet landed")
expect_line(48 "\"health\":70," "the first blow")
expect_line(128 "\"health\":60," "80 frames on")
expect_line(299 "\"health\":40," "four blows")
expect_logged(3 "line swallowed" "the guard swallows the foe's lines")
expect_logged(3 "hit \"hit\" name \"\" element \"\" d [0-9]+ HP 60 stunned 50" "ripostes")
expect_line(599 "\"health\":40," "nothing lands under the guard")

# A sword with 10 damage and a strike every 28 frames: six blows and the foe's death.
save(sword sword_01 10 0.08)
file(WRITE "${WORK}/walk.txt" "0-15 key:Left\n")
run(sword 220 --foe 91,164 --input "${WORK}/walk.txt" --store-load "${WORK}/sword.json")
expect_logged(6 "hit \"hit\" name \"Hit\" element \"\" d 10 HP" "the sword's blows")
expect_logged(1 "foe frame [0-9]+: death\n" "the foe falls")

# A bow held from frame 30 looses an arrow every 20 frames; six fell the foe 57 px away, which leaves its
# puddle; the hero walks across it and leaves prints.
save(bow bow_01 10 0.05)
file(WRITE "${WORK}/hold.txt" "0-15 key:Left\n20-599 mouse:71,84\n30-300 button:left\n320-420 key:Left\n")
run(bow 450 --foe 40,164 --input "${WORK}/hold.txt" --store-load "${WORK}/bow.json")
expect_not_line(48 "\"Arrow\":" "no arrow before the 20th drawing frame")
expect_line(49 "\"Arrow\":1[,}]" "the first arrow")
expect_line(69 "\"Arrow\":2[,}]" "the second arrow, 20 frames on")
expect_logged(6 "hit \"hit\" name \"Hit\" element \"\" d 10 HP" "six arrows land")
expect_logged(1 "foe frame [0-9]+: death\n" "the foe falls")
expect_line(449 "\"BloodPuddle\":1[,}]" "its puddle")
expect_line(449 "\"FootPrint\":[1-9]" "the hero's prints")
