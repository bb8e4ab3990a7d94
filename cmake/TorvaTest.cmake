# torva_add_test(NAME SOURCES a.cpp b.cpp LIBS lib1 lib2)
# Builds one Qt Test executable into build/bin and registers it with CTest,
# headless (offscreen platform) and in the Portuguese-free C locale.
function(torva_add_test name)
  cmake_parse_arguments(T "" "" "SOURCES;LIBS" ${ARGN})
  add_executable(${name} ${T_SOURCES})
  target_link_libraries(${name} PRIVATE Qt6::Test ${T_LIBS})
  target_include_directories(${name} PRIVATE ${PROJECT_SOURCE_DIR}/tests)
  add_test(NAME ${name} COMMAND ${name})
  set_tests_properties(${name} PROPERTIES
    ENVIRONMENT "QT_QPA_PLATFORM=offscreen;LC_ALL=C;TORVA_TEST_FIXTURES=${PROJECT_SOURCE_DIR}/tests/fixtures"
    TIMEOUT 300)
endfunction()
