# Stages an install of the build tree, then builds a host project against it alone (every
# installed header of the library compiled on its own among it) and runs it:
# two host programs that name no library symbol (one with the toolchain's default link flags,
# one with --as-needed) read a created point's "Type" through interfaces, and a host program
# reads a row of each attribute table through a host library of its own.
file(REMOVE_RECURSE ${STAGE} ${CONSUMER_BUILD})
execute_process(COMMAND ${CMAKE_COMMAND} --install ${BUILD_DIR} --prefix ${STAGE} RESULT_VARIABLE rc)
if(rc)
  message(FATAL_ERROR "install failed: ${rc}")
endif()

# The platform target names its one include directory once.
file(GLOB targets_file ${STAGE}/lib*/cmake/HUXModelBasic/HUXModelBasicTargets.cmake)
file(READ ${targets_file} targets)
string(REGEX MATCHALL "include/VYKPlatform" listed "${targets}")
list(LENGTH listed count)
if(NOT count EQUAL 1)
  message(FATAL_ERROR "the platform's include directory is listed ${count} times in ${targets_file}")
endif()

execute_process(COMMAND ${CMAKE_COMMAND} -S ${CONSUMER_SRC} -B ${CONSUMER_BUILD} -G ${GENERATOR}
  -DCMAKE_PREFIX_PATH=${STAGE} -DCMAKE_CXX_COMPILER=${CXX} "-DCMAKE_CXX_FLAGS=${FLAGS}" RESULT_VARIABLE rc)
if(rc)
  message(FATAL_ERROR "consumer configure failed: ${rc}")
endif()
execute_process(COMMAND ${CMAKE_COMMAND} --build ${CONSUMER_BUILD} RESULT_VARIABLE rc)
if(rc)
  message(FATAL_ERROR "consumer build failed: ${rc}")
endif()

function(run_host program pattern)
  execute_process(COMMAND ${CONSUMER_BUILD}/${program} RESULT_VARIABLE rc OUTPUT_VARIABLE out ERROR_VARIABLE err)
  message(STATUS "${program} said: ${out}${err}")
  if(rc)
    message(FATAL_ERROR "${program} failed: ${rc}")
  endif()
  if(NOT out MATCHES "${pattern}")
    message(FATAL_ERROR "${program} did not say what it should: ${pattern}")
  endif()
endfunction()

# The point by coordinates is kind 0, with its kind's type object.
set(point "HUXPoint.1 Type 0 TypeObject HUXPointCoord\n")
run_host(consumer "${point}library at start: (linked|absent); after the queries: present")
# Dropped by the link, the library came with the first query.
run_host(consumer_as_needed "${point}library at start: absent; after the queries: present")
run_host(tables "behaviour: 809 rows; 1: HUXGeom bloc_children 1\nexposure: 90 rows; 1: HUXPointCoord X Values 1 1 4\n")
