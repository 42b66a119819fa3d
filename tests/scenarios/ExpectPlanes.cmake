# Plays planes.scenario and checks that a plane's package is counted once, at the finger on the plane,
# that a falling package and a second finger catch nothing, that the package pays a coin where it lands
# (the new town earns nothing yet, and a package is worth at least 1), and that the arrow of the plane
# out of sight shows at the edge once the plane has left the screen.
include(${CMAKE_CURRENT_LIST_DIR}/ScenarioOutput.cmake)
expect(PackagesCaught 0 "0")
expect(Planes 0 "1 flying, 1 with a package")
expect(PackagesCaught 1 "1")
expect(Planes 1 "1 flying, 0 with a package")
expect(PackagesCaught 2 "1")
expect(PackagesCaught 3 "1")
expect(Money 0 "1")
expect_in_order("PlaneIndicator2 shown;PlaneArrow2 hidden;PlaneArrow2 shown")
