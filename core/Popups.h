// Shows and hides a popup with its sound, so the popups of every screen answer
// alike. A popup already open, or already closed, stays silent: a screen that
// closes all its popups at the start is not heard.
#pragma once

class PanelGroup;

namespace Popups {
void Open(PanelGroup* group);
void Close(PanelGroup* group);
}
