# Plays city_traffic.scenario and checks that bought cars leave their car parks, and that a tap on a
# moving car counts once while its bubble is up.
include(${CMAKE_CURRENT_LIST_DIR}/ScenarioOutput.cmake)
expect(cars 0 "parked 4, driving 2")
expect(cars 1 "parked 4, driving 2")
expect(cars 2 "parked 3, driving 3")
expect(cars 3 "parked 2, driving 4")
expect(CarTaps 0 "1")
expect(CarTaps 1 "1")
expect(CarTaps 2 "2")
