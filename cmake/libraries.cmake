find_package(fmt REQUIRED)
find_package(GTest REQUIRED)
find_package(PkgConfig REQUIRED)
find_package(Threads REQUIRED)

# Only the engine sees these.
pkg_check_modules(WRAPPED REQUIRED IMPORTED_TARGET bullet freetype2 glesv2 imgui libcurl openal pugixml sdl2 stb)
find_path(RECAST_INCLUDE_DIR Recast.h PATH_SUFFIXES recastnavigation REQUIRED)
add_library(engine_libraries INTERFACE)
target_include_directories(engine_libraries SYSTEM INTERFACE ${RECAST_INCLUDE_DIR})
target_link_libraries(engine_libraries INTERFACE PkgConfig::WRAPPED Recast Detour Threads::Threads)

pkg_check_modules(HTTP_SERVER REQUIRED IMPORTED_TARGET cpp-httplib)
add_library(test_libraries INTERFACE)
target_link_libraries(test_libraries INTERFACE GTest::gmock_main PkgConfig::HTTP_SERVER)

# The desktop's notifications, for the platform layer.
pkg_check_modules(DESKTOP_BUS REQUIRED IMPORTED_TARGET dbus-1)

# A server with a certificate of its own making, for the tests.
pkg_check_modules(TEST_TLS REQUIRED IMPORTED_TARGET openssl)
target_link_libraries(test_libraries INTERFACE PkgConfig::TEST_TLS)
# A message bus of its own for the tests, with the test as the desktop's notifier.
target_link_libraries(test_libraries INTERFACE PkgConfig::DESKTOP_BUS)
