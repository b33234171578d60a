// SPDX-FileCopyrightText: 2026 The Quindle developers
// SPDX-License-Identifier: MIT
#pragma once

#include <QList>
#include <vector>

#include "board/analysis/WeighingAnalysis.h"
#include "desktop/HelpWindow.h"

class QPushButton;
class QTextEdit;

namespace quindle {

class GlanceStrips;
class PossibilitiesPicture;

// "What The Weighings Show": the board's account of this game's weighings, as it stood when
// the window opened, each part with the board's picture of the possibilities beside it, and the
// whole game's pictures at a glance above it. The
// text takes the focus, so that a screen reader reads it and the arrow keys move through it; Tab
// goes on through the pictures, each a table, to Show A Good Weighing, Show The Whole Plan and
// OK.
class frmWeighings final : public HelpWindow {
    Q_OBJECT

  public:
    explicit frmWeighings(QWidget* parent);

    // Shows these parts, one paragraph a line and an empty line between two parts, and makes the
    // window tall enough for them, up to what the screen has room for; the rest scrolls. With
    // the hint among them, the text opens at the hint.
    void ShowSections(const std::vector<analysis::Section>& sections);

  signals:
    // The player asked for a good weighing from where the game stands.
    void goodWeighingAsked();
    // The player asked for the whole of a sure plan.
    void wholePlanAsked();

  protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

  private:
    void AskForAGoodWeighing();
    void OpenAt(int position);
    void ShowPictures(const std::vector<analysis::Section>& sections);
    void MakeRoomForPictures();
    void PlacePictures();
    void ScrollToPicture(const PossibilitiesPicture* picture);
    void OrderTabs();

    GlanceStrips* picGlance = nullptr;
    QTextEdit* txtWeighings = nullptr;
    QPushButton* cmdGoodWeighing = nullptr;
    QPushButton* cmdWholePlan = nullptr;
    QPushButton* cmdOK = nullptr;
    // Each picture beside its part, and the first and last lines of that part.
    struct Beside {
        PossibilitiesPicture* Picture;
        int FirstLine;
        int LastLine;
    };
    QList<Beside> pictures_;
    int pictureColumn_ = 0;
};

}  // namespace quindle
