/*
 * Maps the publisher's mood to a caption and colour, with moods above 4 sharing the best line.
 */
#include "engine/rules/publisher_talks.h"

TPublisherMoodLine PublisherMoodLine(int32_t mood)
{
    if (mood > 4)
        return {"Publisher Mood : Great", TPublisherMoodColour::Green};
    switch (mood) {
    case 4:
        return {"Publisher Mood : Ok", TPublisherMoodColour::Green};
    case 3:
        return {"Publisher Mood : Getting Impatient", TPublisherMoodColour::Yellow};
    case 2:
        return {"Publisher Mood : Impatient", TPublisherMoodColour::Yellow};
    case 1:
        return {"Publisher Mood : Very Impatient", TPublisherMoodColour::Yellow};
    // Besides 0, this catches negative moods, so the talks read as lost there too.
    default:
        return {"Publisher lost interrested", TPublisherMoodColour::Red};
    }
}
