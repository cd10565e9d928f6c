#pragma once
// "Moje wyniki": the pupil's history. The series newest first (date, trainer, kind,
// topic, right answers, grade), the share of right answers per topic, a plot of the
// grades of the competition series over time, and "Zapisz wyniki…", which writes the
// history and its answers as two spreadsheet files.
#include "common/logic/records.h"

#include <QDialog>
#include <QWidget>
#include <vector>

class QLabel;
class QPushButton;
class QTableWidget;

namespace kalkulin::records {

// The grades of the competition series as points joined by a line, 1 to 6 upwards,
// oldest on the left; drawn by hand, so that nothing heavier loads for it.
class GradePlot : public QWidget {
    Q_OBJECT
public:
    explicit GradePlot(QWidget* parent = nullptr);
    void setPoints(std::vector<GradePoint> points);
    const std::vector<GradePoint>& points() const { return points_; }

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    std::vector<GradePoint> points_;
};

class TWyniki : public QDialog {
    Q_OBJECT
public:
    // Shows this run's records (journal()).
    explicit TWyniki(QWidget* parent);

    // Reads the history again and shows it.
    void refresh();
    // Writes the history to `file` and its answers beside it ("…-odpowiedzi.csv").
    bool exportTo(const QString& file);
    // The answers file that goes with a history file.
    static QString answersFileOf(const QString& file);

    QLabel* Uczen;
    QTableWidget* Serie;
    QTableWidget* Tematy;
    GradePlot* Wykres;
    QLabel* Brak;
    QPushButton* Zapisz;
    QPushButton* Zamknij;

private:
    void ZapiszClick();

    std::vector<SeriesSummary> series_;
};

} // namespace kalkulin::records
