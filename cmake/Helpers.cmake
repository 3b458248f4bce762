# hm_add_library(NAME SOURCES... [DEPS ...]) — an engine or game library whose
# public headers live in its own folder and are included as "<folder>/<Header>.h".
function(hm_add_library name)
    cmake_parse_arguments(ARG "" "" "SOURCES;DEPS" ${ARGN})
    add_library(${name} STATIC ${ARG_SOURCES})
    target_include_directories(${name} PUBLIC ${CMAKE_SOURCE_DIR})
    target_link_libraries(${name} PUBLIC ${ARG_DEPS})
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
    target_compile_definitions(${name} PRIVATE HM_TEST_ASSETS_DIR="${HOLLOWMERE_ASSETS_DIR}")
endfunction()
