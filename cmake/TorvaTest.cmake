# torva_add_postgres_server()
# Registers the CTest fixture "postgres": start_server_pg starts the build's local PostgreSQL server
# (scripts/pg-local.sh in build/pg, a throwaway cluster started with --fast) before the first test that
# needs it, stop_server_pg stops it after the last, however the tests are chosen and run.
function(torva_add_postgres_server)
  set(script ${PROJECT_SOURCE_DIR}/scripts/pg-local.sh)
  add_test(NAME start_server_pg COMMAND bash ${script} start ${PROJECT_BINARY_DIR}/pg --fast)
  add_test(NAME stop_server_pg COMMAND bash ${script} stop ${PROJECT_BINARY_DIR}/pg)
  set_tests_properties(start_server_pg PROPERTIES FIXTURES_SETUP postgres TIMEOUT 120)
  set_tests_properties(stop_server_pg PROPERTIES FIXTURES_CLEANUP postgres TIMEOUT 120)
endfunction()

# torva_add_test(NAME SOURCES a.cpp b.cpp LIBS lib1 lib2 [BOTH_DATABASES])
# Builds one Qt Test executable into build/bin and registers it with CTest,
# headless (offscreen platform) and in the Portuguese-free C locale. BOTH_DATABASES registers it a
# second time, NAME_pg, with its fixtures on the build's local PostgreSQL server (build/pg), which the
# CTest fixture "postgres" starts and stops.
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
    set_tests_properties(${name}_pg PROPERTIES ENVIRONMENT "${environment}" TIMEOUT 300
      FIXTURES_REQUIRED postgres)
  endif()
endfunction()
