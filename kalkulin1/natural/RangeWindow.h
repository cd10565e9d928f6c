#pragma once
// What the primes, twin-primes and perfect-numbers windows share: a title, a panel
// with the two ends of the range and the list, "Badaj", the gauge and the hidden
// "Czystka". Each window supplies its title, its panel's name and its search.
// Shown: cleared, both ends "2". Closed: nothing (the list stays until the next show).
#include "common/ui/ModuleWindow.h"

class QLabel;
class QPushButton;
class QTextEdit;

namespace kalkulin::ui {
class ArtLabel;
class ColorButton;
class ColorPanel;
class FloatEdit;
class Gauge;
} // namespace kalkulin::ui

namespace kalkulin::natural {

struct RangeSearch;

class RangeWindow : public ui::ModuleWindow {
    Q_OBJECT
public:
    ui::ArtLabel* ArtLabel1;
    QLabel* Label2;
    ui::FloatEdit* ZLewy;
    ui::FloatEdit* ZPrawy;
    QTextEdit* listaWynikow;
    ui::ColorButton* Badaj;
    ui::Gauge* Tempo;
    QPushButton* Czystka;

    // The list as its lines, top to bottom (none when it is empty).
    QStringList lines() const;
    static QString foundText(const QStringList& lines);

protected:
    RangeWindow(const QString& className, const QString& title, const QString& panelName,
                const RangeSearch& search);

    ui::ColorPanel* panel() const { return panel_; }
    void FormShow() override;

private:
    void BadajClick();
    void CzystkaClick();

    ui::ColorPanel* panel_;
    const RangeSearch& search_;
};

} // namespace kalkulin::natural
