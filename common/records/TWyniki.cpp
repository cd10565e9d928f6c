/*
 * Builds the pupil's results window from journal(): a table of series, a table of right answers
 * per topic, and a hand-drawn plot of competition grades. refresh() fills all three and keeps its
 * own copy of the series in series_, which the export then writes. The constructor calls refresh()
 * once, and refresh() can be called again. GradePlot keeps the points it is given, repaints from
 * them and sets a screen-reader description that lists each point. "Zapisz wyniki…" asks once
 * about replacing either of its two CSV files, then writes both through QSaveFile.
 */
#include "TWyniki.h"

#include "Journal.h"
#include "common/ui/qtext.h"

#include <QDir>
#include <QFile>
#include <QFileDialog>
#include <QFileInfo>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QMessageBox>
#include <QPainter>
#include <QPainterPath>
#include <QPushButton>
#include <QSaveFile>
#include <QTableWidget>
#include <QVBoxLayout>

namespace kalkulin::records {

using ui::toQt;

namespace {

// Tables start with no rows, since refresh sets the row count. They are read-only, select whole
// rows, hide the row numbers and stretch the last column to the table's width.
QTableWidget* makeTable(QWidget* parent, const char* name, const QStringList& columns) {
    auto* table = new QTableWidget(0, static_cast<int>(columns.size()), parent);
    table->setObjectName(QLatin1String(name));
    table->setHorizontalHeaderLabels(columns);
    table->verticalHeader()->hide();
    table->setEditTriggers(QAbstractItemView::NoEditTriggers);
    table->setSelectionBehavior(QAbstractItemView::SelectRows);
    table->horizontalHeader()->setStretchLastSection(true);
    return table;
}

// The table takes ownership of each new item; refresh sets the row count before calling this, so
// `row` is always an existing row.
void fill(QTableWidget* table, int row, const QStringList& cells) {
    for (int c = 0; c < cells.size(); ++c) table->setItem(row, c, new QTableWidgetItem(cells[c]));
}

// Indexed by grade - 1: grade 1 takes the first name and grade 6 the last, for the plot's axis
// labels.
const char* const kGradeNames[] = {"ndst", "dop", "dst", "db", "bdb", "cel"};

} // namespace

// --- the plot --------------------------------------------------------------------

GradePlot::GradePlot(QWidget* parent) : QWidget(parent) {
    setObjectName(QStringLiteral("Wykres"));
    setMinimumHeight(170);
    setAccessibleName(QStringLiteral("Oceny z zawodów w czasie"));
}

// The vector is moved in, not copied. update() only schedules a repaint.
void GradePlot::setPoints(std::vector<GradePoint> points) {
    points_ = std::move(points);
    QStringList spoken;
    // Each point is read as the first ten characters of `at`, its trainer and its value. A shorter
    // `at` is taken whole by substr.
    for (const GradePoint& p : points_)
        spoken << QStringLiteral("%1 %2: %3").arg(toQt(p.at.substr(0, 10)), toQt(p.trainer)).arg(p.value);
    setAccessibleDescription(spoken.join(QStringLiteral(", ")));
    update();
}

void GradePlot::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.fillRect(rect(), Qt::white);
    // The margins leave 44 px on the left for the grade labels, 26 px at the bottom for the dates,
    // and room at the top for the legend.
    const QRectF area = QRectF(rect()).adjusted(44, 12, -14, -26);
    painter.setPen(QColor(90, 90, 90));
    QFont small = font();
    small.setPixelSize(11);
    painter.setFont(small);
    for (int grade = 1; grade <= 6; ++grade) {
        // Grade 1 lies on the bottom edge and grade 6 on the top, in five equal steps. With an
        // area 100 px high, grade 3 is drawn 40 px above the bottom.
        const double y = area.bottom() - (grade - 1) * area.height() / 5;
        painter.setPen(QColor(220, 220, 220));
        painter.drawLine(QPointF(area.left(), y), QPointF(area.right(), y));
        painter.setPen(QColor(60, 60, 60));
        painter.drawText(QRectF(0, y - 8, area.left() - 6, 16), Qt::AlignRight | Qt::AlignVCenter,
                         QStringLiteral("%1 %2").arg(QLatin1String(kGradeNames[grade - 1])).arg(grade));
    }
    // The grid and grade labels are still drawn when there are no points; only the lines and dates
    // are left out.
    if (points_.empty()) {
        painter.drawText(area, Qt::AlignCenter, QStringLiteral("Jeszcze nie ma ocen z zawodów."));
        return;
    }
    const auto n = static_cast<double>(points_.size());
    const auto at = [&](std::size_t i) {
        // A single point sits in the middle. Otherwise the points are spread evenly from edge to
        // edge: with 3 points and a width of 200, they fall at left, left + 100 and left + 200.
        const double x =
            n == 1 ? area.center().x() : area.left() + static_cast<double>(i) * area.width() / (n - 1);
        // This uses the same mapping as the grid lines, so a value of 1 to 6 lands on its line. A
        // value outside that range is drawn outside the area.
        return QPointF(x, area.bottom() - (points_[i].value - 1) * area.height() / 5);
    };
    // One line a trainer: the drill's blue, the quiz's green.
    const std::pair<const char*, QColor> trainers[] = {{kDrill, QColor(30, 90, 200)},
                                                       {kQuiz, QColor(40, 150, 60)}};
    double legend = area.right();
    // Each trainer's line joins only its own points, in the order of points_, and skips the other
    // trainer's points between them. Legend entries are laid from the right edge leftwards, so the
    // first trainer ends up rightmost.
    for (const auto& [trainer, colour] : trainers) {
        QPainterPath line;
        bool started = false;
        for (std::size_t i = 0; i < points_.size(); ++i) {
            if (points_[i].trainer != trainer) continue;
            // The first matching point starts the path and each later one extends it. A trainer
            // with no points gives an empty path, which draws nothing, but its legend entry is
            // still drawn.
            started ? line.lineTo(at(i)) : line.moveTo(at(i));
            started = true;
        }
        painter.setPen(QPen(colour, 2));
        painter.setBrush(Qt::NoBrush);
        painter.drawPath(line);
        painter.setPen(Qt::white);
        painter.setBrush(colour);
        for (std::size_t i = 0; i < points_.size(); ++i)
            if (points_[i].trainer == trainer) painter.drawEllipse(at(i), 5, 5);
        const QString name = QString::fromUtf8(trainer);
        // The 22 px leave room for the legend dot and the gap before the next entry. Subtracting
        // the width moves `legend` to the left edge of this entry.
        const double width = painter.fontMetrics().horizontalAdvance(name) + 22;
        legend -= width;
        painter.drawEllipse(QPointF(legend + 6, 6), 4, 4);
        painter.setPen(QColor(60, 60, 60));
        painter.drawText(QPointF(legend + 14, 10), name);
    }
    painter.setPen(QColor(60, 60, 60));
    // Only the first and last dates are written under the axis. The second is skipped for a single
    // point, where it would repeat the first.
    painter.drawText(QRectF(area.left(), area.bottom() + 6, area.width() / 2, 16), Qt::AlignLeft,
                     toQt(points_.front().at.substr(0, 10)));
    if (points_.size() > 1)
        painter.drawText(QRectF(area.center().x(), area.bottom() + 6, area.width() / 2, 16), Qt::AlignRight,
                         toQt(points_.back().at.substr(0, 10)));
}

