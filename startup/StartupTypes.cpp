/*
 * Ties the name "Splash" to the Splash class in the given registry.
 */
#include "startup/StartupTypes.h"

#include "platform/ComponentTypes.h"
#include "startup/Splash.h"

void RegisterStartupComponents(ComponentTypes& types) { types.Add<Splash>("Splash"); }
