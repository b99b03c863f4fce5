/*
 * Registers SolutionShow with the component types under its name, exposing four of its fields as
 * settings and Stop as an operation that can be called.
 */
#include "script/ScriptTypes.h"

#include "platform/ComponentTypes.h"
#include "script/SolutionShow.h"

void RegisterScriptComponents(ComponentTypes& types)
{
    types.Add<SolutionShow>("SolutionShow")
        .Setting("solutionsFolder", &SolutionShow::solutionsFolder)
        .Setting("leadInSeconds", &SolutionShow::leadInSeconds)
        .Setting("endPauseSeconds", &SolutionShow::endPauseSeconds)
        .Setting("overlayPath", &SolutionShow::overlayPath)
        .Operation("Stop", &SolutionShow::Stop);
}
