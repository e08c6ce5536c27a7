# kwerdal_add_test(name [GUI] [SOURCES files...] [LIBS libs...] [ENV VAR=value...])
# Registers one Qt Test binary built from tests/<folder>/<name>.cpp (or the given sources).
# GUI tests link the window library and the window test helpers, and find the web view plugin. Every test runs offscreen; the
# program's timers run a hundred times faster and its web site is a closed local port unless ENV
# says otherwise.
function(kwerdal_add_test name)
  cmake_parse_arguments(KT "GUI" "" "SOURCES;LIBS;ENV" ${ARGN})
  if(NOT KT_SOURCES)
    set(KT_SOURCES ${name}.cpp)
  endif()
  add_executable(${name} ${KT_SOURCES})
  target_link_libraries(${name} PRIVATE kwerdal_core kwerdal_testsupport Qt6::Test ${KT_LIBS})
  if(KT_GUI)
    target_link_libraries(${name} PRIVATE kwerdal_app kwerdal_guitestsupport)
    # The program loads its web views from this plugin when a page is first drawn.
    add_dependencies(${name} kwerdal_webengine)
  endif()
  add_test(NAME ${name} COMMAND ${name})
  # The web view plugin lies beside the program, not beside the test: Qt's plugin path leads there.
  set(env "QT_QPA_PLATFORM=offscreen" "KWERDAL_SOURCE_DIR=${PROJECT_SOURCE_DIR}"
      "QT_PLUGIN_PATH=$<TARGET_FILE_DIR:kwerdal_webengine>")
  if(NOT "${KT_ENV}" MATCHES "KWERDAL_TIME_SCALE=")
    list(APPEND env "KWERDAL_TIME_SCALE=0.01")
  endif()
  if(NOT "${KT_ENV}" MATCHES "KWERDAL_SITE=")
    list(APPEND env "KWERDAL_SITE=http://127.0.0.1:9")
  endif()
  # A hung test function fails after two minutes instead of holding the run.
  list(APPEND env "QTEST_FUNCTION_TIMEOUT=120000" ${KT_ENV})
  set_tests_properties(${name} PROPERTIES ENVIRONMENT "${env}" TIMEOUT 600)
endfunction()
