# torva_add_test(NAME SOURCES a.cpp b.cpp LIBS lib1 lib2 [BOTH_DATABASES])
# Builds one Qt Test executable into build/bin and registers it with CTest,
# headless (offscreen platform) and in the Portuguese-free C locale. BOTH_DATABASES registers it a
# second time, NAME_pg, with its fixtures on the build's local PostgreSQL server (build/pg).
function(torva_add_test name)
  cmake_parse_arguments(T "BOTH_DATABASES" "" "SOURCES;LIBS" ${ARGN})
  add_executable(${name} ${T_SOURCES})
  target_link_libraries(${name} PRIVATE Qt6::Test ${T_LIBS})
  target_include_directories(${name} PRIVATE ${PROJECT_SOURCE_DIR}/tests)
  set(environment "QT_QPA_PLATFORM=offscreen;LC_ALL=C;TORVA_TEST_FIXTURES=${PROJECT_SOURCE_DIR}/tests/fixtures")
  add_test(NAME ${name} COMMAND ${name})
  set_tests_properties(${name} PROPERTIES ENVIRONMENT "${environment}" TIMEOUT 300)
  if(T_BOTH_DATABASES)
    add_test(NAME ${name}_pg
      COMMAND bash ${PROJECT_SOURCE_DIR}/scripts/on-postgres.sh ${PROJECT_BINARY_DIR}/pg $<TARGET_FILE:${name}>)
    set_tests_properties(${name}_pg PROPERTIES ENVIRONMENT "${environment}" TIMEOUT 300)
  endif()
endfunction()