// --- the window ------------------------------------------------------------------

TWyniki::TWyniki(QWidget* parent) : QDialog(parent) {
    setObjectName(QStringLiteral("TWyniki"));
    setWindowTitle(QStringLiteral("Moje wyniki"));
    resize(660, 600);

    Uczen = new QLabel(this);
    Uczen->setObjectName(QStringLiteral("Uczen"));
    QFont heading = Uczen->font();
    heading.setBold(true);
    heading.setPixelSize(16);
    Uczen->setFont(heading);
    Serie = makeTable(this, "Serie",
                      {QStringLiteral("Data"), QStringLiteral("Ćwiczenie"), QStringLiteral("Tryb"),
                       QStringLiteral("Temat"), QStringLiteral("Dobre"), QStringLiteral("Ocena")});
    Serie->setAccessibleName(QStringLiteral("Serie, od najnowszej"));
    Tematy = makeTable(this, "Tematy",
                       {QStringLiteral("Ćwiczenie"), QStringLiteral("Temat"), QStringLiteral("Odpowiedzi"),
                        QStringLiteral("Dobre")});
    Tematy->setAccessibleName(QStringLiteral("Dobre odpowiedzi w tematach"));
    // The layout stretches below (3 : 1 : 2) share the height, and this cap keeps the topic table
    // from growing past 130 px.
    Tematy->setMaximumHeight(130);
    Wykres = new GradePlot(this);
    Brak = new QLabel(this);
    Brak->setObjectName(QStringLiteral("Brak"));
    Brak->setWordWrap(true);
    Zapisz = new QPushButton(QStringLiteral("Zapisz wyniki…"), this);
    Zapisz->setObjectName(QStringLiteral("Zapisz"));
    Zamknij = new QPushButton(QStringLiteral("Zamknij"), this);
    Zamknij->setObjectName(QStringLiteral("Zamknij"));
    // Being the default button, Enter anywhere in the dialog closes it, unless a focused button
    // takes Enter itself.
    Zamknij->setDefault(true);

    auto* layout = new QVBoxLayout(this);
    layout->addWidget(Uczen);
    layout->addWidget(Brak);
    layout->addWidget(Serie, 3);
    layout->addWidget(new QLabel(QStringLiteral("Dobre odpowiedzi w tematach:"), this));
    layout->addWidget(Tematy, 1);
    layout->addWidget(new QLabel(QStringLiteral("Oceny z zawodów:"), this));
    layout->addWidget(Wykres, 2);
    auto* buttons = new QHBoxLayout;
    buttons->addWidget(Zapisz);
    buttons->addStretch();
    buttons->addWidget(Zamknij);
    layout->addLayout(buttons);

    connect(Zapisz, &QPushButton::clicked, this, &TWyniki::ZapiszClick);
    connect(Zamknij, &QPushButton::clicked, this, &QDialog::close);
    // The window is filled as it is made, so it shows the journal as it stands now.
    refresh();
}

