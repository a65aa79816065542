# Dresses the hero from a prepared save (--store-load) and reads the rig's rebuild line from the log:
# every layer's sheet and cut, the weapon classes, colours, elements and the two-hand bonus. Called by
# ctest with VH2DEV and WORK set.
file(REMOVE_RECURSE "${WORK}")
file(MAKE_DIRECTORY "${WORK}")
function(text key value)
  set(entries "${entries}\"${key}\": {\"kind\": \"text\", \"value\": \"${value}\"}, " PARENT_SCOPE)
endfunction()
set(entries "")
text(slotHelm_ID helm_11)
text(slotChest_ID chest_07)
text(slotBoots_ID boots_01)
text(slotCape_ID cape_07)
text(slotWeapon_01_ID great_axe_04)
text(slotWeapon_02_ID shield_03)
file(WRITE "${WORK}/gear.json" "{${entries}\"slotWeapon_01rarity\": {\"kind\": \"number\", \"value\": 3}}\n")
execute_process(
  COMMAND "${VH2DEV}" run --level ow_c09 --seed 1 --frames 3 --data-dir "${WORK}/data" --store-load "${WORK}/gear.json"
          --log "${WORK}/log.txt" --shots "${WORK}/shots" --shot-every 2
  RESULT_VARIABLE rc)
if(NOT rc EQUAL 0)
  message(FATAL_ERROR "vh2dev run exited with ${rc}")
endif()
file(STRINGS "${WORK}/log.txt" lines REGEX "rig: player 0 ")
list(LENGTH lines count)
# The constructor, the entry and the first frame rebuild.
if(count LESS 3)
  message(FATAL_ERROR "${count} rebuild lines, expected 3 or more")
endif()
list(GET lines -1 line)
foreach(part "helm WIFEHELM 15x15" "chest CHEST_08 17x12" "cape CAPE_08 17x16" "capeSide CAPESIDE_08 15x14"
        "boots BOOTS_02 15x9" "weapon_01 GREAT_AXE_04 20x26" "weapon_02 SHIELD_01 12x12" "twoHanded 1"
        "offhand 1" "dualwield 0" "color 0xD07EFF" "magicBoltType \"gem\"" "magicBoltType2 unset" "twoHandBonus 25")
  string(FIND "${line}" "${part}" at)
  if(at EQUAL -1)
    message(FATAL_ERROR "no \"${part}\" in the rebuild line: ${line}")
  endif()
endforeach()
file(GLOB shots "${WORK}/shots/*.png")
if(NOT shots)
  message(FATAL_ERROR "no shots written")
endif()
