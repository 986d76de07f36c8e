/*
 * Sorts a project into a finishing stage by comparing work done with work needed.
 */
#include "engine/rules/project_finish_stage.h"

#include "model/code_sets.h"
#include "model/world.h"

TFinishStage ProjectFinishStage(const TProject& project)
{
    if (project.SubKind != psNew)
        return TFinishStage::NotNew;
    if (project.WorkDone >= project.WorkNeeded)
        return TFinishStage::Complete;
    // Only full steps of 70 count: for 1000 needed, 700 passes but 699 gives 900 and fails.
    if (int64_t{project.WorkDone / 70} * 100 >= project.WorkNeeded)
        return TFinishStage::Releasable;
    return TFinishStage::InDevelopment;
}
