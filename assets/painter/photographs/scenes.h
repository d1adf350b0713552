// The six cloud photographs as scenes: each function prepares what its picture
// needs once and gives the colour function that paints it.
#pragma once

#include "assets/painter/kit/sky_volume.h"
#include "assets/painter/photographs/scenery.h"

namespace nefelio::assets {

// Thick cirrus: dense white patches and hooked, fibrous streaks in a deep-blue sky.
Scene cirrusScene(PhotoSize size);

// Altocumulus: a layer of small rounded cloudlets lit from below at sunset, over
// the glow low above a dark wooded ridge.
Scene altocumulusScene(PhotoSize size);

// Altostratus: an even, faintly streaked orange-brown veil with the sun a washed-out
// disc behind it.
Scene altostratusScene(PhotoSize size);

// Cumulus: one heaped cloud with a flat base, lit from the upper left.
Scene cumulusScene(PhotoSize size);

// Stratocumulus: broad grey masses in rows, low over tree tops.
Scene stratocumulusScene(PhotoSize size);

// Nimbostratus: a low, dark, wet layer with rain over hills.
Scene nimbostratusScene(PhotoSize size);

}  // namespace nefelio::assets
