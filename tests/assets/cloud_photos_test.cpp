// The light in the cloud photographs: the marks that tell one kind of cloud from
// another, as brightness between two areas of a photograph.
#include <gtest/gtest.h>

#include <array>
#include <ostream>
#include <string>

#include "assets/painter/photographs/frame.h"
#include "tests/assets/painted.h"

namespace nefelio::assets {
namespace {

using testing::painted;

// An area of the photograph inside the frame, in fractions of its width and height.
struct Area {
    double left;
    double top;
    double right;
    double bottom;
};

// Mean luma (0 to 255) of `area` of the 2x photograph `id`.
double meanLuma(PictureId id, Area area) {
    const QImage& image = painted(id, 2);
    const QRect inside = photoInterior(image.size(), 2);
    const int x0 = inside.left() + static_cast<int>(area.left * inside.width());
    const int x1 = inside.left() + static_cast<int>(area.right * inside.width());
    const int y0 = inside.top() + static_cast<int>(area.top * inside.height());
    const int y1 = inside.top() + static_cast<int>(area.bottom * inside.height());
    double sum = 0.0;
    int count = 0;
    for (int y = y0; y < y1; ++y) {
        for (int x = x0; x < x1; ++x) {
            const QRgb c = image.pixel(x, y);
            sum += 0.299 * qRed(c) + 0.587 * qGreen(c) + 0.114 * qBlue(c);
            ++count;
        }
    }
    return sum / count;
}

// `brighter` is lighter than `darker` by at least `least` and at most `most`
// levels of luma.
struct Contrast {
    const char* name;
    PictureId id;
    Area brighter;
    Area darker;
    double least;
    double most;
};

constexpr std::array<Contrast, 7> kContrasts{{
    {"CumulusSunlitCrownOverGreyBase",
     PictureId::PhotoCumulus,
     {0.38, 0.3, 0.46, 0.4},
     {0.25, 0.92, 0.75, 0.96},
     50.0,
     255.0},
    // The base is flat: along most of the width a grey band lies over a strip of
    // pale, hazy sky, so the cloud ends a little above the bottom edge.
    {"CumulusFlatGreyBaseAboveTheHaze",
     PictureId::PhotoCumulus,
     {0.2, 0.975, 0.8, 1.0},
     {0.2, 0.92, 0.8, 0.96},
     40.0,
     255.0},
    {"NimbostratusSunOnlyAFaintBrighteningLeftOfCentre",
     PictureId::PhotoNimbostratus,
     {0.28, 0.2, 0.44, 0.36},
     {0.62, 0.2, 0.78, 0.36},
     4.0,
     25.0},
    {"NimbostratusDarkHillsUnderTheLayer",
     PictureId::PhotoNimbostratus,
     {0.0, 0.1, 1.0, 0.3},
     {0.0, 0.92, 1.0, 1.0},
     30.0,
     255.0},
    {"AltostratusDarkerTowardsTheTopRight",
     PictureId::PhotoAltostratus,
     {0.2, 0.5, 0.4, 0.7},
     {0.8, 0.0, 1.0, 0.2},
     50.0,
     255.0},
    // The yellow light along the bottom is the glow over the horizon, low in the
    // picture, and the ridge below it is a nearly black silhouette against it.
    {"AltocumulusYellowGlowLowAboveTheDarkRidge",
     PictureId::PhotoAltocumulus,
     {0.3, 0.7, 1.0, 0.76},
     {0.0, 0.9, 1.0, 1.0},
     90.0,
     255.0},
    {"StratocumulusBlackTreesAlongTheBottom",
     PictureId::PhotoStratocumulus,
     {0.0, 0.0, 1.0, 0.2},
     {0.0, 0.96, 1.0, 1.0},
     90.0,
     255.0},
}};

void PrintTo(const Contrast& c, std::ostream* os) {
    *os << c.name;
}

class PhotoLight : public ::testing::TestWithParam<Contrast> {};

TEST_P(PhotoLight, HasItsContrast) {
    const Contrast& c = GetParam();
    const double difference = meanLuma(c.id, c.brighter) - meanLuma(c.id, c.darker);
    EXPECT_GE(difference, c.least);
    EXPECT_LE(difference, c.most);
}

INSTANTIATE_TEST_SUITE_P(Photos, PhotoLight, ::testing::ValuesIn(kContrasts),
                         [](const ::testing::TestParamInfo<Contrast>& p) {
                             return std::string(p.param.name);
                         });

}  // namespace
}  // namespace nefelio::assets
