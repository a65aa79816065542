# Plays a new save with `vh2dev autoplay` and reads its report: the seed's start area (so that the table
# of seeds covers the start areas), the goal reached within the frame budget and, for the first dungeon,
# its boss killed. For a soak (GOAL "all"), the play must last the whole budget without a fault and kill
# at least BOSSES bosses. Called by ctest with VH2DEV, WORK, SEED, GOAL, FRAMES and START or BOSSES set.
file(REMOVE_RECURSE "${WORK}")
file(MAKE_DIRECTORY "${WORK}")
execute_process(
  COMMAND "${VH2DEV}" autoplay --seed ${SEED} --goal ${GOAL} --frames ${FRAMES} --data-dir "${WORK}/data"
          --report "${WORK}/report.json" --shots "${WORK}/shots" --log "${WORK}/log.txt"
  RESULT_VARIABLE rc OUTPUT_VARIABLE out ERROR_VARIABLE err)
message("${out}")
if(NOT rc EQUAL 0 AND NOT rc EQUAL 1)
  message(FATAL_ERROR "vh2dev autoplay exited with ${rc}:\n${err}")
endif()
if(err MATCHES "runtime error|AddressSanitizer|LeakSanitizer")
  message(FATAL_ERROR "vh2dev autoplay reported a fault:\n${err}")
endif()
file(READ "${WORK}/report.json" report)

if(DEFINED START)
  string(JSON start GET "${report}" startArea)
  if(NOT start STREQUAL START)
    message(FATAL_ERROR "seed ${SEED} starts in ${start}, not ${START}: pick a seed for ${START} again")
  endif()
endif()

if(GOAL STREQUAL "dungeon")
  string(JSON reached GET "${report}" reached)
  string(JSON kill GET "${report}" firstBossKill)
  if(NOT reached OR kill STREQUAL "null")
    string(JSON stuck GET "${report}" stuck)
    message(FATAL_ERROR "the first dungeon was not done within ${FRAMES} frames (first stuck: ${stuck}); "
                        "the shots are in ${WORK}/shots")
  endif()
  message("first boss killed at frame ${kill}")
endif()

if(DEFINED BOSSES)
  string(JSON count LENGTH "${report}" bosses)
  set(killed 0)
  if(count GREATER 0)
    math(EXPR last "${count} - 1")
    foreach(i RANGE ${last})
      string(JSON k GET "${report}" bosses ${i} killed)
      if(k)
        math(EXPR killed "${killed} + 1")
      endif()
    endforeach()
  endif()
  string(JSON frames GET "${report}" frames)
  string(JSON reached GET "${report}" reached)
  if(NOT reached AND frames LESS FRAMES)
    message(FATAL_ERROR "the play ended at frame ${frames} of ${FRAMES}")
  endif()
  if(killed LESS BOSSES)
    message(FATAL_ERROR "${killed} bosses killed, fewer than ${BOSSES}")
  endif()
  message("${killed} bosses killed in ${frames} frames")
endif()
