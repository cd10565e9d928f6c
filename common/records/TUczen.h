#pragma once
// "Kto ćwiczy?": the pupil chooses their class and name from the server's lists and
// types their PIN, once a run, before their first result is kept. Escape (or
// "Ćwicz bez klasy") keeps working without a pupil chosen: the results stay on
// this computer under the desktop's user, as without a class. When the server
// cannot be reached the window says so and the pupil goes on the same way.
#include "ClassServer.h"

#include <QDialog>

class QComboBox;
class QLabel;
class QLineEdit;
class QPushButton;

namespace kalkulin::records {

class ClassSync;

class TUczen : public QDialog {
    Q_OBJECT
public:
    TUczen(ClassSync& sync, QWidget* parent);

    // After "Ok": who was chosen.
    int pupilId() const { return pupilId_; }
    QString pupilName() const { return pupilName_; }
    QString className() const { return className_; }
    QString pin() const;

    QComboBox* Klasa;
    QComboBox* Uczen;
    QLineEdit* Pin;
    QPushButton* Ok;
    QPushButton* Lokalnie;
    QLabel* Stan;

private:
    void classesArrived(bool reached, const QList<Named>& classes, const QString& error);
    void pupilsArrived(int klasa, bool reached, const QList<Named>& pupils, const QString& error);
    void KlasaChange(int index);
    void OkClick();
    void unreachable(const QString& error);
    void updateOk();

    ClassSync& sync_;
    int pupilId_ = 0;
    QString pupilName_;
    QString className_;
};

} // namespace kalkulin::records
