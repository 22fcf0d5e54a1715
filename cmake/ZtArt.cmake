# Art made at build time from reviewable sources.
#
# zt_svg_art(<resource-name> FILES <path.svg> ... [SCALE <n>] [PREFIX <dir>])
#
# Renders each SVG of the calling folder at SCALE times (default 2) the size
# its width and height attributes give, so an icon drawn for a 16-px slot
# becomes a 32-px PNG that widgets draw at half its pixel size. The PNGs are
# registered with zt_resources under ":/<PREFIX>/<name>.png" (PREFIX "data"
# unless given). Meant to be called from a resources/<topic>/resources.cmake
# fragment.
#
# zt_svg_icon(<output.png> SVG <path.svg> SIZE <n>)
#
# Renders a square SVG into an n x n PNG, for files installed beside the
# application (theme icons) rather than built into it. The caller makes a
# target that depends on the output.

include_guard(GLOBAL)

find_package(Qt6 REQUIRED COMPONENTS Svg)

# The renderer, built once for every caller.
function(_zt_svgtopng_tool)
    if(NOT TARGET zt_svgtopng)
        add_executable(zt_svgtopng ${PROJECT_SOURCE_DIR}/resources/tools/svgtopng.cpp)
        target_link_libraries(zt_svgtopng PRIVATE Qt6::Gui Qt6::Svg)
        zt_target_defaults(zt_svgtopng)
    endif()
endfunction()

function(zt_svg_art name)
    cmake_parse_arguments(ARG "" "SCALE;PREFIX" "FILES" ${ARGN})
    if(NOT ARG_SCALE)
        set(ARG_SCALE 2)
    endif()
    if(NOT ARG_PREFIX)
        set(ARG_PREFIX data)
    endif()

    _zt_svgtopng_tool()

    get_filename_component(topic ${CMAKE_CURRENT_LIST_DIR} NAME)
    set(base ${CMAKE_CURRENT_BINARY_DIR}/art/${topic})
    set(outputs "")
    foreach(svg IN LISTS ARG_FILES)
        cmake_path(ABSOLUTE_PATH svg BASE_DIRECTORY ${CMAKE_CURRENT_LIST_DIR} OUTPUT_VARIABLE svg_abs)
        get_filename_component(stem ${svg} NAME_WE)
        set(png ${base}/${ARG_PREFIX}/${stem}.png)
        add_custom_command(OUTPUT ${png}
            COMMAND ${CMAKE_COMMAND} -E make_directory ${base}/${ARG_PREFIX}
            COMMAND ${CMAKE_COMMAND} -E env QT_QPA_PLATFORM=offscreen
                    $<TARGET_FILE:zt_svgtopng> ${svg_abs} ${png} ${ARG_SCALE}
            DEPENDS ${svg_abs} zt_svgtopng
            COMMENT "Rendering ${ARG_PREFIX}/${stem}.png"
            VERBATIM)
        list(APPEND outputs ${png})
    endforeach()

    qt_add_resources(zt_resources ${name} PREFIX "/" BASE ${base} FILES ${outputs})
endfunction()

function(zt_svg_icon output)
    cmake_parse_arguments(ARG "" "SVG;SIZE" "" ${ARGN})
    if(NOT ARG_SVG OR NOT ARG_SIZE)
        message(FATAL_ERROR "zt_svg_icon needs SVG and SIZE")
    endif()
    _zt_svgtopng_tool()
    cmake_path(ABSOLUTE_PATH ARG_SVG BASE_DIRECTORY ${CMAKE_CURRENT_SOURCE_DIR} OUTPUT_VARIABLE svg_abs)
    get_filename_component(dir ${output} DIRECTORY)
    add_custom_command(OUTPUT ${output}
        COMMAND ${CMAKE_COMMAND} -E make_directory ${dir}
        COMMAND ${CMAKE_COMMAND} -E env QT_QPA_PLATFORM=offscreen
                $<TARGET_FILE:zt_svgtopng> --size ${ARG_SIZE} ${svg_abs} ${output}
        DEPENDS ${svg_abs} zt_svgtopng
        COMMENT "Rendering the ${ARG_SIZE} px icon"
        VERBATIM)
endfunction()
