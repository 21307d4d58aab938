# Shared build settings and the helpers every folder uses to declare its targets.

add_library(tower_settings INTERFACE)
target_compile_options(tower_settings INTERFACE -Wall -Wextra -Wpedantic -Wnon-virtual-dtor
                       -Wcast-align -Woverloaded-virtual
                       $<IF:$<CXX_COMPILER_ID:Clang>,-Wshadow-uncaptured-local,-Wshadow=local>)
if(TOWER_WERROR)
  target_compile_options(tower_settings INTERFACE -Werror)
endif()
if(TOWER_SANITIZE OR TOWER_FUZZ)
  target_compile_options(tower_settings INTERFACE -fsanitize=address,undefined
                         -fno-sanitize-recover=undefined -fno-omit-frame-pointer)
  target_link_options(tower_settings INTERFACE -fsanitize=address,undefined)
endif()
if(TOWER_FUZZ)
  # Coverage for libFuzzer everywhere; the fuzz targets themselves link its main.
  target_compile_options(tower_settings INTERFACE -fsanitize=fuzzer-no-link)
endif()
target_compile_definitions(tower_settings INTERFACE
  TOWER_VERSION="${PROJECT_VERSION}"
  TOWER_SOURCE_DIR="${PROJECT_SOURCE_DIR}")

# tower_library(<target> FOLDERS <folders...> DEPS <libs...>): a static library of every .cpp
# below the folders.
function(tower_library target)
  cmake_parse_arguments(ARG "" "" "FOLDERS;DEPS" ${ARGN})
  set(sources "")
  foreach(folder IN LISTS ARG_FOLDERS)
    file(GLOB_RECURSE found CONFIGURE_DEPENDS ${PROJECT_SOURCE_DIR}/${folder}/*.cpp)
    list(APPEND sources ${found})
  endforeach()
  add_library(${target} STATIC ${sources})
  target_include_directories(${target} PUBLIC ${PROJECT_SOURCE_DIR})
  target_link_libraries(${target} PUBLIC tower_settings ${ARG_DEPS})
endfunction()

# tower_test(<target> FOLDERS <folders...> DEPS <libs...>): one test executable of every .cpp
# below the folders; nothing when there is none yet.
function(tower_test target)
  cmake_parse_arguments(ARG "" "" "FOLDERS;DEPS" ${ARGN})
  set(sources "")
  foreach(folder IN LISTS ARG_FOLDERS)
    file(GLOB_RECURSE found CONFIGURE_DEPENDS ${PROJECT_SOURCE_DIR}/${folder}/*.cpp)
    list(APPEND sources ${found})
  endforeach()
  if(NOT sources)
    return()
  endif()
  add_executable(${target} ${sources})
  target_link_libraries(${target} PRIVATE tower_settings ${ARG_DEPS} GTest::gtest GTest::gmock
                        GTest::gtest_main)
  gtest_discover_tests(${target} DISCOVERY_MODE PRE_TEST
                       PROPERTIES ENVIRONMENT "SDL_VIDEODRIVER=offscreen;SDL_AUDIODRIVER=dummy")
endfunction()

# tower_tool(<target> FOLDERS <folders...> DEPS <libs...>): an executable of every .cpp below
# the folders; nothing when there is none yet.
function(tower_tool target)
  cmake_parse_arguments(ARG "" "" "FOLDERS;DEPS" ${ARGN})
  set(sources "")
  foreach(folder IN LISTS ARG_FOLDERS)
    file(GLOB_RECURSE found CONFIGURE_DEPENDS ${PROJECT_SOURCE_DIR}/${folder}/*.cpp)
    list(APPEND sources ${found})
  endforeach()
  if(NOT sources)
    return()
  endif()
  add_executable(${target} ${sources})
  target_link_libraries(${target} PRIVATE tower_settings ${ARG_DEPS})
endfunction()
