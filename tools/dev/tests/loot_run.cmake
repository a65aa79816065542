# Lays three loots and a black coin on ow_c09 (--loot, --pickup) in the hero's way, lets the hero take
# them by keys (loot_take.txt, Space), and checks the store after each take; then the shrine row that
# house_11 places. Called by ctest with VH2DEV, SCRIPT and WORK set.
file(REMOVE_RECURSE "${WORK}")
file(MAKE_DIRECTORY "${WORK}")

function(run name frames)
  execute_process(
    COMMAND "${VH2DEV}" run --seed 1 --frames ${frames} --data-dir "${WORK}/${name}" --store-dump "${WORK}/${name}.json"
            --log "${WORK}/${name}.log" ${ARGN}
    RESULT_VARIABLE rc)
  if(NOT rc EQUAL 0)
    message(FATAL_ERROR "vh2dev run (${name}) exited with ${rc}")
  endif()
  file(READ "${WORK}/${name}.json" store)
  set(store "${store}" PARENT_SCOPE)
endfunction()
function(expect key kind value what)
  string(FIND "${store}" "\"${key}\": {\"kind\": \"${kind}\", \"value\": ${value}}" at)
  if(at EQUAL -1)
    message(FATAL_ERROR "${what}: no ${key} = ${value} in the store")
  endif()
endfunction()

set(loot --level ow_c09 --input "${SCRIPT}" --loot 88,164,sword_03,3,2,4 --loot 64,164,bow_08,5,0,0
         --loot 40,164,sword_01,0,-1,-1,store --pickup blackcoin,110,164)
run(sword 110 ${loot})
expect(slotWeapon_01_ID text "\"sword_03\"" "the sword")
expect(slotWeapon_01Level number 3 "the sword's level")
expect(slotWeapon_01_prefix number 2 "the sword's prefix")
expect(slotWeapon_01_sufix number 4 "the sword's suffix")
expect(damage number 13 "the sword's damage")
expect(attackSpeed number 0.07 "the sword's speed")
expect(cleaveItem number 5 "Strong")
expect(conItem number 13 "of the Ox")
expect(blackCoins number 14 "the black coin on the way")

run(bow 135 ${loot})
expect(slotWeapon_01_ID text "\"bow_08\"" "the bow")
expect(damage number 27 "the bow's damage")
expect(intelItem number 15 "of the Night")
expect(superCritItem number 10 "Hidden")
expect(cleaveItem number 0 "the sword's sums gone")
file(READ "${WORK}/bow.log" log)
if(NOT log MATCHES "EpicWeapon")
  message(FATAL_ERROR "the bow's take asked for no EpicWeapon")
endif()

run(shop 170 ${loot})
expect(slotWeapon_01_ID text "\"sword_01\"" "the shop sword")
expect(blackCoins number 6 "14 black coins less the price of 8")

# The shrine row of house_11: the middle shrine taken with Space from below it.
file(WRITE "${WORK}/shrine.txt" "60-103 key:Up\n108 key:Space\n")
run(shrine 130 --level house_11 --input "${WORK}/shrine.txt")
expect(statshouse_11 text "\"statshouse_11\"" "the row is taken")
expect(intelItem number 5 "+5 Intelligence")
expect(intelShrine number 5 "the shrine's gain")
