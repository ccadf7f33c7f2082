# skua_add_test(NAME name SOURCES ... LIBS ... [GUI] [ENVIRONMENT VAR=value ...] [FIXTURES name ...])
# One GoogleTest binary per area; GUI tests run on Qt's offscreen platform, with the leak
# checker told about the system font library's own caches. FIXTURES names the ctest
# fixtures (such as a database server) that every test of the binary needs.
include(GoogleTest)
function(skua_add_test)
  cmake_parse_arguments(T "GUI" "NAME" "SOURCES;LIBS;ENVIRONMENT;FIXTURES" ${ARGN})
  add_executable(${T_NAME} ${T_SOURCES} ${CMAKE_SOURCE_DIR}/tests/support/unscripted_question.cpp)
  target_link_libraries(${T_NAME} PRIVATE ${T_LIBS} GTest::gtest GTest::gtest_main GTest::gmock)
  set(env ${T_ENVIRONMENT})
  if(T_GUI)
    list(APPEND env "QT_QPA_PLATFORM=offscreen")
    target_sources(${T_NAME} PRIVATE ${CMAKE_SOURCE_DIR}/tests/support/gui_leak_suppressions.cpp)
  endif()
  set(properties ENVIRONMENT "${env}" TIMEOUT 300)
  if(T_FIXTURES)
    list(APPEND properties FIXTURES_REQUIRED "${T_FIXTURES}")
  endif()
  gtest_discover_tests(${T_NAME}
    DISCOVERY_TIMEOUT 60
    PROPERTIES ${properties})
endfunction()
