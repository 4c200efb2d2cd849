# Natively, the portable code and its tests are built under AddressSanitizer
# and UBSan, with the preconditions' assertions active whatever the build
# type; in the Windows build the checks are not available and this does
# nothing.
set(CHECKED_FLAGS "")
set(CHECKED_COMPILE_FLAGS "")
if(NOT WIN32)
  set(CHECKED_FLAGS -fsanitize=address,undefined -fno-sanitize-recover=all -fno-omit-frame-pointer)
  set(CHECKED_COMPILE_FLAGS -UNDEBUG)
endif()

# Builds `target`, and whatever links it, with the checks.
function(build_checked target)
  target_compile_options(${target} PUBLIC ${CHECKED_FLAGS} ${CHECKED_COMPILE_FLAGS})
  target_link_options(${target} PUBLIC ${CHECKED_FLAGS})
endfunction()

# A portable library as every program links it, and natively, when the
# tests are built, a copy of it under the checks for them:
#
#   add_portable_library(<name> SOURCES <files>... [INCLUDE <folders>...]
#                        [LINK <portable libraries>...] [LINK_SYSTEM <libraries>...]
#                        [DEFINE <definitions>...])
#
# Tests link <name>_for_tests, which is the checked copy where there is one
# and the library itself elsewhere; the checked copy links the checked
# copies of the portable libraries it uses. The names are resolved when
# the build is generated, so folders may come in any order.
set(CHECKED_COPIES OFF)
if(NOT WIN32 AND NOT CMAKE_SYSTEM_PROCESSOR STREQUAL "wasm32" AND BUILD_TESTING)
  set(CHECKED_COPIES ON)
endif()

function(add_portable_library name)
  cmake_parse_arguments(PARSE_ARGV 1 arg "" "" "SOURCES;INCLUDE;LINK;LINK_SYSTEM;DEFINE")
  add_library(${name} STATIC ${arg_SOURCES})
  add_library(${name}_for_tests INTERFACE)
  set(copies ${name})
  if(CHECKED_COPIES)
    add_library(${name}_checked STATIC ${arg_SOURCES})
    build_checked(${name}_checked)
    list(APPEND copies ${name}_checked)
    target_link_libraries(${name}_for_tests INTERFACE ${name}_checked)
    list(TRANSFORM arg_LINK APPEND _for_tests OUTPUT_VARIABLE checked_links)
    target_link_libraries(${name}_checked PUBLIC ${checked_links})
  else()
    target_link_libraries(${name}_for_tests INTERFACE ${name})
  endif()
  target_link_libraries(${name} PUBLIC ${arg_LINK})
  foreach(copy ${copies})
    target_include_directories(${copy} PUBLIC ${arg_INCLUDE})
    target_link_libraries(${copy} PUBLIC ${arg_LINK_SYSTEM})
    target_compile_definitions(${copy} PRIVATE ${arg_DEFINE})
  endforeach()
endfunction()
