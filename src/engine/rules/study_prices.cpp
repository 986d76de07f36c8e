/*
 * Prices faster study from the employee's level in the discipline of their profession.
 */
#include "engine/rules/study_prices.h"

#include "model/code_sets.h"
#include "model/world.h"

int64_t StudySpeedPrice(const TWorld& world, int32_t employee, int32_t offer)
{
    if (!TEmployeeTable::InRange(employee) || offer < 0 || offer > 2)
        return 0;
    const TEmployee& p = world.Employees[employee];
    int64_t level = 0;
    switch (p.Profession) {
    case epProgrammer:
        level = p.Programming;
        break;
    case epDesigner:
        level = p.Design;
        break;
    case epGraphicsArtist:
        level = p.Graphics;
        break;
    case epHardwareEngineer:
        level = p.Hardware / 10;
        break;
    case epPublisher:
        level = p.Publishing / 10;
        break;
    case epLeader:
        level = p.Leadership / 10;
        break;
    default:
        break;
    }
    // A profession not listed above keeps level 0 and costs nothing. Hardware 75 counts as 7, so
    // offer 1 costs 49 * 2 * 451 = 44198.
    return level * level * (offer + 1) * 451;
}
