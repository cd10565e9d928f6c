#pragma once
// The window of the drill "Zliczanki": the lesson's topic, the question, the
// keypad, the verdict, the time bar, the statistics of a competition round and its
// grade. It shows the drill engine's view and turns menu choices, keys, clicks and
// timer ticks into the engine's operations. The main window gives way to it as to
// a trainer: hidden while the drill is shown, back when it closes.
#include "drill.h"
#include "question.h"

#include "common/records/Journal.h"

#include <QMainWindow>
#include <array>
#include <functional>

class QAction;
class QActionGroup;
class QLabel;
class QLineEdit;
class QMenu;
class QPushButton;
class QTimer;

namespace kalkulin::ui {
class WorkingOffer;
class ColorPanel;
class Gauge;
class SvgPicture;
} // namespace kalkulin::ui

namespace kalkulin::drill {

class TMenue : public QMainWindow {
    Q_OBJECT
public:
    TMenue();

    // What the window offers to explain ("Jak to policzyć?"): the working of what it shows.
    ui::WorkingOffer& working() { return *working_; }

    // The modal About window of the "O autorze" entry.
    void setAboutBox(QDialog* about) { about_ = about; }

    Drill& drill() { return drill_; }

    QLabel* Label4;
    QLabel* Temat;
    QLabel* Pierwsza;
    QLabel* Label3;
    QLineEdit* Wynik;
    QLabel* Label2;
    QLabel* Label5;
    // The keypad: P "1", D "2", T "3", Cz "4", Pi "5", Sz "6", Si "7", O "8", Dzi "9", Z "0".
    QPushButton *P, *D, *T, *Cz, *Pi, *Sz, *Si, *O, *Dzi, *Z;
    QPushButton* Cof;
    QPushButton* Nast;
    QPushButton* Sprawdz;
    ui::Gauge* ListwaCzas;
    ui::SvgPicture* Panel2;
    ui::Gauge *Dob, *Zle, *Cal;
    ui::ColorPanel* Panel6;
    QLabel* Ocenki;
    QLabel* WynikiKlasy; // the class's line: results sent or waiting
    QPushButton* LCloseOcena;
    QTimer* Timer1;
    QTimer* Timer2;

    QMenu *Dziaanie1, *Poziom1, *Tryb1, *Ilopyta1, *Czas1, *Dwiki1;
    QAction *Dodawanie1, *Odejmowanie1, *Mnoenie1, *Dzielenie1;
    QAction *PoziomI1, *PoziomII1, *PoziomIII1;
    QAction *Trening1, *Zawody1;
    QAction *N10pyta1, *N20pyta1, *N50pyta1, *N100pyta1;
    QAction *N5sekund1, *N10sekund1, *N20sekund1;
    QAction* BezLimitu1; // competition without the question timer
    QAction *Zdwikiem1, *Bezdwiku1;
    QAction* Oautorze1;
    QAction* Wyjcie1;
    // In the "Tryb" menu, after the modes: the history and a series of past mistakes.
    QAction* MojeWyniki1;
    QAction* Powtorkabledow1;

    // The key of a digit (0 to 9).
    QPushButton* key(int digit) const { return keys_[static_cast<std::size_t>(digit)]; }

protected:
    void showEvent(QShowEvent* event) override;
    void closeEvent(QCloseEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void FormShow();
    void applyFontsOnShow();
    void FormClose();
    bool FormKeyPress(int key, const QString& text, Qt::KeyboardModifiers modifiers);
    void KeyClick(int digit);
    void CofClick();
    void NastClick();
    void SprawdzClick();
    void LCloseOcenaClick();
    void Timer1Timer();
    void Timer2Timer();
    void Oautorze1Click();
    void Wyjcie1Click();
    void MojeWyniki1Click();
    void Powtorkabledow1Click();
    // Hands a checked answer to the records, if the operation that ran checked one.
    void recordCheck(const Counters& before);

    void MenuClick(const std::function<void(Drill&)>& choose);
    void WynikChange(const QString& text);

    void buildControls();
    void buildMenu();
    void buildKeypad(QWidget* client);
    void buildPanels(QWidget* client);
    // Runs one engine operation through the action guard, then shows the view and
    // carries out its requests — also when the operation fails halfway.
    template <class Operation> void act(Operation operation);
    void showView();

    QDialog* about_ = nullptr;
    StandardRandom random_;
    SystemClock clock_;
    Drill drill_{random_, clock_};
    std::array<QPushButton*, 10> keys_{};
    std::array<QAction*, 7> settingsEntries_{};
    std::array<QAction*, 6> defaults_{};
    records::SeriesRecorder recorder_{records::kDrill};
    ui::WorkingOffer* working_ = nullptr;
};

} // namespace kalkulin::drill
