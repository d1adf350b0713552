// Build tool: writes the clear-screen chime to the file named on the command line.
#include <cstdio>
#include <fstream>

#include "assets/sound/chime.h"

int main(int argc, char** argv) {
    if (argc != 2) {
        std::fprintf(stderr, "usage: %s OUTPUT.wav\n", argv[0]);
        return 2;
    }
    using namespace nefelio::assets;
    const auto bytes = waveFile(synthesiseChime(), kChimeSampleRate);
    std::ofstream out(argv[1], std::ios::binary | std::ios::trunc);
    out.write(reinterpret_cast<const char*>(bytes.data()),
              static_cast<std::streamsize>(bytes.size()));
    out.close();
    if (!out) {
        std::perror(argv[1]);
        return 1;
    }
    return 0;
}
