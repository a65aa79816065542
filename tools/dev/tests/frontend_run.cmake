# Runs the game headless through tools/dev/tests/frontend_run.txt and checks what the store and the
# screenshots say afterwards. Called by ctest with VH2DEV, SCRIPT and WORK set.
file(REMOVE_RECURSE "${WORK}")
file(MAKE_DIRECTORY "${WORK}/shots")
execute_process(
  COMMAND "${VH2DEV}" run --frames 400 --input "${SCRIPT}" --shots "${WORK}/shots" --data-dir "${WORK}/data"
          --store-dump "${WORK}/store.json"
  RESULT_VARIABLE rc)
if(NOT rc EQUAL 0)
  message(FATAL_ERROR "vh2dev run exited with ${rc}")
endif()

file(READ "${WORK}/store.json" store)
function(expect pattern what)
  string(REGEX MATCH "${pattern}" found "${store}")
  if(NOT found)
    message(FATAL_ERROR "${what}: no match for ${pattern} in ${WORK}/store.json")
  endif()
endfunction()
expect("\"Music\": {\"kind\": \"boolean\", \"value\": false}" "music switched off on the options scene")
expect("\"soulLevel\": {\"kind\": \"number\", \"value\": 0}" "the save was deleted")
expect("\"Shadows\": {\"kind\": \"boolean\", \"value\": false}" "the wipe kept the options")
expect("\"LevelName\": {\"kind\": \"text\", \"value\": \"ow_(d04|a12|d15|a09)\"}" "Play Game entered a start area")

foreach(shot title options deleted back_on_title play)
  if(NOT EXISTS "${WORK}/shots/${shot}.png")
    message(FATAL_ERROR "no screenshot ${shot}.png")
  endif()
endforeach()