// Every table is rebuilt from journal().history(); rows left from an earlier call are cut by
// setRowCount.
void TWyniki::refresh() {
    series_ = journal().history();
    Uczen->setText(QStringLiteral("Wyniki: %1").arg(toQt(journal().pupil())));
    const bool trouble = !journal().problem().isEmpty();
    // A reading problem takes precedence over the empty-history message. When neither applies the
    // text is empty, and the label is hidden below.
    Brak->setText(trouble ? QStringLiteral("Wyników nie da się odczytać: %1.").arg(journal().problem())
                  : series_.empty() ? QStringLiteral("Nie ma jeszcze żadnej serii. Rozwiąż kilka zadań!")
                                    : QString());
    Brak->setVisible(!Brak->text().isEmpty());

    Serie->setRowCount(static_cast<int>(series_.size()));
    for (std::size_t i = 0; i < series_.size(); ++i) {
        const SeriesSummary& s = series_[i];
        // The start time is cut to its first sixteen characters; right answers read as "right z
        // answers".
        fill(Serie, static_cast<int>(i),
             {toQt(s.started.substr(0, 16)), toQt(s.trainer), toQt(s.kind), toQt(s.topic),
              QStringLiteral("%1 z %2").arg(s.right).arg(s.answers), toQt(s.grade)});
    }
    Serie->resizeColumnsToContents();
    // Topic shares are computed from the same series_ just shown, so the tables and the plot
    // always agree.
    const std::vector<TopicShare> shares = sharesByTopic(series_);
    Tematy->setRowCount(static_cast<int>(shares.size()));
    for (std::size_t i = 0; i < shares.size(); ++i) {
        const TopicShare& t = shares[i];
        fill(Tematy, static_cast<int>(i),
             {toQt(t.trainer), toQt(t.topic), QString::number(t.answers),
              toQt(percentText(t.right, t.answers))});
    }
    Tematy->resizeColumnsToContents();
    Wykres->setPoints(gradePoints(series_));
    // With nothing to write, saving is offered only once there is at least one series.
    Zapisz->setEnabled(!series_.empty());
}

// completeBaseName drops only the last suffix. "dir/wyniki.csv" gives "dir/wyniki-odpowiedzi.csv",
// "a.b.csv" gives "a.b-odpowiedzi.csv", and a name without a suffix simply gains
// "-odpowiedzi.csv".
QString TWyniki::answersFileOf(const QString& file) {
    const QFileInfo info(file);
    return info.dir().filePath(info.completeBaseName() + QStringLiteral("-odpowiedzi.csv"));
}

// QSaveFile writes to a temporary file and replaces the target only on commit, so a failed write
// leaves an existing file as it was. The && stops at the first failure: if the series file fails,
// the answers file is not tried, but if only the answers file fails, the series file has already
// been replaced.
bool TWyniki::exportTo(const QString& file) {
    const auto write = [](const QString& name, const std::string& text) {
        QSaveFile out(name);
        return out.open(QIODevice::WriteOnly) &&
               out.write(text.data(), static_cast<qint64>(text.size())) == static_cast<qint64>(text.size()) &&
               out.commit();
    };
    return write(file, seriesCsv(journal().pupil(), series_)) &&
           write(answersFileOf(file), answersCsv(journal().pupil(), journal().answers()));
}

void TWyniki::ZapiszClick() {
    // Two files are written, so the question about replacing asks about both, after
    // the file dialog has closed.
    const QString file = QFileDialog::getSaveFileName(
        this, QStringLiteral("Zapisz wyniki"), QDir::home().filePath(QStringLiteral("wyniki.csv")),
        QStringLiteral("Arkusz CSV (*.csv)"), nullptr, QFileDialog::DontConfirmOverwrite);
    // An empty name means the dialog was cancelled.
    if (file.isEmpty()) return;
    QStringList existing;
    // Both target names are checked, so one question covers replacing either or both.
    for (const QString& name : {file, answersFileOf(file)})
        if (QFileInfo::exists(name)) existing << QDir::toNativeSeparators(name);
    if (!existing.isEmpty() &&
        QMessageBox::question(
            this, QStringLiteral("Zapisz wyniki"),
            QStringLiteral("Już jest: %1. Zastąpić?").arg(existing.join(QStringLiteral(", ")))) !=
            QMessageBox::Yes)
        return;
    // The warning names only the series file, even when it was the answers file that could not be
    // written.
    if (exportTo(file))
        QMessageBox::information(
            this, QStringLiteral("Zapisz wyniki"),
            QStringLiteral("Zapisano serie w „%1” i odpowiedzi w „%2”.")
                .arg(QDir::toNativeSeparators(file), QDir::toNativeSeparators(answersFileOf(file))));
    else
        QMessageBox::warning(
            this, QStringLiteral("Zapisz wyniki"),
            QStringLiteral("Nie można zapisać pliku „%1”.").arg(QDir::toNativeSeparators(file)));
}

} // namespace kalkulin::records
