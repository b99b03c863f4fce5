#include "app/GameTypes.h"

#include "engine/EngineTypes.h"
#include "platform/ComponentTypes.h"

void RegisterAllComponents(ComponentTypes& types)
{
    RegisterEngineComponents(types);
}
