/*
 * Finds, by linear scan, the catalogue entry whose photograph control equals the name, else null.
 */
#include "forecast/cloud_catalogue.h"

namespace nefelio::forecast {

const CloudKind* cloudByPhotograph(std::string_view control) {
    for (const auto& cloud : kClouds) {
        if (cloud.photograph == control) {
            return &cloud;
        }
    }
    return nullptr;
}

}  // namespace nefelio::forecast
