# Plays reminders.scenario on a fresh game: nothing to remind of at first, the TV-ad doubler's end
# scheduled on the way to the background, withdrawn on the way back, and the reminder that fell due
# while away shown on the banner, gone again a few seconds later.
include(${CMAKE_CURRENT_LIST_DIR}/ScenarioOutput.cmake)

expect(reminders 0 "none")
expect(reminders 1 "02:00:00 Brickvale: TV Ad Boost ended!")
expect(reminders 2 "none")
expect(reminders 3 "none")
expect(ReminderToastBanner 0 "shown")
expect(ReminderToastBanner 1 "hidden")
