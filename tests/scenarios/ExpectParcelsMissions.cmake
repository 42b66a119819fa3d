# Plays parcels_missions.scenario and checks what the panels showed on the way: the first mission
# claimed on its panel, the prestige button refused before the prestige mission, the parcel unlocked
# through its information panel, shortened by a video once the player confirmed and opened from the parcels panel, and the next
# mission (open a parcel) claimed on its panel as well. Reaching the end at all means the parcels
# panel was still open after the parcel was opened, as its close button was pressed.
include(${CMAKE_CURRENT_LIST_DIR}/ScenarioOutput.cmake)

expect(MissionID 0 "1")
expect(Parcels 0 "Rare:Unlocking:14399:240 Empty Empty Empty")
# A video not finished takes nothing off (three seconds passed); a finished one, once the next video
# has loaded, takes 30 minutes.
expect(Parcels 1 "Rare:Unlocking:14396:240 Empty Empty Empty")
expect(Parcels 2 "Rare:Unlocking:12591:210 Empty Empty Empty")
expect(OpenedParcels 0 "1")
expect(Parcels 3 "Empty Empty Empty Empty")
list(LENGTH value_MissionID missions)
math(EXPR last "${missions} - 1")
math(EXPR beforeLast "${missions} - 2")
expect(MissionID ${beforeLast} "8")
expect(MissionID ${last} "9")

# The labels, in the order the scenario read them.
set(shown
    "100%\nMissionID 1\n"                                     # the first mission, claimable
    "Prestige unavailable\nCome back later\n"                 # before the prestige mission
    "Unlock\n<sprite=16>4h\nUnlock\n<sprite=16>4h\nParcels"  # slot title and button, then the info button
    "Unlocking time\nWatch <sprite=17> and reduce unlocking time by 30m\n-30m<sprite=16>\n"  # the speed-up asks
    "\nOpen\n"                                                # the unlocked parcel's button
    "MissionID 8\n100%\nMissionID 9\n")                       # the parcel mission, claimed
expect_in_order("${shown}")
