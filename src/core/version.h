#pragma once

// The release's version, "1.0.0.1": the project's version in CMake, built
// into one generated source, so that a new version recompiles that file
// alone rather than everything that links the engine.
const char *PelagorVersion();
