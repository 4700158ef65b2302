# Finds every library the project links. See BUILD-NOTES in the team's shared folder for why each is found this way.
find_package(glm REQUIRED)
find_package(fmt REQUIRED)
find_package(spdlog REQUIRED)
find_package(nlohmann_json REQUIRED)
find_package(CLI11 REQUIRED)
find_package(Threads REQUIRED)

if(TANK_BUILD_TESTS)
  find_package(GTest REQUIRED)
endif()
if(TANK_BUILD_BENCH)
  find_package(benchmark REQUIRED)
endif()
