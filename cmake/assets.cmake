# Gathers what the game reads into "assets" beside the programs: pictures rendered from their SVG sources, the font,
# and links to the folders that are used as they stand, so that an edited table or text needs only a restart.

find_package(Python3 REQUIRED COMPONENTS Interpreter)
find_program(RSVG_CONVERT rsvg-convert REQUIRED)
find_file(GAME_FONT Dosis-ExtraBold.otf PATHS /usr/share/fonts PATH_SUFFIXES opentype/dosis truetype/dosis REQUIRED)

set(built_assets ${PROJECT_BINARY_DIR}/assets)
file(MAKE_DIRECTORY ${built_assets}/fonts)
file(COPY ${GAME_FONT} DESTINATION ${built_assets}/fonts)
install(DIRECTORY ${built_assets}/fonts ${built_assets}/art ${built_assets}/bundles
  DESTINATION ${CMAKE_INSTALL_DATADIR}/ludrel)

foreach(name balance sound text settings.json)
  file(CREATE_LINK ${PROJECT_SOURCE_DIR}/assets/${name} ${built_assets}/${name} SYMBOLIC)
endforeach()
install(DIRECTORY assets/balance assets/sound assets/text DESTINATION ${CMAKE_INSTALL_DATADIR}/ludrel
  PATTERN source EXCLUDE)
install(FILES assets/settings.json DESTINATION ${CMAKE_INSTALL_DATADIR}/ludrel)

# The script works out for itself what has changed.
add_custom_target(ludrel-assets
  COMMAND Python3::Interpreter -B ${PROJECT_SOURCE_DIR}/tools/art/build.py ${built_assets}
  COMMENT "Rendering art")
