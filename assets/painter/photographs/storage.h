// How a digital camera stores a photograph: compressed in blocks of eight by eight
// pixels, in brightness and in colour at half resolution, each block's detail
// rounded to steps that grow with its fineness. Smooth tones come back as they
// were; fine detail and sharp edges come back with the faint blocks and ringing
// that every stored photograph carries.
#pragma once

#include <QImage>

namespace nefelio::assets {

// `image` (RGB32) as it comes back from being stored at `quality` (1 to 100, as
// cameras and their settings count it: higher keeps more). Deterministic: the same
// image and quality always give the same pixels.
QImage storedAsPhotograph(const QImage& image, int quality);

}  // namespace nefelio::assets
