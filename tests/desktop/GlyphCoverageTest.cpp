// SPDX-FileCopyrightText: 2027 The Quindle developers
// SPDX-License-Identifier: MIT
#include <QFile>
#include <QRawFont>
#include <QRegularExpression>
#include <QTest>

#include "board/language/Translated.h"
#include "board/view/Faces.h"
#include "desktop/GameFont.h"

using namespace quindle;

// Every character of every catalogue is drawn by the game's own face, bold and regular, or by the
// face its language names for the letters the game's face lacks: a letter both lack would be
// drawn in whatever face the system finds for it, wider or narrower than the layout allows, or as
// a box.
class GlyphCoverageTest : public QObject {
    Q_OBJECT

  private slots:
    void EveryCharacterOfTheCatalogueHasItsGlyph_data();
    void EveryCharacterOfTheCatalogueHasItsGlyph();
    void cleanup() { language::Speak(""); }
};

namespace {

QString Read(const QString& path) {
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly | QIODevice::Text)) {
        qFatal("cannot read %s", qPrintable(path));
    }
    return QString::fromUtf8(file.readAll());
}

// The characters of a catalogue's translations, as the game shows them.
QList<char32_t> Shown(const QString& catalogue) {
    static const QRegularExpression translated(R"re(^(?:msgstr(?:\[\d\])? )?"(.*)"$)re",
                                               QRegularExpression::MultilineOption);
    QString text;
    for (const QRegularExpressionMatch& line : translated.globalMatch(catalogue)) {
        text += line.captured(1).replace("\\n", "").replace("\\\"", "\"");
    }
    QList<char32_t> shown;
    for (const char32_t c : text.toUcs4()) {
        if (c >= U' ' && !shown.contains(c)) {
            shown.append(c);
        }
    }
    return shown;
}

QRawFont FaceOf(const QString& family, bool bold) {
    QFont font(family);
    font.setPixelSize(11);
    font.setBold(bold);
    return QRawFont::fromFont(font);
}

}  // namespace

void GlyphCoverageTest::EveryCharacterOfTheCatalogueHasItsGlyph_data() {
    QTest::addColumn<QString>("language");
    QTest::addColumn<bool>("bold");
    for (const QString& line : Read(QUINDLE_PO_DIR "/LINGUAS").split('\n')) {
        if (!line.isEmpty() && !line.startsWith('#')) {
            QTest::addRow("%s", qPrintable(line)) << line << false;
            QTest::addRow("%s bold", qPrintable(line)) << line << true;
        }
    }
}

void GlyphCoverageTest::EveryCharacterOfTheCatalogueHasItsGlyph() {
    QFETCH(QString, language);
    QFETCH(bool, bold);
    const QRawFont face = QRawFont::fromFont(GameFont(bold));
    QCOMPARE(face.familyName(), QString("Liberation Sans"));
    QFile compiled(QUINDLE_LOCALE_BUILD_DIR "/" + language + "/LC_MESSAGES/quindle.mo");
    QVERIFY(compiled.open(QIODevice::ReadOnly));
    QVERIFY(language::Speak(compiled.readAll().toStdString()));
    const QString family = QString::fromUtf8(faces::LanguageFace());
    const QRawFont own = FaceOf(family, bold);
    // That face itself, not a stand-in the system found for a family it lacks.
    QCOMPARE(own.familyName(), family);
    QStringList lacking;
    for (const char32_t c : Shown(Read(QUINDLE_PO_DIR "/" + language + ".po"))) {
        if (!face.supportsCharacter(c) && !own.supportsCharacter(c)) {
            lacking << QString("%1 (U+%2)")
                           .arg(QString::fromUcs4(&c, 1))
                           .arg(static_cast<uint>(c), 4, 16, QChar('0'));
        }
    }
    QVERIFY2(lacking.isEmpty(), qPrintable(language + " lacks " + lacking.join(", ")));
}

QTEST_MAIN(GlyphCoverageTest)
#include "GlyphCoverageTest.moc"
