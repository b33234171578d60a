// SPDX-FileCopyrightText: 2026 The Quindle developers
// SPDX-License-Identifier: MIT
#include "desktop/GlanceStrips.h"

#include <QPainter>

#include "board/analysis/Marks.h"
#include "desktop/PictureMarks.h"

namespace quindle {

namespace {

constexpr int MostPerLine = 2;

// A coin's column: as wide as its oval with two digits, and room either side.
int ColumnWidth(const QFontMetrics& metrics) {
    return metrics.height() * 3 / 2 + 2;
}

}  // namespace

// On the ground the tables stand on, so that its marks take the same inks as theirs.
GlanceStrips::GlanceStrips(QWidget* parent) : QWidget(parent) {
    setObjectName("picGlance");
    setAutoFillBackground(true);
    setBackgroundRole(QPalette::Base);
}

// A caption may wrap: every strip keeps room for the tallest, so that the coins of two strips
// side by side stand level.
void GlanceStrips::ShowPictures(const std::vector<analysis::Picture>& pictures, int width) {
    pictures_ = pictures;
    const QFontMetrics metrics(font());
    const int stripWidth = CoinCount * ColumnWidth(metrics);
    captionHeight_ = metrics.height();
    for (const analysis::Picture& picture : pictures_) {
        captionHeight_ =
            qMax(captionHeight_, metrics
                                     .boundingRect(QRect(0, 0, stripWidth, 0), Qt::TextWordWrap,
                                                   QString::fromStdString(picture.Caption))
                                     .height());
    }
    const QSize strip = StripSize();
    const int gap = metrics.height();
    const int pictureCount = static_cast<int>(pictures_.size());
    perLine_ = qBound(1, qMin((width + gap) / (strip.width() + gap), pictureCount), MostPerLine);
    const int lines = (pictureCount + perLine_ - 1) / perLine_;
    setFixedSize(perLine_ * strip.width() + (perLine_ - 1) * gap, lines * strip.height());
    update();
}

QSize GlanceStrips::StripSize() const {
    const QFontMetrics metrics(font());
    return {CoinCount * ColumnWidth(metrics),
            captionHeight_ + 3 * metrics.height() + 4 + metrics.height() / 2};
}

void GlanceStrips::paintEvent(QPaintEvent* /*event*/) {
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    const QFontMetrics metrics(font());
    const QSize strip = StripSize();
    const int column = ColumnWidth(metrics);
    const int line = metrics.height() + 1;
    const int gap = metrics.height();
    for (std::size_t n = 0; n < pictures_.size(); ++n) {
        const int left =
            static_cast<int>(n % static_cast<std::size_t>(perLine_)) * (strip.width() + gap);
        const int top = static_cast<int>(n / static_cast<std::size_t>(perLine_)) * strip.height();
        const analysis::Picture& picture = pictures_[n];
        painter.setPen(palette().color(QPalette::Text));
        painter.drawText(QRect(left, top, strip.width(), captionHeight_),
                         Qt::TextWordWrap | Qt::AlignLeft | Qt::AlignTop,
                         QString::fromStdString(picture.Caption));
        const std::vector<std::vector<analysis::Cell>> rows = analysis::Rows(picture);
        for (std::size_t coin = 0; coin < rows.size(); ++coin) {
            // Light above the coin, heavy below: a light coin rises, a heavy one sinks.
            const std::vector<analysis::Cell>& cells = rows[coin];
            const int x = left + static_cast<int>(coin) * column;
            const int y = top + captionHeight_ + 2;
            for (const auto& [cell, row] : {std::pair{&cells.at(1), 0}, std::pair{&cells.at(0), 1},
                                            std::pair{&cells.at(2), 2}}) {
                DrawPictureMark(painter, QRectF(x, y + row * line, column, line), palette(),
                                cell->Shows, QString::fromStdString(cell->Lettering));
            }
        }
    }
}

}  // namespace quindle
