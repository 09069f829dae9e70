# Shows a target exactly the given folders (NAME=PATH), through a folder of links.
function(marrowick_expose target)
    set(links "${CMAKE_BINARY_DIR}/include/${target}")
    foreach(entry IN LISTS ARGN)
        string(REPLACE "=" ";" entry "${entry}")
        list(GET entry 0 name)
        list(GET entry 1 path)
        cmake_path(GET name PARENT_PATH parent)
        file(REMOVE_RECURSE "${links}/${name}")
        file(MAKE_DIRECTORY "${links}/${parent}")
        file(CREATE_LINK "${path}" "${links}/${name}" SYMBOLIC)
    endforeach()
    target_include_directories(${target} INTERFACE "${links}")
endfunction()

# A layer is a library made of folders of src/. It sees its own headers and those of the layers it uses, and no others,
# so an include that points the wrong way does not compile. PRIVATE names header-only libraries for its own sources.
#
# Layers are object libraries because clip classes are reached by name only: an archive would drop them.
function(marrowick_layer target)
    cmake_parse_arguments(LAYER "" "" "FOLDERS;USES;PRIVATE" ${ARGN})
    add_library(${target} INTERFACE)
    add_library(${target}-objects OBJECT)
    foreach(folder IN LISTS LAYER_FOLDERS)
        file(GLOB_RECURSE sources CONFIGURE_DEPENDS "${PROJECT_SOURCE_DIR}/src/${folder}/*.cpp")
        target_sources(${target}-objects PRIVATE ${sources})
        marrowick_expose(${target} "${folder}=${PROJECT_SOURCE_DIR}/src/${folder}")
    endforeach()
    target_include_directories(${target}-objects PRIVATE $<TARGET_PROPERTY:${target},INTERFACE_INCLUDE_DIRECTORIES>)
    target_link_libraries(${target}-objects PRIVATE ${LAYER_USES} ${LAYER_PRIVATE})
    target_link_libraries(${target} INTERFACE $<TARGET_OBJECTS:${target}-objects> ${LAYER_USES})
endfunction()

# A header-only library of the system. The links keep the rest of the system's headers from the browser's compiler.
function(marrowick_header_library target folder header)
    find_path(${target}_HEADERS "${folder}/${header}" PATHS /usr/include NO_CMAKE_FIND_ROOT_PATH REQUIRED)
    add_library(${target} INTERFACE IMPORTED GLOBAL)
    marrowick_expose(${target} "${folder}=${${target}_HEADERS}/${folder}")
endfunction()

marrowick_header_library(fmt fmt core.h)
marrowick_header_library(json nlohmann json.hpp)
marrowick_header_library(rapidxml rapidxml rapidxml.hpp)
marrowick_header_library(stb stb stb_truetype.h)
