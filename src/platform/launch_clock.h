#pragma once

namespace Platform {

/// Milliseconds since the kernel started this process, so the loader and static set-up count too. Ten-millisecond
/// steps; negative when it cannot be read.
double MillisecondsSinceLaunch();

/// Logs, once in a process, how long after launch its first frame was shown.
void NoteFrameShown();

}  // namespace Platform
