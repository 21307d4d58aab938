# The rules that hold the layers, as one target, tower_checks (not part of the default build):
# - every header compiles on its own, included alone by a source of its own;
# - the game layer compiles with none of SDL's or SQLite's include paths, and no header it
#   reaches through the engine includes SDL or SQLite: their headers are shadowed by ones that
#   stop the build and name what was included.

set(layer_check_dir ${CMAKE_BINARY_DIR}/layer_checks)

# one_header_sources(<out-var> <headers...>): a source per header that includes only it.
function(one_header_sources out)
  set(sources "")
  foreach(header IN LISTS ARGN)
    file(RELATIVE_PATH relative ${PROJECT_SOURCE_DIR} ${header})
    set(source ${layer_check_dir}/headers/${relative}.cpp)
    set(text "#include \"${relative}\"\n")
    set(old "")
    if(EXISTS ${source})
      file(READ ${source} old)
    endif()
    if(NOT old STREQUAL text)
      file(WRITE ${source} "${text}")
    endif()
    list(APPEND sources ${source})
  endforeach()
  set(${out} ${sources} PARENT_SCOPE)
endfunction()

# Game headers are compiled alone by the game layer's check below.
file(GLOB_RECURSE all_headers CONFIGURE_DEPENDS ${PROJECT_SOURCE_DIR}/engine/*.h
     ${PROJECT_SOURCE_DIR}/app/*.h ${PROJECT_SOURCE_DIR}/tools/*.h)
set(header_deps tower_app)
if(TOWER_TESTS)
  file(GLOB_RECURSE test_headers CONFIGURE_DEPENDS ${PROJECT_SOURCE_DIR}/tests/*.h)
  list(APPEND all_headers ${test_headers})
  list(APPEND header_deps test_harness GTest::gmock)
endif()
one_header_sources(header_sources ${all_headers})
add_library(header_check OBJECT EXCLUDE_FROM_ALL ${header_sources})
target_link_libraries(header_check PRIVATE tower_settings ${header_deps})

# Stand-ins for every SDL and SQLite header, found where their packages put them.
set(forbidden ${layer_check_dir}/forbidden)
set(forbidden_headers "")
foreach(library SDL2::SDL2 SDL2_ttf::SDL2_ttf SDL2_image::SDL2_image SDL2_mixer::SDL2_mixer
        SQLite::SQLite3)
  get_target_property(dirs ${library} INTERFACE_INCLUDE_DIRECTORIES)
  foreach(dir IN LISTS dirs)
    file(GLOB found ${dir}/SDL*.h ${dir}/sqlite3*.h)
    foreach(header IN LISTS found)
      get_filename_component(name ${header} NAME)
      list(APPEND forbidden_headers ${name})
    endforeach()
  endforeach()
endforeach()
list(REMOVE_DUPLICATES forbidden_headers)
foreach(name IN LISTS forbidden_headers)
  set(stop "#error \"the game layer reaches ${name}: game code talks to the engine, and engine headers the game includes keep SDL and SQLite out\"\n")
  foreach(path ${forbidden}/${name} ${forbidden}/SDL2/${name})
    if(NOT EXISTS ${path})
      file(WRITE ${path} "${stop}")
    endif()
  endforeach()
endforeach()

file(GLOB_RECURSE game_sources CONFIGURE_DEPENDS ${PROJECT_SOURCE_DIR}/game/*.cpp)
file(GLOB_RECURSE game_headers CONFIGURE_DEPENDS ${PROJECT_SOURCE_DIR}/game/*.h)
one_header_sources(game_header_sources ${game_headers})
add_library(game_layer_check OBJECT EXCLUDE_FROM_ALL ${game_sources} ${game_header_sources})
target_include_directories(game_layer_check BEFORE PRIVATE ${forbidden} ${PROJECT_SOURCE_DIR})
target_link_libraries(game_layer_check PRIVATE tower_settings)

# Only whether they compile matters: no optimising, no debug information, no sanitizers.
foreach(check header_check game_layer_check)
  target_compile_options(${check} PRIVATE -O0 -g0 -fno-sanitize=all)
endforeach()

add_custom_target(tower_checks)
add_dependencies(tower_checks header_check game_layer_check)
