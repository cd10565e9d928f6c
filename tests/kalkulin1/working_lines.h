#pragma once
// What the tests of Kalkulin 1's worked solutions share: a working as lines of
// text ("E lead|formula", "T text", "C row") and the rules every working keeps.
#include "common/logic/working.h"
#include "reference/working_check.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#define NB "\u00A0" // the no-break space of digit groups

inline std::vector<std::string> rendered(const kalkulin::Working& w) {
    std::vector<std::string> out;
    for (const kalkulin::WorkingLine& line : w.lines) {
        switch (line.kind) {
        case kalkulin::WorkingLine::Kind::Text: out.push_back("T " + line.text); break;
        case kalkulin::WorkingLine::Kind::Column: out.push_back("C " + line.text); break;
        case kalkulin::WorkingLine::Kind::Equation: out.push_back("E " + line.lead + "|" + line.text); break;
        }
    }
    return out;
}

// Every equation true, no "=" outside one, within the line limit, with a title
// and a help page.
inline void expectSound(const kalkulin::Working& w, const std::string& what) {
    EXPECT_EQ(kalkulin::reference::checkWorking(w), std::vector<std::string>{}) << what;
    EXPECT_LE(w.lines.size(), kalkulin::kWorkingLineLimit) << what;
    EXPECT_FALSE(w.lines.empty()) << what;
    EXPECT_FALSE(w.title.empty()) << what;
    EXPECT_FALSE(w.helpPage.empty()) << what;
}

// The last line as a pupil reads it: the words before the formula, then the formula.
inline std::string lastLine(const kalkulin::Working& w) {
    return w.lines.empty() ? std::string() : w.lines.back().lead + w.lines.back().text;
}
