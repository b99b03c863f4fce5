// Registers the ads folder's component types for scene data.
#pragma once

class ComponentTypes;

void RegisterAdsComponents(ComponentTypes& types);
