#pragma once
// The spelling quiz "Zapis słowny liczby naturalnej": a number in Polish words, the
// pupil writes it in digits. It shows the quiz engine's screens and turns the menu,
// the two buttons and the answer field into the engine's operations. A tool window
// kept on top; while it is shown the main window is hidden, and closing it (by
// "Wyjście" or by the window's close button) brings the main window back.
#include "quiz.h"

#include "common/logic/random.h"
#include "common/records/Journal.h"

#include <QMainWindow>

class QAction;
class QLabel;
class QLineEdit;
class QMenu;
class QPushButton;
class QTextEdit;

namespace kalkulin::ui {
class WorkingOffer;
class ColorPanel;
class Gauge;
} // namespace kalkulin::ui

namespace kalkulin::words {

class TForm1 : public QMainWindow {
    Q_OBJECT
public:
    TForm1();

    // What the window offers to explain ("Jak to policzyć?"): the working of what it shows.
    ui::WorkingOffer& working() { return *working_; }

    Quiz& quiz() { return quiz_; }

    ui::ColorPanel* wordsPanel;
    QLabel* Label2;
    QTextEdit* esLOWNY;
    ui::ColorPanel* answerPanel;
    QLabel* Label1;
    QLineEdit* ECyfra;
    QPushButton* Sprawdz;
    QPushButton* Nastepny;
    ui::ColorPanel* scorePanel;
    ui::Gauge* Listwa;
    QLabel* WynikiKlasy; // the class's line: results sent or waiting
    ui::Gauge* ListwaDb;
    QLabel* Grat;
    QLabel* NapisWyn;

    QMenu* Poziom1;
    QAction* Setki1;
    QAction* Tysice1;
    QAction* Miliony1;
    QMenu* Zawody1;
    QAction* Zawody2;
    QAction* Wyjcie1;
    // In the "Tryb" menu, after "Zawody": the history and a series of past mistakes.
    QAction* MojeWyniki1;
    QAction* Powtorkabledow1;

protected:
    void showEvent(QShowEvent* event) override;
    void closeEvent(QCloseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void FormShow();
    void LevelClick(int level);
    void Zawody2Click();
    void NastepnyClick();
    void SprawdzClick();
    void ECyfraChange(const QString& text);
    void Wyjcie1Click();
    void MojeWyniki1Click();
    void Powtorkabledow1Click();
    // Hands a checked answer to the records, if the step that ran counted one.
    void recordCheck(std::int32_t countBefore);

    void buildControls();
    void buildMenu();
    void applyFontsOnShow();
    void fitWords();
    // Runs one step of the quiz, then shows its view and carries out its requests.
    template <class Step> void act(Step step);
    void showScreen(const Screen& screen);

    StandardRandom random_;
    SystemClock clock_;
    Quiz quiz_{random_, clock_};
    bool placed_ = false;
    records::SeriesRecorder recorder_{records::kQuiz};
    ui::WorkingOffer* working_ = nullptr;
};

} // namespace kalkulin::words
