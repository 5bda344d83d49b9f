# Dependencies of a cross build, where the host's packages hold no libraries for the target:
# the header-only libraries come from the host's include folder, GoogleTest from its sources.
set(QUORVANE_HOST_INCLUDE /usr/include CACHE PATH "Where the host's header-only libraries are")
set(QUORVANE_GTEST_SOURCE /usr/src/googletest CACHE PATH "The GoogleTest sources to build")

# Only the libraries' own folders: the host's whole include folder would hide the target's C
# library behind the host's.
set(staged ${CMAKE_BINARY_DIR}/host-headers)
file(MAKE_DIRECTORY ${staged})
foreach(folder CLI nlohmann)
  if(NOT EXISTS ${QUORVANE_HOST_INCLUDE}/${folder})
    message(FATAL_ERROR "${QUORVANE_HOST_INCLUDE}/${folder} is missing: run scripts/install-deps.sh")
  endif()
  file(CREATE_LINK ${QUORVANE_HOST_INCLUDE}/${folder} ${staged}/${folder} SYMBOLIC)
endforeach()

add_library(CLI11::CLI11 INTERFACE IMPORTED)
target_include_directories(CLI11::CLI11 SYSTEM INTERFACE ${staged})
add_library(nlohmann_json::nlohmann_json INTERFACE IMPORTED)
target_include_directories(nlohmann_json::nlohmann_json SYSTEM INTERFACE ${staged})

if(BUILD_TESTING AND NOT QUORVANE_FUZZ)
  set(INSTALL_GTEST OFF CACHE BOOL "" FORCE)
  add_subdirectory(${QUORVANE_GTEST_SOURCE} ${CMAKE_BINARY_DIR}/googletest EXCLUDE_FROM_ALL SYSTEM)
  # GoogleTest's own build names its targets GTest::gtest, GTest::gtest_main and GTest::gmock.
endif()
