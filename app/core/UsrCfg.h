#pragma once
// The user settings record (stUsrCfg, State.h) read from and written back to
// the configuration file.

// Fills stUsrCfg from the configuration (start-up).
void vLoadUsrCfg();
// Rewrites the configuration file from stUsrCfg through the ".BCK" copy.
// Every setting is written; a setting whose key has no line in the file gets
// one at its end. A failure leaves the file as it was and says so; false then.
bool bSaveUsrCfg();
