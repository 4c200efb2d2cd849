# Fails unless PROGRAM has the protections every Windows program is expected
# to have: address-space randomisation with high entropy (DYNAMIC_BASE,
# HIGH_ENTROPY_VA, and base relocations to move it by) and data that cannot
# run (NX_COMPAT).
#   cmake -DOBJDUMP=<objdump> -DPROGRAM=<file.exe> -P check_protections.cmake
cmake_minimum_required(VERSION 3.25)
execute_process(COMMAND ${OBJDUMP} -p -h ${PROGRAM} OUTPUT_VARIABLE headers RESULT_VARIABLE failed)
if(failed)
  message(FATAL_ERROR "${OBJDUMP} could not read ${PROGRAM}")
endif()
string(REGEX MATCH "DllCharacteristics[ \t]+([0-9a-fA-F]+)" found "${headers}")
set(characteristics ${CMAKE_MATCH_1})
message(STATUS "${PROGRAM}: DllCharacteristics ${characteristics}")
math(EXPR flags "0x${characteristics}")
set(missing "")
# The flags' values in the optional header.
foreach(flag HIGH_ENTROPY_VA:0x20 DYNAMIC_BASE:0x40 NX_COMPAT:0x100)
  string(REPLACE ":" ";" flag ${flag})
  list(GET flag 0 name)
  list(GET flag 1 value)
  math(EXPR set "${flags} & ${value}")
  if(set EQUAL 0)
    list(APPEND missing ${name})
  endif()
endforeach()
# A program without base relocations loads at its preferred address,
# whatever DYNAMIC_BASE says.
if(NOT headers MATCHES "\n +[0-9]+ \\.reloc +0*[1-9a-fA-F]")
  list(APPEND missing "a .reloc section")
endif()
if(missing)
  message(FATAL_ERROR "${PROGRAM} lacks ${missing}")
endif()
