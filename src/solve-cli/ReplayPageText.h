// The replay page as replay/replay.html holds it, built into the program (the build writes its
// bytes into a source file of its own), with the mark where the trace goes.
#pragma once

namespace solve {

extern const char REPLAY_PAGE[];
// Where the page takes its data: the writer puts the trace in place of this line.
const char REPLAY_DATA_MARK[] = "<!-- replay data -->";

} // namespace solve
