# Gathers the page, the PROGRAM and the baked ASSETS in SITE, and lists them in the manifest that the page downloads by.
if(NOT EXISTS "${ASSETS}/page0.webp")
    message(FATAL_ERROR "The assets are not baked yet: run `cmake --build --preset release --target assets` first")
endif()

file(REMOVE_RECURSE "${SITE}")
file(COPY "${CMAKE_CURRENT_LIST_DIR}/page/" "${PROGRAM}/marrowick.js" "${PROGRAM}/marrowick.wasm" "${ASSETS}/"
     DESTINATION "${SITE}")

# A group is a list of files with their sizes, for the progress bar, and their digests, which outwit a stale cache.
set(groups "")
macro(list_group name)
    set(patterns ${ARGN})
    list(TRANSFORM patterns PREPEND "${SITE}/")
    file(GLOB files RELATIVE "${SITE}" ${patterns})
    list(SORT files COMPARE NATURAL)
    set(entries "")
    foreach(file IN LISTS files)
        file(SIZE "${SITE}/${file}" size)
        file(MD5 "${SITE}/${file}" digest)
        string(SUBSTRING "${digest}" 0 8 digest)
        list(APPEND entries "    { \"name\": \"${file}\", \"size\": ${size}, \"digest\": \"${digest}\" }")
    endforeach()
    list(JOIN entries ",\n" entries)
    list(APPEND groups "  \"${name}\": [\n${entries}\n  ]")
endmacro()

list_group(script marrowick.js)
list_group(library marrowick.wasm sprites.json *.xml fonts/*.otf fonts/*.ttf)
list_group(pages page*.webp)
list_group(sounds audio/*.ogg)
list(JOIN groups ",\n" groups)
file(WRITE "${SITE}/manifest.json" "{\n${groups}\n}\n")
