#include "forecast/cloud_catalogue.h"

namespace nefelio::forecast {

std::span<const CloudKind> cloudCatalogue() {
    return kClouds;
}

const CloudKind* cloudByPhotograph(std::string_view control) {
    for (const auto& cloud : kClouds) {
        if (cloud.photograph == control) {
            return &cloud;
        }
    }
    return nullptr;
}

std::optional<std::size_t> cloudIndexByKey(std::string_view key) {
    for (std::size_t i = 0; i < kClouds.size(); ++i) {
        if (kClouds[i].key == key) {
            return i;
        }
    }
    return std::nullopt;
}

}  // namespace nefelio::forecast
