# Runs a level headless from a prepared save (--store-load) with the movement key held, and checks the
# per-frame trace (--trace) and the store afterwards. Called by ctest with VH2DEV and WORK set.
file(REMOVE_RECURSE "${WORK}")
file(MAKE_DIRECTORY "${WORK}")
file(WRITE "${WORK}/save.json" "{\"Health\": {\"kind\": \"number\", \"value\": 55}, \"marker\": {\"kind\": \"text\", \"value\": \"kept\"}}\n")
file(WRITE "${WORK}/input.txt" "10-59 key:Up\n")
execute_process(
  COMMAND "${VH2DEV}" run --level ow_f13 --seed 1 --frames 70 --data-dir "${WORK}/data" --input "${WORK}/input.txt"
          --store-load "${WORK}/save.json" --trace "${WORK}/trace.jsonl" --store-dump "${WORK}/store.json"
  RESULT_VARIABLE rc)
if(NOT rc EQUAL 0)
  message(FATAL_ERROR "vh2dev run exited with ${rc}")
endif()

file(STRINGS "${WORK}/trace.jsonl" lines)
list(LENGTH lines count)
if(NOT count EQUAL 70)
  message(FATAL_ERROR "${count} trace lines for 70 frames")
endif()
function(expect line pattern what)
  list(GET lines ${line} text)
  string(REGEX MATCH "${pattern}" found "${text}")
  if(NOT found)
    message(FATAL_ERROR "${what}: no match for ${pattern} in line ${line}: ${text}")
  endif()
endfunction()
set(counts "\"targets\":{\"p1\":\\[128,164\\],\"p2\":\\[0,0\\]},\"enemies\":0,\"types\":{[^}]*\"player\":1[^}]*},\"classes\":{[^}]*\"Player\":1")
expect(0 "^{\"frame\":0,\"level\":\"ow_f13\",\"hero\":{\"x\":128,\"y\":164,\"health\":55,\"stamina\":[0-9.]+,\"state\":\"not started\",\"move\":\"stand\",\"dir\":\"down\",\"type\":\"player\"},${counts}"
       "the prepared health, the start point, the line's fields")
expect(1 "\"state\":\"active\"" "stood up in the first frame")
expect(10 "\"y\":163,.*\"move\":\"walk\",\"dir\":\"up\".*\"p1\":\\[128,159\\]" "the key walks the hero up")
expect(69 "\"move\":\"stand\"" "standing again once the key is up")

file(READ "${WORK}/store.json" store)
foreach(pattern "\"marker\": {\"kind\": \"text\", \"value\": \"kept\"}" "\"Health\": {\"kind\": \"number\", \"value\": 55}"
        "\"lastX\": {\"kind\": \"number\", \"value\": 112}")
  string(REGEX MATCH "${pattern}" found "${store}")
  if(NOT found)
    message(FATAL_ERROR "no match for ${pattern} in ${WORK}/store.json")
  endif()
endforeach()

# A dump with one bad entry fails the run before it starts and writes none of its keys.
file(WRITE "${WORK}/bad.json" "{\"good\": {\"kind\": \"boolean\", \"value\": true}, \"bad\": {\"kind\": \"number\", \"value\": \"ten\"}}\n")
execute_process(
  COMMAND "${VH2DEV}" run --frames 1 --data-dir "${WORK}/data" --store-load "${WORK}/bad.json"
          --store-dump "${WORK}/after.json"
  RESULT_VARIABLE rc ERROR_VARIABLE err)
if(NOT rc EQUAL 2 OR NOT err MATCHES "\"bad\"")
  message(FATAL_ERROR "a bad store file: exit ${rc}, ${err}")
endif()
execute_process(COMMAND "${VH2DEV}" run --frames 1 --data-dir "${WORK}/data" --store-dump "${WORK}/after.json"
                RESULT_VARIABLE rc OUTPUT_QUIET ERROR_QUIET)
file(READ "${WORK}/after.json" after)
if(NOT rc EQUAL 0 OR after MATCHES "\"good\"")
  message(FATAL_ERROR "the bad file's good key was written (exit ${rc})")
endif()
