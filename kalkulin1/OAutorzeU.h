#pragma once
// The About window of the drill: its title and version, closed with "OK".
#include <QDialog>

class QFrame;
class QLabel;
class QPushButton;

namespace kalkulin::ui {
class SvgPicture;
}

namespace kalkulin1 {

class TAboutBox : public QDialog {
    Q_OBJECT
public:
    TAboutBox();

    QFrame* Panel1;
    kalkulin::ui::SvgPicture* ProgramIcon;
    QLabel* ProductName;
    QLabel* Version;
    QLabel* Comments;
    QPushButton* OKButton;

protected:
    void showEvent(QShowEvent* event) override;
};

} // namespace kalkulin1
