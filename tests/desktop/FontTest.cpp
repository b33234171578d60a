// SPDX-FileCopyrightText: 2026 The Quindle developers
// SPDX-License-Identifier: MIT
#include <QFontInfo>
#include <QFontMetrics>
#include <QTest>

#include "board/Layout.h"
#include "board/view/Version.h"
#include "desktop/GameFont.h"
#include "desktop/Twips.h"

using namespace quindle;

// The layout only fits with a font as narrow as the one it was designed in. A missing font
// must fail here rather than clip text on screen.
class FontTest : public QObject {
    Q_OBJECT

  private slots:
    void ResolvesToTheMetricCompatibleFamily();
    void NamesThatFamilyAlone();
    void LongestTextsFitTheirBoxes_data();
    void LongestTextsFitTheirBoxes();
    void TheLongestResultFitsItsPanel();
    void TheColoursLabelWrapsIntoItsTwoLines();
};

void FontTest::ResolvesToTheMetricCompatibleFamily() {
    QCOMPARE(QFontInfo(GameFont()).family(), QString("Liberation Sans"));
    QCOMPARE(QFontInfo(GameFont()).pixelSize(), 11);
}

// A second family, even one the system lacks, has Qt ask fontconfig for every stand-in of the
// first before the window can be measured, for each script on screen: start-up pays for it.
void FontTest::NamesThatFamilyAlone() {
    QCOMPARE(GameFont().families(), QStringList{"Liberation Sans"});
    QCOMPARE(GameFont(true).families(), QStringList{"Liberation Sans"});
}

void FontTest::LongestTextsFitTheirBoxes_data() {
    QTest::addColumn<QString>("text");
    QTest::addColumn<bool>("bold");
    QTest::addColumn<int>("widthTwips");
    QTest::newRow("directions") << "Click on a coin to place it on the right side of the scale"
                                << true << 4815;
    QTest::newRow("weighing label") << "Second Weighing" << false << 1935;
    QTest::newRow("version") << version::AboutLine << false << 1815;
    QTest::newRow("author") << "Written by the Quindle team" << false << 2055;
    // The address the game is built with by default; a packager's own may be condensed to fit,
    // which EveryLanguageFitsTest measures.
    QTest::newRow("contact") << "comments to: dev@example.org" << false << 2415;
    QTest::newRow("all off scale") << "All Off Scale" << false << 1215;
}

void FontTest::LongestTextsFitTheirBoxes() {
    QFETCH(QString, text);
    QFETCH(bool, bold);
    QFETCH(int, widthTwips);
    QVERIFY2(QFontMetrics(GameFont(bold)).horizontalAdvance(text) <= twips::ToPixels(widthTwips),
             qPrintable(text));
}

// Printed at column 13, inside the panel's one-pixel border on either side.
void FontTest::TheLongestResultFitsItsPanel() {
    const int start = twips::ToPixels(12 * layout::ResultsColumnWidth);
    const int width = QFontMetrics(GameFont()).horizontalAdvance("the right side is heavier");
    QVERIFY(start + width <= twips::ToPixels(2655) - 2);
}

void FontTest::TheColoursLabelWrapsIntoItsTwoLines() {
    const QFontMetrics metrics(GameFont());
    const QRect box(0, 0, twips::ToPixels(2175), twips::ToPixels(375));
    const QRect needed = metrics.boundingRect(box, Qt::TextWordWrap | Qt::AlignHCenter,
                                              "Use these buttons to color individual coins.");
    QVERIFY(needed.width() <= box.width());
    QCOMPARE(needed.height() / metrics.height(), 2);
    QVERIFY(2 * metrics.lineSpacing() <= box.height());
}

QTEST_MAIN(FontTest)
#include "FontTest.moc"
