// SPDX-FileCopyrightText: 2026 The Quindle developers
// SPDX-License-Identifier: MIT
#include <gtest/gtest.h>

#include <cstddef>
#include <utility>

#include "board/view/Fitting.h"

namespace quindle::testing {
namespace {

struct ShareCase {
    double Width;
    double Room;
    double Share;
    bool Fits;
};

TEST(Fitting, ATextIsCondensedByTheLeastThatFitsToNoLessThanFourFifths) {
    for (const ShareCase& c : {ShareCase{100, 120, 1, true}, ShareCase{100, 100, 1, true},
                               ShareCase{100, 90, 0.9, true}, ShareCase{100, 80, 0.8, true},
                               ShareCase{100, 79, 0.8, false}, ShareCase{0, 0, 1, true}}) {
        EXPECT_DOUBLE_EQ(fitting::Share(c.Width, c.Room), c.Share) << c.Width << " in " << c.Room;
        EXPECT_EQ(fitting::Fits(c.Width, c.Room), c.Fits) << c.Width << " in " << c.Room;
    }
}

// A panel is 855 twips high, 825 inside its frame, and a line 195: four lines fit as they are,
// 780 twips; five are drawn 157 twips apart, the last ending at 823; six would stop at four
// fifths of a line apart and pass the frame, but no record has six.
TEST(Fitting, ARecordDrawsItsLinesCloserOnlyWhereTheyWouldPassTheFrame) {
    for (const auto& [lines, pitch] :
         {std::pair<std::size_t, int>{0, 195}, {1, 195}, {4, 195}, {5, 157}, {6, 156}}) {
        EXPECT_EQ(fitting::RecordLinePitch(lines), pitch) << lines << " lines";
    }
}

}  // namespace
}  // namespace quindle::testing
