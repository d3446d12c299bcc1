# Tests of the platform's services.
add_executable(platform_services_tests ${CMAKE_CURRENT_LIST_DIR}/platform/services_test.cpp)
target_link_libraries(platform_services_tests PRIVATE platform_core GTest::gtest_main)
gtest_discover_tests(platform_services_tests DISCOVERY_TIMEOUT 60)
