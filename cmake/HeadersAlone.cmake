# Every header compiles on its own: for each .h under a folder a one-line
# source that includes only that header is compiled, with the project's
# flags and the include paths and definitions of the library the folder
# builds (the model's headers with the model's alone, no Qt). The check is
# not part of the normal build, which builds only what runs: every folder's
# check is a dependency of the target `headers_alone`, which CI builds after
# the tests (`.ci/run`), so a header that leans on what its includer
# happened to include first fails CI, not a later change elsewhere.
#
#   bw_headers_alone(<folder> <library>...)
#
# <folder> is relative to the project root and searched recursively; the
# libraries lend their include paths and definitions (nothing links).
function(bw_headers_alone folder)
  file(GLOB_RECURSE headers CONFIGURE_DEPENDS
    RELATIVE "${PROJECT_SOURCE_DIR}" "${PROJECT_SOURCE_DIR}/${folder}/*.h")
  if(NOT headers)
    return()
  endif()
  string(MAKE_C_IDENTIFIER "headers_alone_${folder}" target)
  set(sources)
  foreach(header IN LISTS headers)
    string(REGEX REPLACE "\\.h$" ".cpp" source "${header}")
    set(source "${PROJECT_BINARY_DIR}/headers_alone/${source}")
    file(CONFIGURE OUTPUT "${source}" CONTENT "#include \"${header}\"\n" @ONLY)
    list(APPEND sources "${source}")
  endforeach()
  add_library(${target} OBJECT EXCLUDE_FROM_ALL ${sources})
  if(NOT TARGET headers_alone)
    add_custom_target(headers_alone)
  endif()
  add_dependencies(headers_alone ${target})
  # Nothing is linked: a class's moc output is not needed to compile its header.
  set_target_properties(${target} PROPERTIES AUTOMOC OFF AUTOUIC OFF AUTORCC OFF)
  target_include_directories(${target} PRIVATE "${PROJECT_SOURCE_DIR}")
  # An object library links nothing: the libraries only lend their usage.
  target_link_libraries(${target} PRIVATE ${ARGN})
endfunction()
