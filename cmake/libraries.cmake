find_package(fmt REQUIRED)
find_package(PkgConfig REQUIRED)
find_package(Threads REQUIRED)

# Only the engine sees these.
pkg_check_modules(WRAPPED REQUIRED IMPORTED_TARGET bullet freetype2 glesv2 imgui libcurl openal pugixml sdl2 stb)
find_path(RECAST_INCLUDE_DIR Recast.h PATH_SUFFIXES recastnavigation REQUIRED)
add_library(engine_libraries INTERFACE)
target_include_directories(engine_libraries SYSTEM INTERFACE ${RECAST_INCLUDE_DIR})
target_link_libraries(engine_libraries INTERFACE PkgConfig::WRAPPED Recast Detour Threads::Threads)

# The desktop's notifications, for the platform layer.
pkg_check_modules(DESKTOP_BUS REQUIRED IMPORTED_TARGET dbus-1)

# The tests' own libraries, which a player does not need: without them the game and the lab build, and the tests are
# left out (./check installs them).
find_package(GTest QUIET)
pkg_check_modules(HTTP_SERVER QUIET IMPORTED_TARGET cpp-httplib)
# A server with a certificate of its own making.
pkg_check_modules(TEST_TLS QUIET IMPORTED_TARGET openssl)
if(GTest_FOUND AND HTTP_SERVER_FOUND AND TEST_TLS_FOUND)
    set(GRINDMAW_TESTS ON)
    add_library(test_libraries INTERFACE)
    # A message bus of its own, with the test as the desktop's notifier.
    target_link_libraries(test_libraries INTERFACE GTest::gmock_main PkgConfig::HTTP_SERVER PkgConfig::TEST_TLS
                                                   PkgConfig::DESKTOP_BUS)
else()
    set(GRINDMAW_TESTS OFF)
    message(STATUS "The tests are left out: GoogleTest, cpp-httplib or OpenSSL's headers are missing")
endif()
