// What the process tells its caller, the same from every command and driver.
#pragma once

namespace ExitCode {
constexpr int success = 0;
constexpr int failure = 1;       // the start scene cannot load, check found errors, a profile is unreadable
constexpr int badInput = 2;      // a bad command line or script, found before anything runs
constexpr int scriptFailed = 3;  // a script step or expectation failed during the run
}
