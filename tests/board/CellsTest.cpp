// SPDX-FileCopyrightText: 2027 The Quindle developers
// SPDX-License-Identifier: MIT
#include <gtest/gtest.h>

#include <string>

#include "board/language/Cells.h"

namespace quindle::language {
namespace {

struct CellCase {
    std::string Text;
    int Cells;
};

class CellWidths : public ::testing::TestWithParam<CellCase> {};

TEST_P(CellWidths, CountTwoForEachWideCharacterAndOneForAnyOther) {
    EXPECT_EQ(Cells(GetParam().Text), GetParam().Cells) << GetParam().Text;
}

INSTANTIATE_TEST_SUITE_P(
    Table, CellWidths,
    ::testing::Values(CellCase{"", 0}, CellCase{" 1,  2", 6}, CellCase{"Münze 1", 7},
                      CellCase{"монеты 1 и 2", 12}, CellCase{"…", 1},
                      // Kana, ideographs and the ideographic comma and full stop.
                      CellCase{"硬貨1、2", 8}, CellCase{"左側が重い。", 12},
                      CellCase{"天平两边平衡", 12},
                      // The long-vowel mark, fullwidth parentheses and a fullwidth digit.
                      CellCase{"ゲーム（Ｇ）", 12},
                      // Hangul, and an ideograph beyond the first plane.
                      CellCase{"동전", 4}, CellCase{"\xF0\xA0\x80\x80", 2},
                      // Where wide runs begin and end: U+115F is wide and U+1160 not, U+303E
                      // wide and U+303F not, U+FF60 wide and U+FF61 not.
                      CellCase{"\xE1\x85\x9F\xE1\x85\xA0", 3},
                      CellCase{"\xE3\x80\xBE\xE3\x80\xBF", 3},
                      CellCase{"\xEF\xBD\xA0\xEF\xBD\xA1", 3},
                      // Bytes that are no whole character: a cut-off kana and a stray follower.
                      CellCase{"\xE3\x81", 2}, CellCase{"a\x80z", 3}));

struct SpaceCase {
    std::string Sentence;
    std::string Space;
};

class SentenceSpace : public ::testing::TestWithParam<SpaceCase> {};

TEST_P(SentenceSpace, IsASpaceButAfterAWideCharacter) {
    EXPECT_EQ(SpaceAfter(GetParam().Sentence), GetParam().Space) << GetParam().Sentence;
}

INSTANTIATE_TEST_SUITE_P(Table, SentenceSpace,
                         ::testing::Values(SpaceCase{"", " "}, SpaceCase{"It tipped.", " "},
                                           SpaceCase{"Весы в равновесии.", " "},
                                           SpaceCase{"左右がつり合いました。", ""},
                                           SpaceCase{"两边平衡！", ""}, SpaceCase{"硬币", ""},
                                           // A cut-off character ends no sentence of its own.
                                           SpaceCase{"\xE3\x80", " "}, SpaceCase{"a\x82", " "}));

}  // namespace
}  // namespace quindle::language
