#pragma once
// The worked solution of the compound-interest window: period by period the
// interest added to the capital (the first and the last periods when there are
// many), then K · (1 + s/100)^t exactly and the amount the window shows.
#include "common/logic/working.h"

#include <string>

namespace kalkulin::percent {

// The working from the texts of the fields Kwota, Czas and Stopa.
Working compoundWorking(const std::string& k, const std::string& t, const std::string& s);

} // namespace kalkulin::percent
