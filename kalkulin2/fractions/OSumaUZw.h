#pragma once
// The common-fraction arithmetic window: two fractions in, one of four operation
// buttons, the result as a mixed number in lowest terms over a bar.
#include "common/ui/ModuleWindow.h"

class QLabel;
class QPushButton;

namespace kalkulin::ui {
class ArtLabel;
class ColorButton;
class FloatEdit;
} // namespace kalkulin::ui

namespace kalkulin::fractions {

enum class Operation;
struct SumaLines;

class TSumaUZw : public ui::ModuleWindow {
    Q_OBJECT
public:
    TSumaUZw();

    ui::ArtLabel* ArtLabel1;
    ui::FloatEdit* Licznik1;
    ui::FloatEdit* Mian1;
    ui::FloatEdit* Licznik2;
    ui::FloatEdit* Mian2;
    QLabel* Label3;
    QLabel* Label1;
    ui::ColorButton* Dod;
    ui::ColorButton* Odej;
    ui::ColorButton* Mnoz;
    ui::ColorButton* Dziel;
    QLabel* Label6;
    QWidget* resultPanel;
    QLabel* LbRw;
    QLabel* SCale;
    QLabel* Lsuma;
    QLabel* Kreska;
    QLabel* mSuma;
    QPushButton* Czystka;

protected:
    void FormShow() override;
    void FormClose() override;

private:
    void DodClick();
    void OdejClick();
    void MnozClick();
    void DzielClick();
    void CzystkaClick();

    // Result clearing, then the operation on the four fields: its notice, its lines.
    void operationClick(Operation op);
    void showLines(const SumaLines& lines);
};

} // namespace kalkulin::fractions
