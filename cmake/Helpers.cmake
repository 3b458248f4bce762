# Every library gets an include folder of its own, build/include/<name>, holding links to its
# headers under their source paths ("engine/physics/Collider.h"), and exports only that folder: a
# library can include only the headers of libraries it links, so nothing but a link lets engine/
# see game/. A header belongs to the library that has the source of the same name; a header with
# no source beside it belongs to every library with sources in its folder. PRIVATE_HEADERS (the
# adapters around Bullet, SDL, ...) go to build/include-private/<name>, seen by the library alone.
function(hm_stage_headers name sources private_headers)
    file(RELATIVE_PATH folder ${CMAKE_SOURCE_DIR} ${CMAKE_CURRENT_SOURCE_DIR})
    set(public ${CMAKE_BINARY_DIR}/include/${name})
    set(private ${CMAKE_BINARY_DIR}/include-private/${name})
    set(dirs)
    set(headers)
    foreach(source ${sources})
        get_filename_component(dir ${source} DIRECTORY)
        if(dir STREQUAL "")
            set(dir ".")
        endif()
        list(APPEND dirs ${dir})
        string(REGEX REPLACE "\\.cpp$" ".h" header ${source})
        if(EXISTS ${CMAKE_CURRENT_SOURCE_DIR}/${header})
            list(APPEND headers ${header})
        endif()
    endforeach()
    if(NOT sources)
        set(dirs ".")
    endif()
    list(REMOVE_DUPLICATES dirs)
    foreach(dir ${dirs})
        file(GLOB lone CONFIGURE_DEPENDS RELATIVE ${CMAKE_CURRENT_SOURCE_DIR} ${CMAKE_CURRENT_SOURCE_DIR}/${dir}/*.h)
        foreach(header ${lone})
            string(REGEX REPLACE "\\.h$" ".cpp" paired ${header})
            if(NOT EXISTS ${CMAKE_CURRENT_SOURCE_DIR}/${paired})
                list(APPEND headers ${header})
            endif()
        endforeach()
    endforeach()
    list(REMOVE_DUPLICATES headers)
    foreach(header ${headers})
        if(header IN_LIST private_headers)
            set(stage ${private})
        else()
            set(stage ${public})
        endif()
        get_filename_component(parent ${stage}/${folder}/${header} DIRECTORY)
        file(MAKE_DIRECTORY ${parent})
        file(CREATE_LINK ${CMAKE_CURRENT_SOURCE_DIR}/${header} ${stage}/${folder}/${header} SYMBOLIC)
    endforeach()
    file(MAKE_DIRECTORY ${public} ${private})
endfunction()

# hm_add_library(NAME SOURCES... [PRIVATE_HEADERS ...] [DEPS ...]) — an engine or game library
# whose headers live beside its sources and are included as "<folder>/<Header>.h".
function(hm_add_library name)
    cmake_parse_arguments(ARG "" "" "SOURCES;PRIVATE_HEADERS;DEPS" ${ARGN})
    add_library(${name} STATIC ${ARG_SOURCES})
    hm_stage_headers(${name} "${ARG_SOURCES}" "${ARG_PRIVATE_HEADERS}")
    target_include_directories(${name} PUBLIC ${CMAKE_BINARY_DIR}/include/${name}
                                       PRIVATE ${CMAKE_BINARY_DIR}/include-private/${name})
    target_link_libraries(${name} PUBLIC ${ARG_DEPS})
    # Recorded for the layering check (cmake/Layering.cmake).
    set_property(GLOBAL APPEND PROPERTY HM_LIBRARIES ${name})
    set_property(GLOBAL PROPERTY HM_LIBRARY_${name}_DIR ${CMAKE_CURRENT_SOURCE_DIR})
    set_property(GLOBAL PROPERTY HM_LIBRARY_${name}_SOURCES ${ARG_SOURCES})
    set_property(GLOBAL PROPERTY HM_LIBRARY_${name}_DEPS ${ARG_DEPS})
endfunction()

# hm_add_header_library(NAME [DEPS ...]) — headers only, included as "<folder>/<Header>.h".
function(hm_add_header_library name)
    cmake_parse_arguments(ARG "" "" "DEPS" ${ARGN})
    add_library(${name} INTERFACE)
    hm_stage_headers(${name} "" "")
    target_include_directories(${name} INTERFACE ${CMAKE_BINARY_DIR}/include/${name})
    target_link_libraries(${name} INTERFACE ${ARG_DEPS})
    set_property(GLOBAL APPEND PROPERTY HM_LIBRARIES ${name})
    set_property(GLOBAL PROPERTY HM_LIBRARY_${name}_DIR ${CMAKE_CURRENT_SOURCE_DIR})
    set_property(GLOBAL PROPERTY HM_LIBRARY_${name}_DEPS ${ARG_DEPS})
endfunction()

# hm_add_test(NAME [OPENS_GL] SOURCES... DEPS ...) — one GoogleTest executable registered with CTest.
# OPENS_GL: the tests create OpenGL contexts, so LeakSanitizer is told to ignore the driver's
# allocations (tests/support/NoLeakCheck.cpp).
function(hm_add_test name)
    cmake_parse_arguments(ARG "OPENS_GL" "" "SOURCES;DEPS" ${ARGN})
    set(support ${CMAKE_SOURCE_DIR}/tests/support/TestEnvironment.cpp)
    if(ARG_OPENS_GL)
        list(APPEND support ${CMAKE_SOURCE_DIR}/tests/support/NoLeakCheck.cpp)
    endif()
    add_executable(${name} ${ARG_SOURCES} ${support})
    target_link_libraries(${name} PRIVATE ${ARG_DEPS} GTest::gtest_main)
    # Tests reach their own helpers ("tests/render/OffscreenRenderer.h") by source path.
    target_include_directories(${name} PRIVATE ${CMAKE_SOURCE_DIR})
    target_compile_definitions(${name} PRIVATE HM_TEST_ASSETS_DIR="${HOLLOWMERE_ASSETS_DIR}"
                                               HM_TEST_DATA_DIR="${CMAKE_SOURCE_DIR}/tests/data"
                                               HM_TEST_HOME="${CMAKE_BINARY_DIR}/test-home"
                                               HM_TEST_BUILD_DATA_DIR="${CMAKE_BINARY_DIR}/data")
    include(GoogleTest)
    gtest_discover_tests(${name} DISCOVERY_TIMEOUT 60)
endfunction()

# hm_add_bench(NAME SOURCES... DEPS ...) — one Google Benchmark executable (not run by ctest).
function(hm_add_bench name)
    cmake_parse_arguments(ARG "" "" "SOURCES;DEPS" ${ARGN})
    add_executable(${name} ${ARG_SOURCES})
    target_link_libraries(${name} PRIVATE ${ARG_DEPS} benchmark::benchmark_main)
    target_include_directories(${name} PRIVATE ${CMAKE_SOURCE_DIR})
    target_compile_definitions(${name} PRIVATE HM_TEST_ASSETS_DIR="${HOLLOWMERE_ASSETS_DIR}")
endfunction()
