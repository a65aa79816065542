# The asset blob: assetgen makes every registry entry from assets/ and packs them into one blob, with a
# generated name table and an assembler file that links the blob into vh2game (and so into the game,
# the tests and the tools).
#
# VH2_REQUIRE_ALL_ASSETS: every registry name must have a source. Off while the art is still being
# made: then the build lists the missing names and the completeness tests skip themselves.
option(VH2_REQUIRE_ALL_ASSETS "Fail the build when a registry entry has no source" OFF)

set(VH2_ASSET_OUT ${CMAKE_BINARY_DIR}/assets)
set(VH2_ASSET_DIR ${PROJECT_SOURCE_DIR}/assets)
file(GLOB VH2_ASSET_INPUTS CONFIGURE_DEPENDS ${VH2_ASSET_DIR}/data/*.json ${VH2_ASSET_DIR}/override/*.png)
set(VH2_ASSETGEN_ARGS --build ${VH2_ASSET_OUT} --manifest ${VH2_ASSET_DIR}/manifest.tsv
                      --data ${VH2_ASSET_DIR}/data --override ${VH2_ASSET_DIR}/override --jobs 4)
if(VH2_REQUIRE_ALL_ASSETS)
  list(APPEND VH2_ASSETGEN_ARGS --require-all)
endif()

# The stamp always moves; the real outputs change only when their content does (restat), so an asset
# edit that changes nothing relinks nothing.
add_custom_command(
  OUTPUT ${VH2_ASSET_OUT}/assets.stamp
  BYPRODUCTS ${VH2_ASSET_OUT}/assets.bin ${VH2_ASSET_OUT}/AssetTable.cpp ${VH2_ASSET_OUT}/assets.S
             ${VH2_ASSET_OUT}/missing.txt
  COMMAND assetgen ${VH2_ASSETGEN_ARGS}
  COMMAND ${CMAKE_COMMAND} -E touch ${VH2_ASSET_OUT}/assets.stamp
  DEPENDS assetgen ${VH2_ASSET_DIR}/manifest.tsv ${VH2_ASSET_INPUTS}
  COMMENT "Generating the asset blob"
  VERBATIM)
add_custom_target(vh2_assets DEPENDS ${VH2_ASSET_OUT}/assets.stamp)

target_sources(vh2game PRIVATE ${VH2_ASSET_OUT}/AssetTable.cpp ${VH2_ASSET_OUT}/assets.S)
set_source_files_properties(${VH2_ASSET_OUT}/AssetTable.cpp ${VH2_ASSET_OUT}/assets.S PROPERTIES GENERATED TRUE)
# .incbin is invisible to the compiler's dependency scan.
set_source_files_properties(${VH2_ASSET_OUT}/assets.S PROPERTIES OBJECT_DEPENDS ${VH2_ASSET_OUT}/assets.bin)
add_dependencies(vh2game vh2_assets)

if(TARGET game_tests)
  target_compile_definitions(game_tests PRIVATE VH2_SOURCE_DIR="${PROJECT_SOURCE_DIR}"
                                                VH2_REQUIRE_ALL_ASSETS=$<BOOL:${VH2_REQUIRE_ALL_ASSETS}>)
endif()
