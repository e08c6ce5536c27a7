# kwerdal_add_test(name [GUI] SOURCES files...)
# Registers one Qt Test binary built from tests/<folder>/<name>.cpp (or the given sources).
# GUI tests link the window library; every test runs offscreen with its own temporary folders.
function(kwerdal_add_test name)
  cmake_parse_arguments(KT "GUI" "" "SOURCES;LIBS" ${ARGN})
  if(NOT KT_SOURCES)
    set(KT_SOURCES ${name}.cpp)
  endif()
  add_executable(${name} ${KT_SOURCES})
  target_link_libraries(${name} PRIVATE kwerdal_data kwerdal_testsupport Qt6::Test ${KT_LIBS})
  if(KT_GUI)
    target_link_libraries(${name} PRIVATE kwerdal_ui)
  endif()
  add_test(NAME ${name} COMMAND ${name})
  set_tests_properties(${name} PROPERTIES
    ENVIRONMENT "QT_QPA_PLATFORM=offscreen;KWERDAL_SOURCE_DIR=${PROJECT_SOURCE_DIR}"
    TIMEOUT 600)
endfunction()
