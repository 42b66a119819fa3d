# Plays ad_videos.scenario and checks the local ad network's videos end to end: the first video ready
# once its load has answered, a watched video's countdown, end and reward, a video closed early paying
# nothing, an offline reward doubled, and a failed load leaving no video for the next gift, whose
# attempt asks for a new one.
include(${CMAKE_CURRENT_LIST_DIR}/ScenarioOutput.cmake)

expect(ads 0 "rewarded ready yes, loading no, requested 1, loaded 1, failed 0, shown 0 | interstitial ready yes, loading 0, requested 1, loaded 1, failed 0, shown 0 | showing nothing")
expect(ads 1 "rewarded ready no, loading no, requested 1, loaded 1, failed 0, shown 1 | interstitial ready yes, loading 0, requested 1, loaded 1, failed 0, shown 0 | showing rewarded video (4.0 s left)")
set(shown
    "Reward in 4 s\nClose it now and the reward is lost\n"  # two seconds into the video
    "Reward earned!\n"                                        # at its end
    "<sprite=3>"                                              # the gift, paid once it closed
    "Error! Ad not finished\n"                                # the next one, closed early
    "Error! Ad not finished\n")                               # the gift after the failed load
expect_in_order("${shown}")
# Every close asks for the next video at once.
expect(ads 2 "rewarded ready yes, loading no, requested 3, loaded 3, failed 0, shown 2 | interstitial ready yes, loading 0, requested 1, loaded 1, failed 0, shown 0 | showing nothing")
list(GET value_OfflineMoney 0 offline)
list(GET value_OfflineMoney 1 doubled)
to_micro("${offline}" offlineMicro)
to_micro("${doubled}" doubledMicro)
math(EXPR twiceMicro "2 * ${offlineMicro}")
math(EXPR offByMicro "${doubledMicro} - ${twiceMicro}")
if(offByMicro LESS -1 OR offByMicro GREATER 1)
  message(FATAL_ERROR "the video doubled ${offline} to ${doubled}\n${output}")
endif()
expect(ads 3 "rewarded ready no, loading no, requested 4, loaded 3, failed 1, shown 3 | interstitial ready yes, loading 0, requested 1, loaded 1, failed 0, shown 0 | showing nothing")
expect(ads 4 "rewarded ready no, loading yes, requested 5, loaded 3, failed 1, shown 3 | interstitial ready yes, loading 0, requested 1, loaded 1, failed 0, shown 0 | showing nothing")
