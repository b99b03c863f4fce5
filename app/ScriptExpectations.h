// The expectations of test scripts ({"expect": ...}): the harness, the
// headless runner and the data check judge them; the game's own replays of
// solutions pass over them. From the first call on, every script reads its
// "expect" steps through the subjects of ScriptExpectations.cpp.
#pragma once

void UseScriptExpectations();
