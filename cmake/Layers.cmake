include(${CMAKE_CURRENT_LIST_DIR}/LayerOrder.cmake)

# Makes the calling folder a library, halvenor_<folder>, of the sources in it other than a program's *_main.cpp.
#   USES      the layers that its headers build on
#   LIBRARIES third-party libraries, which stay out of its headers
function(halvenor_layer)
  cmake_parse_arguments(arg "" "" "USES;LIBRARIES" ${ARGN})
  file(RELATIVE_PATH layer ${PROJECT_SOURCE_DIR}/src ${CMAKE_CURRENT_SOURCE_DIR})
  string(MAKE_C_IDENTIFIER halvenor_${layer} target)
  file(GLOB sources CONFIGURE_DEPENDS *.cpp *.h)

  add_custom_command(
    OUTPUT includes.checked
    COMMAND ${CMAKE_COMMAND} -DLAYER=${layer} -DSOURCE_ROOT=${PROJECT_SOURCE_DIR}/src -P
            ${PROJECT_SOURCE_DIR}/cmake/CheckIncludes.cmake
    COMMAND ${CMAKE_COMMAND} -E touch includes.checked
    DEPENDS ${sources} ${PROJECT_SOURCE_DIR}/cmake/CheckIncludes.cmake ${PROJECT_SOURCE_DIR}/cmake/LayerOrder.cmake
    COMMENT "Checking the includes of ${layer}"
    VERBATIM)

  list(FILTER sources EXCLUDE REGEX "_main\\.cpp$")
  add_library(${target} STATIC ${sources} includes.checked)
  target_include_directories(${target} PUBLIC ${PROJECT_SOURCE_DIR}/src)
  list(TRANSFORM arg_USES REPLACE "/" "_")
  list(TRANSFORM arg_USES PREPEND halvenor_)
  target_link_libraries(${target} PUBLIC ${arg_USES} PRIVATE ${arg_LIBRARIES})
  set_property(GLOBAL APPEND PROPERTY HALVENOR_LAYER_TARGETS ${target})
endfunction()
