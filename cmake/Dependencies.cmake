# Finds every library the project links. See BUILD-NOTES in the team's shared folder for why each is found this way.
find_package(glm REQUIRED)
find_package(fmt REQUIRED)
find_package(spdlog REQUIRED)
find_package(nlohmann_json REQUIRED)
find_package(CLI11 REQUIRED)
find_package(Threads REQUIRED)
find_package(Python3 REQUIRED COMPONENTS Interpreter)

if(TANK_BUILD_TESTS)
  find_package(GTest REQUIRED)
endif()
if(TANK_BUILD_BENCH)
  find_package(benchmark REQUIRED)
endif()

# Bullet: Debian's config package is broken (relative paths, names BulletInverseDynamics which is not shipped),
# so the module from CMake itself is used.
find_package(Bullet MODULE REQUIRED)
add_library(tank_bullet INTERFACE)
target_include_directories(tank_bullet SYSTEM INTERFACE ${BULLET_INCLUDE_DIRS})
target_link_libraries(tank_bullet INTERFACE ${BULLET_LIBRARIES})
add_library(Bullet::Bullet ALIAS tank_bullet)

# Recast/Detour ship neither a config package nor a pkg-config file here: found by hand, one imported target each.
find_path(RECAST_INCLUDE_DIR Recast.h PATH_SUFFIXES recastnavigation REQUIRED)
foreach(part Recast Detour DetourCrowd)
  find_library(RECAST_${part}_LIBRARY ${part} REQUIRED)
  add_library(RecastNavigation::${part} UNKNOWN IMPORTED)
  set_target_properties(RecastNavigation::${part} PROPERTIES
    IMPORTED_LOCATION "${RECAST_${part}_LIBRARY}"
    INTERFACE_INCLUDE_DIRECTORIES "${RECAST_INCLUDE_DIR}")
endforeach()
set_property(TARGET RecastNavigation::DetourCrowd APPEND PROPERTY INTERFACE_LINK_LIBRARIES RecastNavigation::Detour)

find_package(SQLite3 REQUIRED)
# The address look-up's web client.
find_package(CURL REQUIRED)

# Window, input and GL: SDL2's config package; GL entry points come through epoxy (pkg-config only), which loads
# the GL or EGL library itself, so nothing links libGL.
find_package(SDL2 CONFIG REQUIRED)
find_package(PkgConfig REQUIRED)
pkg_check_modules(EPOXY REQUIRED IMPORTED_TARGET epoxy)
pkg_check_modules(SODIUM REQUIRED IMPORTED_TARGET libsodium)
# stb_image_write for PNG screenshots, header only: one source of ours holds the implementation, libstb is not linked.
find_path(STB_INCLUDE_DIR stb_image_write.h PATH_SUFFIXES stb REQUIRED)
add_library(tank_stb INTERFACE)
target_include_directories(tank_stb SYSTEM INTERFACE "${STB_INCLUDE_DIR}")

# Sound output: SDL2_mixer's config package (it reuses SDL2 found above).
find_package(SDL2_mixer REQUIRED)

# Screen-space text: SDL2_ttf's config package draws glyphs; fontconfig (pkg-config only) finds a face that
# covers the game's Chinese texts.
find_package(SDL2_ttf REQUIRED)
pkg_check_modules(FONTCONFIG REQUIRED IMPORTED_TARGET fontconfig)
