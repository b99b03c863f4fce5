// The component types of script/: the solution replay behind "Show me".
#pragma once

class ComponentTypes;

void RegisterScriptComponents(ComponentTypes& types);
