# zv_add_test(<name> <source>... [LIBS <lib>...])
# Declares one GoogleTest binary and registers its cases with ctest.
find_package(GTest REQUIRED)
include(GoogleTest)

function(zv_add_test name)
    cmake_parse_arguments(ZT "" "" "LIBS" ${ARGN})
    add_executable(${name} ${ZT_UNPARSED_ARGUMENTS})
    target_compile_options(${name} PRIVATE ${ZV_WARNINGS})
    target_link_libraries(${name} PRIVATE ${ZT_LIBS} GTest::gtest GTest::gmock)
    target_include_directories(${name} PRIVATE ${PROJECT_SOURCE_DIR}/tests)
    gtest_discover_tests(${name} DISCOVERY_MODE PRE_TEST
        PROPERTIES ENVIRONMENT "QT_QPA_PLATFORM=offscreen"
        ENVIRONMENT_MODIFICATION "ZV_SOURCE_DIR=set:${PROJECT_SOURCE_DIR}")
endfunction()
