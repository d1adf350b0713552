// Every fixed-size label of both windows, laid out with the faces the program paints
// with, holds its whole caption: each line it wraps to ends above the label's bottom
// (inside its border). Labels the handlers fill are tried with every text they take.
#include <gtest/gtest.h>

#include <climits>
#include <string>
#include <vector>

#include "forecast/cloud_catalogue.h"
#include "forecast/forecast_table.h"
#include "help_window/help_window_layout.h"
#include "main_window/main_window_layout.h"
#include "platform/qt/qt_text_metrics.h"
#include "platform/text_layout.h"
#include "platform/window.h"

namespace nefelio {
namespace {

// The captions a label of the main window may show besides its first one.
std::vector<std::string_view> laterCaptions(std::string_view label) {
    std::vector<std::string_view> texts;
    if (label == "explica") {
        for (const forecast::CloudKind& cloud : forecast::kClouds) {
            texts.push_back(cloud.explanation);
        }
    }
    if (label == "respues1" || label == "respues2") {
        for (std::size_t wind = 0; wind < forecast::kWindLabels.size(); ++wind) {
            for (std::size_t cloud = 0; cloud < forecast::kClouds.size(); ++cloud) {
                for (const auto row : {forecast::Row::General, forecast::Row::South}) {
                    const forecast::ForecastPair pair = forecast::forecastCell(wind, cloud, row);
                    texts.push_back(label == "respues1" ? pair.mayToOctober : pair.novemberToApril);
                }
            }
        }
    }
    return texts;
}

void expectEveryCaptionFits(const platform::WindowDesign& design) {
    const platform::qt::QtTextMetrics metrics;
    const platform::Window window(design, metrics);
    for (std::size_t i = 0; i < window.controlCount(); ++i) {
        const platform::ControlDesign& label = window.controlDesign({i});
        if (label.kind != platform::ControlKind::Label || label.autoSize) {
            continue;
        }
        const platform::Rect inside = window.contentRect({i});
        const int lineHeight = metrics.lineHeight(label.font);
        std::vector<std::string_view> captions = laterCaptions(label.name);
        captions.push_back(label.caption);
        for (const std::string_view caption : captions) {
            const std::vector<std::string> lines =
                platform::wrapText(caption, label.font, inside.width, INT_MAX, metrics);
            EXPECT_LE(int(lines.size()) * lineHeight, inside.height)
                << design.name << "." << label.name << ": " << lines.size() << " lines of "
                << lineHeight << " twips in " << inside.height << ", \"" << caption << "\"";
        }
    }
}

TEST(LabelFit, EveryCaptionOfTheMainWindowFitsItsLabel) {
    expectEveryCaptionFits(main_window::mainWindowDesign());
}

TEST(LabelFit, EveryCaptionOfTheHelpWindowFitsItsLabel) {
    expectEveryCaptionFits(help_window::helpWindowDesign());
}

}  // namespace
}  // namespace nefelio
