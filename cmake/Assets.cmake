# Bakes assets/ into MARROWICK_ASSETS_DIR, and again whenever a source changes.
#
#   assets-index   sprites.json, clips.xml and the fonts: all that the game needs when it draws nothing
#   assets         those, the texture pages, the icon and the sounds

if(EMSCRIPTEN)
    set(MARROWICK_ASSETS_DIR "${PROJECT_SOURCE_DIR}/build/release/assets" CACHE PATH "What a native build has baked")
    return()
endif()

set(MARROWICK_ASSETS_DIR "${CMAKE_BINARY_DIR}/assets")
set(MARROWICK_BAKE_CACHE "${CMAKE_BINARY_DIR}/bake-cache" CACHE PATH "Where drawn sprites are kept; builds may share it")
option(MARROWICK_BAKE_FAST "Encode the texture pages quickly, at several times the size" OFF)

# Sets `list` to the files that match, and to a file of their names, so that removing one counts as a change.
function(marrowick_asset_sources list)
    list(TRANSFORM ARGN PREPEND "${PROJECT_SOURCE_DIR}/assets/")
    file(GLOB_RECURSE files CONFIGURE_DEPENDS ${ARGN})
    set(names "${CMAKE_BINARY_DIR}/generated/${list}.txt")
    file(CONFIGURE OUTPUT "${names}" CONTENT "@files@" @ONLY)
    set(${list} ${files} "${names}" PARENT_SCOPE)
endfunction()

# Copies a file of a font package to fonts/<name>.
function(marrowick_font name package file)
    string(MAKE_C_IDENTIFIER "MARROWICK_FONT_${name}" source)
    find_file(${source} "${file}" PATHS /usr/share/fonts /usr/local/share/fonts /usr/share/doc
              PATH_SUFFIXES opentype/${package} truetype/${package} ${package} fonts-${package} NO_DEFAULT_PATH REQUIRED)
    configure_file("${${source}}" "${MARROWICK_ASSETS_DIR}/fonts/${name}" COPYONLY)
endfunction()

marrowick_font(text.otf cabin Cabin-Bold.otf)
marrowick_font(caption.otf cabin Cabin-Medium.otf)
marrowick_font(title.ttf vollkorn Vollkorn-Black.ttf)
marrowick_font(Cabin-licence.txt cabin copyright)
marrowick_font(Vollkorn-licence.txt vollkorn copyright)

marrowick_asset_sources(index_sources art/*.svg clips/*.xml)
add_custom_command(
    OUTPUT "${MARROWICK_ASSETS_DIR}/sprites.json" "${MARROWICK_ASSETS_DIR}/clips.xml"
    COMMAND marrowick-bake index "${PROJECT_SOURCE_DIR}/assets" "${MARROWICK_ASSETS_DIR}"
    DEPENDS marrowick-bake ${index_sources}
    COMMENT "Indexing the sprites and clips"
    VERBATIM)
add_custom_target(assets-index DEPENDS "${MARROWICK_ASSETS_DIR}/sprites.json")

marrowick_asset_sources(page_sources *.svg audio/*.ogg)
add_custom_command(
    OUTPUT "${MARROWICK_ASSETS_DIR}/page0.webp"
    COMMAND marrowick-bake pages "${PROJECT_SOURCE_DIR}/assets" "${MARROWICK_ASSETS_DIR}" "${MARROWICK_BAKE_CACHE}"
            $<IF:$<BOOL:${MARROWICK_BAKE_FAST}>,fast,small>
    DEPENDS marrowick-bake ${page_sources}
    COMMENT "Baking the texture pages"
    VERBATIM)
add_custom_target(assets ALL DEPENDS "${MARROWICK_ASSETS_DIR}/page0.webp")
add_dependencies(assets assets-index)
