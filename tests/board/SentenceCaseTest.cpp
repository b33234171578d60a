// SPDX-FileCopyrightText: 2027 The Quindle developers
// SPDX-License-Identifier: MIT
#include <gtest/gtest.h>

#include <algorithm>
#include <fstream>
#include <sstream>

#include "board/analysis/WeighingAnalysis.h"
#include "board/language/Translated.h"
#include "board/view/SpokenWords.h"
#include "tests/support/BoardFixture.h"

namespace quindle::testing {
namespace {

// Each shipped catalogue as the build compiled it, spoken while a case runs.
void Speak(const std::string& language) {
    std::ifstream file(QUINDLE_LOCALE_BUILD_DIR "/" + language + "/LC_MESSAGES/quindle.mo",
                       std::ios::binary);
    std::ostringstream bytes;
    bytes << file.rdbuf();
    ASSERT_TRUE(language::Speak(bytes.str())) << language;
}

struct Said {
    const char* Language;
    const char* Sentence;
};

// A phrase begins with a capital only where the translated sentence begins with it, whatever its
// script: the better weighing named within a sentence or first in it, and the first letters
// outside a to z.
class SentenceCase : public BoardFixture, public ::testing::WithParamInterface<Said> {
  protected:
    ~SentenceCase() override { language::Speak(""); }

    // The account after a first weighing of coin 1 against coin 2, the odd coin 12 and heavy.
    std::vector<std::string> AccountOfAPoorFirstWeighing() {
        Deal(12, true);
        WeighAndSettle({1}, {2});
        return analysis::Lines(analysis::WhatTheWeighingsShow(board));
    }
};

TEST_P(SentenceCase, APhraseIsCapitalisedOnlyWhereItBeginsASentence) {
    Speak(GetParam().Language);
    const auto lines = AccountOfAPoorFirstWeighing();
    std::string account;
    for (const std::string& line : lines) {
        account += "\n  " + line;
    }
    EXPECT_NE(account.find(GetParam().Sentence), std::string::npos)
        << GetParam().Language << ", whose account says:" << account;
}

INSTANTIATE_TEST_SUITE_P(
    EachCatalogue, SentenceCase,
    ::testing::Values(
        Said{"fr",
             "Certains résultats ne laisseraient aucune stratégie sûre. Il aurait mieux valu peser "
             "les pièces 1, 2, 3 et 4 contre les pièces 5, 6, 7 et 8 : cette pesée"},
        Said{"fr", "(plus légère ou plus lourde). Les pièces 1 et 2 sont bonnes."},
        Said{"pt_BR",
             "Nem todo resultado deixaria um plano garantido. Teria sido melhor pesar as moedas "
             "1, 2, 3 e 4 contra as moedas 5, 6, 7 e 8: dividiria as 24"},
        Said{"pt_BR", "(leve ou pesada). As moedas 1 e 2 são verdadeiras."},
        Said{"pl",
             "Nie po każdym wyniku istniałby pewny plan. Monety 1, 2, 3 i 4 kontra monety 5, 6, "
             "7 i 8 – takie ważenie byłoby lepsze"},
        Said{"pl", "(któraś z nich). Monety 1 i 2 są prawdziwe."},
        Said{"es",
             "Habría sido mejor pesar las monedas 1, 2, 3 y 4 contra las monedas 5, 6, 7 y 8: "
             "repartiría las 24 en 8, 8 y 8"},
        Said{"es", "(ligera o pesada). Las monedas 1 y 2 son auténticas."},
        Said{"it",
             "Sarebbe stato meglio pesare le monete 1, 2, 3 e 4 contro le monete 5, 6, 7 e 8: "
             "dividerebbe le 24 in 8, 8 e 8"},
        Said{"it", "(più leggera o più pesante). Le monete 1 e 2 sono autentiche."},
        Said{"nl",
             "Beter was geweest: munten 1, 2, 3 en 4 tegen munten 5, 6, 7 en 8; die zou de 24 "
             "verdelen in 8, 8 en 8"},
        Said{"nl", "(lichter of zwaarder) zijn. Munten 1 en 2 zijn echt."},
        Said{"de",
             "Die Wägung Münzen 1, 2, 3 und 4 gegen Münzen 5, 6, 7 und 8 wäre besser gewesen"},
        Said{
            "ru",
            "Лучше было бы такое взвешивание: слева монеты 1, 2, 3 и 4, справа монеты 5, 6, 7 и 8; "
            "оно разделило бы варианты (24) на 8, 8 и 8"},
        Said{"ru", "(одна из них). Монеты 1 и 2 — настоящие."},
        // No case to keep, and no space between sentences.
        Said{"ja",
             "残るわけではありません。コイン1、2、3、4対コイン5、6、7、8の方が良い計量でした。"
             "24通りを8、8、8通りに分けます。"},
        Said{"ja", "のどれかが軽いか重い場合です。コイン1、2は本物です。"},
        Said{"zh_CN",
             "并非每种结果都能留下必胜的方案。称1、2、3和4号硬币对5、6、7和8号硬币会更好：它会把"
             "24种可能分成8、8和8种"},
        Said{"zh_CN", "中的某一枚偏轻或偏重。1和2号硬币是真币。"}),
    [](const auto& info) { return std::to_string(info.index) + "_" + info.param.Language; });

struct Named {
    const char* Language;
    Colour Paint;
    const char* Name;
};

class ColourButtonName : public ::testing::TestWithParam<Named> {
  protected:
    ~ColourButtonName() override { language::Speak(""); }
};

// The colour starts the button's name, and is written there with its capital: "Żółta", not the
// "żółta" a capital for a to z alone left.
TEST_P(ColourButtonName, BeginsWithTheColoursCapital) {
    Speak(GetParam().Language);
    EXPECT_EQ(spoken::ColourButtonName(GetParam().Paint), GetParam().Name);
}

INSTANTIATE_TEST_SUITE_P(
    EachScript, ColourButtonName,
    ::testing::Values(Named{"pl", Colour::Yellow, "Żółta: kliknij monetę, aby stała się żółta"},
                      Named{"ru", Colour::Red,
                            "Красный: щёлкайте по монетам, чтобы окрасить их в красный"},
                      Named{"es", Colour::Yellow,
                            "Amarillo: haz clic en las monedas para pintarlas de amarillo"}),
    [](const auto& info) { return std::string(info.param.Language); });

}  // namespace
}  // namespace quindle::testing
